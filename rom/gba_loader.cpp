/*
 * Fills GameData from a GBA image by calling w.Next with each region's name in sequence; w.Done
 * reports whether any region of GbaRegions was left unread. Each region is either copied raw into
 * a table with io.Read, or buffered and decoded by the helpers here. The helpers reorder record
 * bytes, split bit fields or turn addresses into offsets. Names come from the GBA text bank, so
 * LoadTextBank must run before every LoadTexts and DecodeMonsters call. Job ability counts must
 * likewise be read before the ability lists that they step through.
 */
#include <algorithm>

#include "rom/bytes.h"
#include "rom/game_text.h"
#include "rom/loader_io.h"
#include "rom/loaders.h"
#include "rom/regions.h"

namespace ts {
namespace {

using Span = std::span<const std::uint8_t>;

// Subtracted from the 24-bit addresses in DecodeGraphicsInfo to give offsets relative to it.
constexpr std::uint32_t kGraphicsBase = 0x1C7E54;

// Destination byte k takes source byte order[k] of the record at at.
template <std::size_t N>
void Reorder(Span src, std::size_t at, const std::array<int, N>& order,
             std::array<std::uint8_t, N>& dest) {
    // Reads at the absolute offset at + order[k]. With kSwapped, dest[0] is source byte at+4.
    for (std::size_t k = 0; k < N; ++k) dest[k] = ReadU8(src, at + order[k]);
}

// The two 32-bit halves of an 8-byte record exchanged.
constexpr std::array<int, 8> kSwapped = {4, 5, 6, 7, 0, 1, 2, 3};

// Takes an inclusive range, and text numbers shift with the index: itemNames 1 to 259 with base
// 3315 reads texts 3316 to 3574.
void LoadTexts(const GameData& d, std::span<std::string> dest, int first, int last, int textBase) {
    for (int i = first; i <= last; ++i) dest[i] = GBAText(d.gbaTextBank, textBase + i);
}

// The bank's length is read first; the bank is kept within the file.
void LoadTextBank(LoaderIO& io, RegionWalk& w, GameData& d) {
    std::array<std::uint8_t, 4> len{};
    io.Read(w.Next("text_bank_length"), len);
    const auto& bank = w.Next("text_bank");
    std::uint64_t length = ReadU32(len, 0);
    // When the bank starts at or past the end of the image, nothing is available. The bank stays
    // empty, and every GBAText call then returns an empty string.
    const std::uint64_t available = io.ImageSize() > bank.offset ? io.ImageSize() - bank.offset : 0;
    // A stored length larger than the bytes present is cut down to what the file holds.
    d.gbaTextBank.resize(std::min(length, available));
    io.Read(bank.offset, d.gbaTextBank.size(), d.gbaTextBank);
}

// Records are 36 bytes, counted from this block's first index. The table row takes record bytes 0
// to 30 and byte 32, skipping byte 31. The 16-bit value at bytes 30 and 31 is t, and the name is
// text t + 4863. The id equals i up to 280 and is i + 231 above, so i = 281 gets 512.
void DecodeMonsters(Span b, int first, int last, GameData& d) {
    for (int i = first; i <= last; ++i) {
        const std::size_t at = 36 * static_cast<std::size_t>(i - first);
        auto& m = d.monsterTable[i];
        for (int k = 0; k <= 30; ++k) m[k] = b[at + k];
        m[31] = b[at + 32];
        const int t = ReadU16(b, at + 30);
        d.monsterList[i] = MobInfo{i <= 280 ? i : i + 231, GBAText(d.gbaTextBank, t + 4863), t};
    }
}

// Reads 495 entries, keeping the first two bytes of each 4-byte record. Up to index 280, entry i
// uses record i. From 281 the records resume at 512, so i = 281 reads record 512 (byte 2048) and i
// = 494 reads record 725.
void DecodeMonsterSpecials(Span b, GameData& d) {
    for (int i = 0; i <= 494; ++i) {
        const std::size_t record = i <= 280 ? i : 512 + (i - 281);
        d.monsterSpecialTable[i] = {b[4 * record], b[4 * record + 1]};
    }
}

// Entry i reads the record at 8*(i - recordShift), with its two halves swapped. With shift 254 for
// entries 361 onward, entry 361 reads record 107 while entry 360 read record 104, so records 105
// and 106 are never used.
void DecodeSwappedActions(Span b, int first, int last, int recordShift, GameData& d) {
    for (int i = first; i <= last; ++i)
        Reorder(b, 8 * static_cast<std::size_t>(i - recordShift), kSwapped, d.actionTable[i]);
}

// Ability lists of 4-byte entries: ABP, ability, unused. Entry 7's ABP holds the job's total.
void DecodeJobAbilityLists(Span b, GameData& d) {
    std::size_t q = 0;
    for (int j = 0; j <= 24; ++j) {
        const int n = d.jobAbilityCounts[j];
        std::uint32_t sum = 0;
        // q walks all lists back to back, 4 bytes per entry. Every one of a job's n entries is
        // summed and stepped over, even though only the first 8 are stored, so the next job starts
        // at the right place.
        for (int e = 0; e < n; ++e, q += 4) {
            const auto abp = ReadU16(b, q);
            if (e < 8) d.jobAbilityLists[j][e] = JobAbility{abp, ReadU8(b, q + 2)};
            sum += abp;
        }
        // Overwrites entry 7's ABP even when that entry holds an ability. For example, ABP values
        // 10, 20 and 30 store 60. The sum is truncated to 16 bits.
        d.jobAbilityLists[j][7].abp = static_cast<std::uint16_t>(sum);
    }
}

// The first region gives four flag bytes per entry. The second gives two 24-bit addresses per
// 8-byte entry, at +0 and +4. Both addresses become offsets from kGraphicsBase, and the palette
// offset adds 8 more. Example: tile address 0x1C7E60 becomes offset 12.
void DecodeGraphicsInfo(Span first, Span second, GameData& d) {
    for (int i = 0; i < 730; ++i) {
        auto& g = d.monsterGraphicsInfo[i];
        g.compress = first[4 * i];
        g.complex = first[4 * i + 1];
        g.form = first[4 * i + 2];
        g.gbaExtra = first[4 * i + 3];
        g.tileOffset = static_cast<std::int32_t>(ReadU24(second, 8 * i) - kGraphicsBase);
        g.palette = static_cast<std::int32_t>(ReadU24(second, 8 * i + 4) - kGraphicsBase + 8);
    }
}

// Each record is 28 bytes. Byte 3 holds one visibility bit per slot, most significant bit first.
// Bytes 20 and 22 hold 2-bit palettes for slots 0-3 and 4-7, also from the high bits. Slot k's
// monster is the 16-bit value at 4+2k, and a first byte of 0xFF stores 255. Bit 0x20 of byte 23
// adds 512 to every id. Example: r[3] = 0x80 makes only slot 0 visible.
void DecodeBattles(Span b, GameData& d) {
    for (int i = 0; i < 639; ++i) {
        const std::size_t at = 28 * static_cast<std::size_t>(i);
        const auto r = b.subspan(at, 28);
        auto& row = d.battleTable[i];
        row[0] = r[0], row[1] = r[1], row[2] = r[2], row[4] = r[23];
        const int bank = (r[23] & 0x20) ? 512 : 0;
        for (int k = 0; k < 8; ++k) {
            row[battle::field(k, battle::vis)] = (r[3] >> (7 - k)) & 1;
            row[battle::field(k, battle::monsterId)] =
                r[4 + 2 * k] == 0xFF ? 255 : ReadU16(r, 4 + 2 * k) + bank;
            const int byte = k < 4 ? r[20] : r[22];
            row[battle::field(k, battle::palette)] = (byte >> (6 - 2 * (k % 4))) & 3;
        }
    }
}

// One byte per slot and 8 per battle: the high nibble is x and the low nibble is y. For example,
// 0x5A gives x 5 and y 10.
void DecodeBattlePositions(Span b, GameData& d) {
    for (int i = 0; i < 639; ++i)
        for (int k = 0; k < 8; ++k) {
            const auto v = b[8 * static_cast<std::size_t>(i) + k];
            d.battleTable[i][battle::field(k, battle::x)] = v >> 4;
            d.battleTable[i][battle::field(k, battle::y)] = v & 0x0F;
        }
}

// The region starts with a table of 16-bit indices, where entries m and m+1 bound map m's
// treasures. The 8-byte treasure records follow from 0x448. Treasures are flattened into
// treasureTable in map order and tagged with m, and both loops stop at cap::treasures. Example:
// indices 0 and 2 for map 0 store records 0 and 1.
void DecodeTreasure(Span b, GameData& d) {
    int c = 0;
    for (int m = 0; m <= 545 && c < cap::treasures; ++m) {
        const int f = ReadU16(b, 2 * m), e = ReadU16(b, 2 * m + 2);
        for (int k = f; k < e && c < cap::treasures; ++k, ++c) {
            const std::size_t r = 0x448 + 8 * static_cast<std::size_t>(k);
            d.treasureTable[c] = {m, ReadU8(b, r), ReadU8(b, r + 1), ReadU8(b, r + 2),
                                  ReadU16(b, r + 4)};
        }
    }
    // -1 when no treasure was stored.
    d.treasureLastIndex = c - 1;
}

// Word 0 is the base for every entry, so entry 0's first value is always 0. Each entry is three
// 32-bit words; the second and third are stored swapped, giving w0, w2 and w1 minus the base.
void DecodeBackgroundOffsets(Span b, GameData& d) {
    const auto base = ReadU32(b, 0);
    for (int i = 0; i < cap::gbaBackgrounds; ++i) {
        const auto w0 = ReadU32(b, 12 * i), w1 = ReadU32(b, 12 * i + 4),
                   w2 = ReadU32(b, 12 * i + 8);
        d.gbaBackgroundOffsets[i] = {static_cast<std::int32_t>(w0 - base),
                                     static_cast<std::int32_t>(w2 - base),
                                     static_cast<std::int32_t>(w1 - base)};
    }
}

// Records are 12 bytes: byte 0 holds flags and bytes 4 to 7 hold the buy price. The sell price is
// 0 when 0x80 is set. It is 5 when only 0x40 is set. Otherwise it is half the buy price, so a buy
// price of 301 sells for 150.
void DecodePrices(Span b, GameData& d) {
    for (int i = 0; i < 260; ++i) {
        const int p = ReadU8(b, 12 * i);
        const std::uint32_t buy = ReadU32(b, 12 * i + 4);
        d.buyPrices[i] = static_cast<std::int32_t>(buy);
        d.sellPrices[i] = (p & 0x80) ? 0 : (p & 0x40) ? 5 : static_cast<std::int32_t>(buy >> 1);
    }
}

} // namespace

void LoadGBAROM(const ImageReader& image, GameData& d) {
    LoaderIO io(image, 0, 17892);
    RegionWalk w(GbaRegions());
    const auto weapons = io.Buffer(w.Next("weapon_table"));
    for (int i = 0; i < 128; ++i)
        Reorder(weapons, 12 * i, std::array{4, 5, 7, 8, 6, 9, 10, 11, 0, 1, 2, 3},
                d.weaponTable[i]);
    const auto armour = io.Buffer(w.Next("armour_table"));
    for (int i = 0; i < 96; ++i)
        Reorder(armour, 12 * i, std::array{4, 5, 7, 8, 6, 9, 0, 1, 2, 3, 10, 11}, d.armourTable[i]);
    // Must come before every LoadTexts and DecodeMonsters call, because they read d.gbaTextBank.
    LoadTextBank(io, w, d);
    LoadTexts(d, d.itemNames, 1, 259, 3315);
    LoadTexts(d, d.actionNames, 0, 255, 4583);
    LoadTexts(d, d.propertyTexts, 1, 45, 3187);
    const auto elements = io.Buffer(w.Next("elemental_defence_sets"));
    // Each set keeps the first 5 of its 8 bytes. The status sets below keep 7.
    for (int i = 0; i <= 11; ++i)
        std::copy_n(elements.begin() + 8 * i, 5, d.elementalDefenceSets[i].begin());
    const auto statuses = io.Buffer(w.Next("status_defence_sets"));
    for (int i = 0; i <= 20; ++i)
        std::copy_n(statuses.begin() + 8 * i, 7, d.statusDefenceSets[i].begin());
    d.monsterCount = 494;
    DecodeMonsters(io.Buffer(w.Next("monster_table")), 0, 280, d);
    DecodeMonsters(io.Buffer(w.Next("monster_table_281")), 281, 494, d);
    io.Read(w.Next("monster_item_table"), TableBytes(d.monsterItemTable));
    io.Read(w.Next("monster_item_table_281"), TableBytes(d.monsterItemTable, 281));
    io.Read(w.Next("monster_release_table"), TableBytes(d.monsterReleaseTable));
    io.Read(w.Next("monster_release_table_281"), TableBytes(d.monsterReleaseTable, 281));
    std::ranges::copy(GbaMonsterPictureNumbers(), d.monsterPictureNumbers.begin());
    LoadTexts(d, d.specialAttackNames, 0, 63, 2486);
    DecodeMonsterSpecials(io.Buffer(w.Next("monster_special_table")), d);
    io.Read(w.Next("monster_ai_script_bank"), TableBytes(d.monsterAIScriptBank));
    io.Read(w.Next("monster_ai_script_offsets"), TableBytes(d.monsterAIScriptOffsets));
    // These override texts loaded for 0 to 255. Later action-name loads start at 256, so these
    // names stay.
    d.actionNames[129] = "Special";
    d.actionNames[170] = "Nothing";
    d.actionNames[172] = "No-Damage Magic";
    d.actionNames[222] = "Attack";
    d.actionNames[238] = "Hide";
    d.actionNames[239] = "END BATTLE";
    LoadTexts(d, d.battleMessages, 0, 237, 2695);
    LoadTexts(d, d.actionNames, 256, 432, 5357);
    DecodeSwappedActions(io.Buffer(w.Next("action_table")), 0, 255, 0, d);
    const auto actions2 = io.Buffer(w.Next("action_table_256"));
    DecodeSwappedActions(actions2, 256, 360, 256, d);
    // This reuses the second buffer with a shift of 254, so entries from 361 on skip two records.
    DecodeSwappedActions(actions2, 361, 432, 254, d);
    LoadTexts(d, d.actionNames, 433, 529, 2507);
    DecodeSwappedActions(io.Buffer(w.Next("action_table_433")), 433, 528, 433, d);
    LoadTexts(d, d.abilityNames, 0, 82, 2940);
    // Indices 83 to 86 are not loaded. With a base 4 lower, 87 to 98 read texts 3023 to 3034,
    // continuing straight after text 3022.
    LoadTexts(d, d.abilityNames, 87, 98, 2936);
    LoadTexts(d, d.abilityNames, 128, 166, 2319);
    io.Read(w.Next("ability_stat_bonus_table"), TableBytes(d.abilityStatBonusTable));
    io.Read(w.Next("ability_stat_bonus_table_128"), TableBytes(d.abilityStatBonusTable, 128));
    io.Read(w.Next("ability_delay_table"), TableBytes(d.abilityDelayTable));
    io.Read(w.Next("ability_innate_table"), TableBytes(d.abilityInnateTable, 128));
    io.Read(w.Next("ability_equipment_table"), TableBytes(d.abilityEquipmentTable, 128));
    const auto abilityActions = io.Buffer(w.Next("ability_action_table"));
    // Inclusive bound, so 129 records are read.
    for (int i = 0; i <= 128; ++i)
        Reorder(abilityActions, 8 * i, kSwapped, d.abilityActionTable[i]);
    LoadTexts(d, d.jobNames, 0, 25, 3601);
    io.Read(w.Next("job_stat_table"), TableBytes(d.jobStatTable));
    io.Read(w.Next("job_innate_table"), TableBytes(d.jobInnateTable));
    io.Read(w.Next("job_equipment_table"), TableBytes(d.jobEquipmentTable));
    io.Read(w.Next("job_command_table"), TableBytes(d.jobCommandTable));
    // DecodeJobAbilityLists needs these counts to step through the variable-length lists.
    io.Read(w.Next("job_ability_counts"), TableBytes(d.jobAbilityCounts));
    DecodeJobAbilityLists(io.Buffer(w.Next("job_ability_lists")), d);
    const auto items = io.Buffer(w.Next("consumable_item_table"));
    for (int i = 0; i < 36; ++i)
        Reorder(items, 8 * i, std::array{4, 5, 7, 6, 0, 1, 2, 3}, d.consumableItemTable[i]);
    io.Read(w.Next("monster_graphics_data"), TableBytes(d.monsterGraphicsData));
    const auto graphicsFirst = io.Buffer(w.Next("monster_graphics_info"));
    const auto graphicsSecond = io.Buffer(w.Next("monster_graphics_addresses"), 4096);
    DecodeGraphicsInfo(graphicsFirst, graphicsSecond, d);
    d.battleCount = 639;
    DecodeBattles(io.Buffer(w.Next("battle_records")), d);
    // Fills the x and y fields of the rows that DecodeBattles just wrote.
    DecodeBattlePositions(io.Buffer(w.Next("battle_positions")), d);
    d.monsterGroupCount = 284;
    io.Read(w.Next("monster_group_table"), TableBytes(d.monsterGroupTable));
    io.Read(w.Next("world_encounter_table"), TableBytes(d.worldEncounterTable));
    DecodeTreasure(io.Buffer(w.Next("treasure")), d);
    io.Read(w.Next("monster_in_a_box_table"), TableBytes(d.monsterInABoxTable));
    io.Read(w.Next("background_bank"), TableBytes(d.gbaBackgroundBank));
    DecodeBackgroundOffsets(io.Buffer(w.Next("background_offsets")), d);
    DecodePrices(io.Buffer(w.Next("prices")), d);
    // Any region still unread means the region list and this sequence of Next calls disagree.
    if (!w.Done()) throw std::logic_error("region table longer than the loader");
}

} // namespace ts
