/*
 * Fills GameData from a SNES image. A LoaderIO skips the copier header, whose size comes from the
 * file size, and a RegionWalk over SnesRegions hands out each region by name in table order. Each
 * region is either copied raw into a table through TableBytes or read into a buffer and decoded by
 * one of the helpers here. Some steps depend on earlier ones: job ability lists need the counts,
 * tile block offsets need block 5, and the three map-name regions share one buffer before
 * DecodeMapNames reads it. The walk must end exactly at the end of the table.
 */
#include <algorithm>
#include <bit>
#include <cstring>

#include "rom/bytes.h"
#include "rom/game_text.h"
#include "rom/loader_io.h"
#include "rom/loaders.h"
#include "rom/regions.h"

namespace ts {
namespace {

// DecodeJobSpriteTiles stores each 8-byte pixel row with memcpy and needs byte x of the row to
// land on pixel x, which holds only on a little-endian host. Raw table copies likewise keep
// multi-byte fields in the host's order.
static_assert(std::endian::native == std::endian::little, "tables are filled by byte copies");

using Span = std::span<const std::uint8_t>;

// One running position is shared across all strings, so string k starts right after the terminator
// of string k-1.
void ReadZeroTerminatedList(Span src, std::span<std::string> dest) {
    std::size_t pos = 0;
    for (auto& s : dest) s = ReadZeroTerminated(src, pos);
}

// Names are fixed 10-byte records, with monster i at byte 10*i; the 368 entries fill the
// 11776-byte region exactly? No: 368 × 10 is 3680 bytes, read from the start of that region.
void DecodeMonsterNames(Span b, GameData& d) {
    for (int i = 0; i <= 367; ++i)
        d.monsterList[i] = MobInfo{i, ReadUntrimmed(b, 10 * static_cast<std::size_t>(i), 10), 0};
}

void DecodeAIScriptOffsets(Span b, GameData& d) {
    // Entry 368 ends the last monster's script.
    const int first = ReadU16(b, 0);
    // Subtracting entry 0 makes each offset relative to the first script. For example, stored
    // values 0x8000 and 0x8010 become 0 and 16.
    for (int k = 0; k <= 368; ++k) d.monsterAIScriptOffsets[k] = ReadU16(b, 2 * k) - first;
}

void DecodeMonsterItems(Span b, GameData& d) {
    // Each monster has four item bytes, at 4k through 4k+3.
    for (int k = 0; k <= 367; ++k)
        for (int j = 0; j < 4; ++j) d.monsterItemTable[k][j] = b[4 * k + j];
}

// Ability lists of 3-byte entries: ABP, ability. Entry 7's ABP holds the job's total.
void DecodeJobAbilityLists(Span b, GameData& d) {
    // q runs across all jobs, because the lists are packed back to back with jobAbilityCounts[j]
    // 3-byte entries each.
    std::size_t q = 0;
    for (int j = 0; j <= 24; ++j) {
        const int n = d.jobAbilityCounts[j];
        std::uint32_t sum = 0;
        for (int e = 0; e < n; ++e, q += 3) {
            const auto abp = ReadU16(b, q);
            // Entries past the eighth still move q on and add to the sum, but only the first eight
            // are stored.
            if (e < 8) d.jobAbilityLists[j][e] = JobAbility{abp, ReadU8(b, q + 2)};
            sum += abp;
        }
        // This overwrites slot 7's ABP with the total over all n entries. For example, ABPs of 10,
        // 20 and 30 give jobAbilityLists[j][7].abp = 60.
        d.jobAbilityLists[j][7].abp = static_cast<std::uint16_t>(sum);
    }
}

// Byte x of entry v is bit (7 - x) of v: one bitplane byte spread over eight pixels.
constexpr std::array<std::uint64_t, 256> kPlaneSpread = [] {
    // The leftmost bit goes to pixel 0. For example, v = 0x81 sets bytes 0 and 7 to 1 and leaves
    // the rest 0.
    std::array<std::uint64_t, 256> t{};
    for (int v = 0; v < 256; ++v)
        for (int x = 0; x < 8; ++x)
            t[v] |= static_cast<std::uint64_t>((v >> (7 - x)) & 1) << (8 * x);
    return t;
}();

// 4-bit planar tiles: planes 0 and 1 interleaved in bytes 0-15, planes 2 and 3 in bytes 16-31.
void DecodeJobSpriteTiles(Span b, GameData& d) {
    // Tile t occupies 32 bytes starting at 32*t.
    for (int t = 0; t < cap::jobSpriteTiles; ++t) {
        const auto* tile = b.data() + 32 * t;
        auto& out = d.jobSpriteTiles[t];
        for (int y = 0; y < 8; ++y) {
            // Plane p's spread is shifted left by p. Each spread byte is 0 or 1, so the four
            // planes never collide, and each output byte is a pixel value from 0 to 15.
            const std::uint64_t row =
                kPlaneSpread[tile[2 * y]] | kPlaneSpread[tile[2 * y + 1]] << 1 |
                kPlaneSpread[tile[16 + 2 * y]] << 2 | kPlaneSpread[tile[17 + 2 * y]] << 3;
            std::memcpy(out.data() + 8 * y, &row, 8);
        }
    }
}

// There are 384 five-byte entries, 1920 bytes in all. For example, c[0] = 0x81 and c[1] = 0x20
// give compress 1 and tileOffset 1*256 + 32 = 288. The palette index is 10 bits, taken from the
// low two bits of c[2] and from c[3].
void DecodeMonsterGraphicsInfo(Span b, GameData& d) {
    for (int i = 0; i < 384; ++i) {
        const auto* c = b.data() + 5 * i;
        auto& g = d.monsterGraphicsInfo[i];
        g.tileOffset = (c[0] & 0x7F) * 256 + c[1];
        g.compress = c[0] >> 7;
        g.complex = c[2] >> 7;
        g.shadow = (c[2] >> 6) & 1;
        g.palette = (c[2] & 0x03) * 256 + c[3];
        g.form = c[4];
    }
}

// Two-bit palettes of slots 0-3 (first byte) and 4-7 (second byte), first slot in bits 7-6.
void DecodeSlotPalettes(std::array<std::int32_t, cap::battleFields>& row, std::uint8_t low,
                        std::uint8_t high) {
    for (int k = 0; k < 8; ++k) {
        const int byte = k < 4 ? low : high;
        // Slot k uses bits 7-2*(k%4) and 6-2*(k%4) of its byte. For example, low = 0xE4 (binary
        // 11100100) gives slots 0 to 3 the palettes 3, 2, 1 and 0.
        row[battle::field(k, battle::palette)] = (byte >> (6 - 2 * (k % 4))) & 3;
    }
}

// There are 512 sixteen-byte records. Bytes 0 to 2, 14 and 15 are kept raw in row fields 0 to 4.
// Byte 3 holds the visibility bits, with slot 0 in bit 7. Bytes 4 to 11 hold the monster ids and
// bytes 12 to 13 the palettes.
void DecodeBattles(Span b, GameData& d) {
    for (int i = 0; i < 512; ++i) {
        const auto* r = b.data() + 16 * i;
        auto& row = d.battleTable[i];
        row[0] = r[0], row[1] = r[1], row[2] = r[2], row[3] = r[14], row[4] = r[15];
        // Bit 5 of byte 15 shifts every id into the second block of 256 monsters, so an id byte of
        // 0x10 becomes 272. 0xFF stays 255 in either case.
        const int bank = (r[15] & 0x20) ? 256 : 0;
        for (int k = 0; k < 8; ++k) {
            row[battle::field(k, battle::vis)] = (r[3] >> (7 - k)) & 1;
            row[battle::field(k, battle::monsterId)] = r[4 + k] == 0xFF ? 255 : r[4 + k] + bank;
        }
        DecodeSlotPalettes(row, r[12], r[13]);
    }
}

// The loader passes only the first 4096 bytes, eight per battle for 512 battles. Each byte holds x
// in its high nibble and y in its low one, so 0x3A gives x 3 and y 10.
void DecodeBattlePositions(Span b, GameData& d, int battles) {
    for (int i = 0; i < battles; ++i)
        for (int k = 0; k < 8; ++k) {
            const auto v = ReadU8(b, 8 * static_cast<std::size_t>(i) + k);
            d.battleTable[i][battle::field(k, battle::x)] = v >> 4;
            d.battleTable[i][battle::field(k, battle::y)] = v & 0x0F;
        }
}

void DecodeTreasure(Span b, GameData& d) {
    int c = 0;
    // Bytes m and m+1 bound map m's entries, k from b[m] to b[m+1]-1, each a 4-byte record at
    // 0x210 + 4k. c counts entries across all maps and stops at cap::treasures.
    for (int m = 0; m <= 511 && c < cap::treasures; ++m) {
        const int f = b[m], e = b[m + 1];
        for (int k = f; k < e && c < cap::treasures; ++k, ++c) {
            const std::size_t r =
                0x210 + 4 * static_cast<std::size_t>(k); // may pass the buffer end
            d.treasureTable[c] = {m, ReadU8(b, r), ReadU8(b, r + 1), ReadU8(b, r + 2),
                                  ReadU8(b, r + 3)};
        }
    }
    // This is -1 when no map has any entry.
    d.treasureLastIndex = c - 1;
}

// Buffer: name offsets at 0, map records at 512, name characters at 16384.
void DecodeMapNames(Span b, GameData& d) {
    const auto chars = b.subspan(16384, 2304);
    for (int m = 0; m < 512; ++m) {
        // Byte 2 of each 26-byte record selects name n. That name runs from offset entry n up to
        // offset entry n+1 in the character region.
        const int n = b[512 + 26 * m + 2];
        d.mapNames[m] = ReadRange(chars, ReadU16(b, 2 * n), ReadU16(b, 2 * n + 2));
    }
}

void DecodePrices(Span b, GameData& d) {
    for (int i = 0; i < 256; ++i) {
        const int p = b[2 * i], q = b[2 * i + 1];
        std::uint32_t buy = q;
        // The low five bits of p are a power of ten applied to q. For example, p = 0x02 and q = 15
        // give a buy price of 1500.
        for (int e = 0; e < (p & 0x1F); ++e) buy *= 10u;
        d.buyPrices[i] = static_cast<std::int32_t>(buy);
        // Bit 7 sets the sell price to 0, otherwise bit 6 sets it to 5, otherwise it is half the
        // buy price. In the example above, that half is 750.
        d.sellPrices[i] = (p & 0x80) ? 0 : (p & 0x40) ? 5 : static_cast<std::int32_t>(buy >> 1);
    }
}

void DecodeMapRecords(Span b, GameData& d) {
    for (int r = 0; r < 512; ++r) {
        const std::size_t at = 26 * static_cast<std::size_t>(r);
        // The two 32-bit reads overlap on bytes 12 and 13. w1 gives four 6-bit fields and w2 three
        // 10-bit fields.
        const auto w1 = ReadU32(b, at + 9), w2 = ReadU32(b, at + 12);
        d.mapRecords[r] = {ReadU16(b, at),
                           b[at + 4],
                           b[at + 8],
                           static_cast<std::int32_t>(w1 & 0x3F),
                           static_cast<std::int32_t>((w1 >> 6) & 0x3F),
                           static_cast<std::int32_t>((w1 >> 12) & 0x3F),
                           static_cast<std::int32_t>((w1 >> 18) & 0x3F),
                           static_cast<std::int32_t>(w2 & 0x3FF),
                           static_cast<std::int32_t>((w2 >> 10) & 0x3FF),
                           static_cast<std::int32_t>((w2 >> 20) & 0x3FF),
                           b[at + 22]};
    }
}

void DecodeMapTileBlockOffsets(GameData& d) {
    int previous = 0, bank = 0;
    for (int i = 0; i < cap::mapTileBlockOffsets; ++i) {
        const int v = ReadU16(d.mapTileBlock5, 2 * static_cast<std::size_t>(i));
        // Offsets are 16-bit values, so each drop below the previous value counts as moving into
        // the next 64 KiB. For example, 0xFF00 followed by 0x0100 gives 65280 and then 65792.
        if (v < previous) bank += 65536;
        previous = v;
        d.mapTileBlockOffsets[i] = v + bank;
    }
}

} // namespace

int SnesHeaderSize(std::uint64_t fileSize) {
    // A size that is a multiple of 0x8000 has no header, and any other size is taken to carry 512
    // bytes. So 0x200000 gives 0 and 0x200200 gives 512.
    return (fileSize & 0x7FFF) != 0 ? 512 : 0;
}

void LoadSNESROM(const ImageReader& image, GameData& d) {
    LoaderIO io(image, SnesHeaderSize(image.size()), 168960);
    RegionWalk w(SnesRegions());
    ReadFixedNames(io.Buffer(w.Next("item_names")), d.itemNames, 259, 0, 9);
    io.Read(w.Next("weapon_table"), TableBytes(d.weaponTable));
    io.Read(w.Next("armour_table"), TableBytes(d.armourTable));
    ReadZeroTerminatedList(io.Buffer(w.Next("property_texts")), d.propertyTexts);
    ReadFixedNames(io.Buffer(w.Next("action_names")), d.actionNames, 87, 0, 6);
    ReadFixedNames(io.Buffer(w.Next("action_names_87")), d.actionNames, 168, 87, 12);
    io.Read(w.Next("elemental_defence_sets"), TableBytes(d.elementalDefenceSets));
    io.Read(w.Next("status_defence_sets"), TableBytes(d.statusDefenceSets));
    d.monsterCount = 367;
    io.Read(w.Next("monster_table"), TableBytes(d.monsterTable));
    DecodeMonsterNames(io.Buffer(w.Next("monster_names")), d);
    io.Read(w.Next("monster_special_table"), TableBytes(d.monsterSpecialTable));
    ReadFixedNames(io.Buffer(w.Next("special_attack_names")), d.specialAttackNames, 64, 0, 16);
    io.Read(w.Next("monster_release_table"), TableBytes(d.monsterReleaseTable));
    io.Read(w.Next("monster_control_table"), TableBytes(d.monsterControlTable));
    io.Read(w.Next("monster_ai_script_bank"), TableBytes(d.monsterAIScriptBank));
    DecodeAIScriptOffsets(io.Buffer(w.Next("monster_ai_script_offsets")), d);
    ReadZeroTerminatedList(io.Buffer(w.Next("battle_messages")), d.battleMessages);
    // Entries 170 to 238 fall inside names 87 to 254, which were just read from action_names_87.
    // These four fixed names must therefore come after that read, or it would overwrite them.
    d.actionNames[170] = "Nothing";
    d.actionNames[175] = "Vanish";
    d.actionNames[222] = "Fight";
    d.actionNames[238] = "Hide";
    DecodeMonsterItems(io.Buffer(w.Next("monster_item_table")), d);
    // Picture numbers come from the built-in table, not from the image.
    std::ranges::copy(SnesMonsterPictureNumbers(), d.monsterPictureNumbers.begin());
    io.Read(w.Next("action_table"), TableBytes(d.actionTable));
    ReadFixedNames(io.Buffer(w.Next("action_names_256")), d.actionNames, 97, 256, 16);
    io.Read(w.Next("action_table_256"), TableBytes(d.actionTable, 256));
    ReadFixedNames(io.Buffer(w.Next("action_names_433")), d.actionNames, 97, 433, 7);
    io.Read(w.Next("action_table_433"), TableBytes(d.actionTable, 433));
    // This region shares offset 0x201150, count 97 and width 7 with action_names_433. So
    // abilityNames 0 to 96 repeat actionNames 433 to 529.
    ReadFixedNames(io.Buffer(w.Next("ability_names")), d.abilityNames, 97, 0, 7);
    ReadFixedNames(io.Buffer(w.Next("ability_names_128")), d.abilityNames, 33, 128, 24);
    io.Read(w.Next("ability_stat_bonus_table"), TableBytes(d.abilityStatBonusTable));
    io.Read(w.Next("ability_stat_bonus_table_128"), TableBytes(d.abilityStatBonusTable, 128));
    io.Read(w.Next("ability_action_table"), TableBytes(d.abilityActionTable));
    io.Read(w.Next("ability_delay_table"), TableBytes(d.abilityDelayTable));
    io.Read(w.Next("ability_innate_table"), TableBytes(d.abilityInnateTable, 128));
    io.Read(w.Next("ability_equipment_table"), TableBytes(d.abilityEquipmentTable, 128));
    ReadFixedNames(io.Buffer(w.Next("job_names")), d.jobNames, 22, 0, 8);
    io.Read(w.Next("job_stat_table"), TableBytes(d.jobStatTable));
    io.Read(w.Next("job_innate_table"), TableBytes(d.jobInnateTable));
    io.Read(w.Next("job_equipment_table"), TableBytes(d.jobEquipmentTable));
    io.Read(w.Next("job_ability_counts"), TableBytes(d.jobAbilityCounts));
    // This needs jobAbilityCounts, which is read just above.
    DecodeJobAbilityLists(io.Buffer(w.Next("job_ability_lists")), d);
    io.Read(w.Next("job_command_table"), TableBytes(d.jobCommandTable));
    io.Read(w.Next("job_sprite_data"), TableBytes(d.jobSpriteData));
    DecodeJobSpriteTiles(io.Buffer(w.Next("job_sprite_tiles")), d);
    io.Read(w.Next("monster_palettes"), TableBytes(d.monsterPalettes));
    io.Read(w.Next("monster_small_shapes"), TableBytes(d.monsterSmallShapes));
    io.Read(w.Next("monster_large_shapes"), TableBytes(d.monsterLargeShapes));
    DecodeMonsterGraphicsInfo(io.Buffer(w.Next("monster_graphics_info")), d);
    io.Read(w.Next("monster_graphics_data"), TableBytes(d.monsterGraphicsData));
    d.battleCount = 512;
    DecodeBattles(io.Buffer(w.Next("battle_records")), d);
    DecodeBattlePositions(io.Buffer(w.Next("battle_positions")).first(4096), d, 512);
    d.monsterGroupCount = 256;
    io.Read(w.Next("monster_group_table"), TableBytes(d.monsterGroupTable));
    io.Read(w.Next("world_encounter_table"), TableBytes(d.worldEncounterTable));
    DecodeTreasure(io.Buffer(w.Next("treasure")), d);
    io.Read(w.Next("monster_in_a_box_table"), TableBytes(d.monsterInABoxTable));
    // The three regions are placed at 0, 512 and 16384 of one buffer. The view then covers 16384 +
    // 2304 bytes, matching the layout DecodeMapNames expects.
    io.Buffer(w.Next("map_name_offsets"), 0);
    io.Buffer(w.Next("map_name_records"), 512);
    io.Buffer(w.Next("map_name_characters"), 16384);
    DecodeMapNames(io.BufferView(16384 + 2304), d);
    io.Read(w.Next("dungeon_encounter_table"), TableBytes(d.dungeonEncounterTable));
    io.Read(w.Next("event_battle_table"), TableBytes(d.eventBattleTable));
    io.Read(w.Next("consumable_item_table"), TableBytes(d.consumableItemTable));
    DecodePrices(io.Buffer(w.Next("prices")), d);
    // map_records names the same bytes as map_name_records, now decoded as whole records.
    DecodeMapRecords(io.Buffer(w.Next("map_records")), d);
    io.Read(w.Next("map_tile_block_1"), TableBytes(d.mapTileBlock1));
    io.Read(w.Next("map_tile_block_2"), TableBytes(d.mapTileBlock2));
    io.Read(w.Next("map_tile_block_3"), TableBytes(d.mapTileBlock3));
    io.Read(w.Next("map_tile_block_4"), TableBytes(d.mapTileBlock4));
    io.Read(w.Next("map_tile_block_5"), TableBytes(d.mapTileBlock5));
    // This must follow the read of map_tile_block_5, which it decodes.
    DecodeMapTileBlockOffsets(d);
    // Leftover table entries mean the table lists regions this loader never reads.
    if (!w.Done()) throw std::logic_error("region table longer than the loader");
}

} // namespace ts
