// The field tables of every kind. Offsets are in RecordBytes (see records.cpp for the layouts).
#include <array>
#include <vector>

#include "describe/battle_text.h"
#include "describe/equipment_text.h"
#include "describe/vocabulary.h"
#include "model/records.h"

namespace ts {
namespace {

using Bytes = std::span<const std::uint8_t>;
using Bits = std::span<const BitName>;

// Builds an unsigned field of size bytes at offset with an optional mask. The helpers below differ
// only in the FieldRead tag and in which of the bits, code-text and reference members they fill;
// the rest keep their defaults.
constexpr Field U(std::string_view name, int offset, int size = 1, std::uint32_t mask = 0) {
    return {name, offset, size, mask, FieldRead::Unsigned};
}
// Signed fields take no mask, so the whole size bytes are read. The background offsets below use
// it with size 4.
constexpr Field S(std::string_view name, int offset, int size) {
    return {name, offset, size, 0, FieldRead::Signed};
}
// Passing an empty list, as targeting and special do, gives a flags field with no bit names.
Field F(std::string_view name, int offset, Bits bits, int size = 1, std::uint32_t mask = 0) {
    return {name, offset, size, mask, FieldRead::Flags, bits};
}
// The empty braces skip the bit-name list so that code lands in the code-text slot.
constexpr Field C(std::string_view name, int offset, CodeTextFn code, int size = 1,
                  std::uint32_t mask = 0) {
    return {name, offset, size, mask, FieldRead::Code, {}, code};
}
// Reference fields leave the code-text slot null. The treasure content field is built by hand
// below because it needs both slots.
constexpr Field R(std::string_view name, int offset, ReferenceFn reference, int size = 1,
                  std::uint32_t mask = 0) {
    return {name, offset, size, mask, FieldRead::Reference, {}, nullptr, reference};
}

// Bit names from a flag routine's words (without their trailing blank).
std::vector<BitName> FromWords(std::span<const FlagWord> words) {
    // Each word keeps its bit and loses every trailing blank. A word made only of blanks becomes
    // an empty name.
    std::vector<BitName> out;
    for (const auto& w : words) {
        auto name = w.word;
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        out.push_back({w.bit, name});
    }
    return out;
}
// Bit b is named l[b]. Entries past the 32nd are dropped because a read value has 32 bits at most.
template <std::size_t N> std::vector<BitName> FromList(const std::array<std::string_view, N>& l) {
    std::vector<BitName> out;
    for (std::size_t b = 0; b < N && b < 32; ++b) out.push_back({static_cast<int>(b), l[b]});
    return out;
}

// These vectors are built at static initialisation, in order of definition. The field tables below
// take spans of them, so they must stay above those tables or the spans would be taken before the
// vectors exist.
const std::vector<BitName> kElements = FromWords(ElementWords());
// Index k names the bits of status byte k+1. Indices 0 to 2 serve both immunity and start status;
// index 3 serves only start_status_4.
const std::vector<BitName> kStatus[4] = {FromWords(StatusWords(0)), FromWords(StatusWords(1)),
                                         FromWords(StatusWords(2)), FromWords(StatusWords(3))};
const std::vector<BitName> kCreatureTypes = FromWords(CreatureTypeWords());
const std::vector<BitName> kAttackTypes = FromWords(AttackTypeWords());
const std::vector<BitName> kArmorSpecial = FromWords(ArmorSpecialWords());
const std::vector<BitName> kAttackEffects = FromWords(AttackEffectWords());
const std::vector<BitName> kCommandFlags = FromWords(CommandFlagWords());
const std::vector<BitName> kInnate = FromList(kInnateAbilityNames);
const std::vector<BitName> kEquipment = FromList(kEquipCategoryNames);
// Only these four bits of the use byte get names. Any other set bit is left unnamed.
constexpr BitName kItemUse[] = {{1, "No Mix"}, {4, "No Drink"}, {5, "No Battle"}, {6, "No Throw"}};

// Keeps the low byte only; for example 0x1A3 becomes 0xA3.
std::uint8_t Low(std::uint32_t v) {
    return static_cast<std::uint8_t>(v);
}

// Codes.
std::string EquipType(const GameData&, std::uint32_t v, Bytes) {
    return EquipTypeName(Low(v));
}
std::string Boost(const GameData&, std::uint32_t v, Bytes) {
    return BoostText(Low(v));
}
std::string Property(const GameData& d, std::uint32_t v, Bytes) {
    return PropertyText(d, Low(v));
}
std::string ArmorSlot(const GameData&, std::uint32_t v, Bytes) {
    return ArmorSlotText(Low(v));
}
std::string ElementDefence(const GameData&, std::uint32_t v, Bytes) {
    return ElementDefenseNote(Low(v));
}
std::string StatusDefence(const GameData&, std::uint32_t v, Bytes) {
    return StatusDefenseNote(Low(v));
}
// Unlike the routines above, this one passes the full value to the table lookup rather than its
// low byte.
std::string SpecialAttack(const GameData& d, std::uint32_t v, Bytes) {
    return TableEntry(d.specialAttackNames, v);
}
std::string TreasureContents(const GameData&, std::uint32_t v, Bytes) {
    switch (v) {
    case 0:
        return "gil";
    case 1:
    case 7:
        return "action";
    case 2:
        return "item";
    case 5:
        return "item, monster-in-a-box";
    default:
        return "???";
    }
}
// Byte 4 of the record picks how the content number is printed. A record shorter than five bytes
// is treated as having 0 there.
std::string TreasureContent(const GameData& d, std::uint32_t v, Bytes r) {
    return TreasureText(d, r.size() > 4 ? r[4] : 0, static_cast<int>(v));
}

// References.
std::optional<RecordRef> To(Kind kind, std::int64_t index) {
    return RecordRef{kind, static_cast<int>(index), {}};
}
// One number space covers three kinds: 0–127 are weapons, 128–223 armour and 224–259 items. For
// example, 200 gives Armour 72 and 230 gives Item 6; 260 or more gives no reference.
std::optional<RecordRef> ItemNumber(const GameData&, std::uint32_t v, Bytes) {
    if (v < 128) return To(Kind::Weapon, v);
    if (v < 224) return To(Kind::Armour, v - 128);
    if (v < 260) return To(Kind::Item, v - 224);
    return std::nullopt;
}
std::optional<RecordRef> ActionNumber(const GameData&, std::uint32_t v, Bytes) {
    return To(Kind::Action, v);
}
std::optional<RecordRef> AbilityNumber(const GameData&, std::uint32_t v, Bytes) {
    return To(Kind::Ability, v);
}
// Battle records name monsters by id; ids above 511 are GBA monsters 281 up; 255 is no monster.
std::optional<RecordRef> MonsterId(const GameData&, std::uint32_t v, Bytes) {
    // Ids up to 511 map straight to monster indices. From 512 on, 231 is subtracted, so 512
    // becomes 281 and 600 becomes 369.
    if (v == 255) return std::nullopt;
    return To(Kind::Monster, v <= 511 ? v : v - 231);
}
std::optional<RecordRef> BattleNumber(const GameData&, std::uint32_t v, Bytes) {
    return To(Kind::Battle, v);
}
std::optional<RecordRef> MonsterGroupNumber(const GameData&, std::uint32_t v, Bytes) {
    return To(Kind::MonsterGroup, v);
}
std::optional<RecordRef> MapNumber(const GameData&, std::uint32_t v, Bytes) {
    return To(Kind::Map, v);
}
// Byte 4 shifted right by 5 selects the target kind. For example, 0x45 gives 2, which is an item
// number, while 1 or 7 give an action. Any other value, or a record shorter than five bytes, gives
// none.
std::optional<RecordRef> TreasureTarget(const GameData& d, std::uint32_t v, Bytes r) {
    switch ((r.size() > 4 ? r[4] : 0) >> 5) {
    case 1:
    case 7:
        return ActionNumber(d, v, r);
    case 2:
    case 5:
        return ItemNumber(d, v, r);
    default:
        return std::nullopt;
    }
}

// Weapon, armour and item records end with the buy and sell prices of their item number.
#define TS_PRICES(at) U("buy_price", at, 4), U("sell_price", at + 4, 4)

// Bytes 2, 4 and 6 are each split by masks into several fields. The prices run from byte 12
// through 19, so a weapon record needs at least 20 bytes.
const std::vector<Field> kWeapon = {
    F("targeting", 0, {}),
    F("attack_type", 1, kAttackTypes),
    C("weapon_type", 2, EquipType, 1, 0x3F),
    U("cannot_throw", 2, 1, 0x40),
    U("unknown_2", 2, 1, 0x80),
    C("boost", 3, Boost),
    C("property", 4, Property, 1, 0x3F),
    U("two_handed", 4, 1, 0x40),
    U("two_handed_only", 4, 1, 0x80),
    F("special", 5, {}),
    R("item_casts", 6, ActionNumber, 1, 0x7F),
    U("break_on_use", 6, 1, 0x80),
    U("attack_power", 7),
    U("damage_formula", 8),
    U("param_1", 9),
    U("param_2", 10),
    U("param_3", 11),
    TS_PRICES(12),
};

// Byte 2 splits into the type (0x3F) and the two top bits (0xC0); prices again start at byte 12.
const std::vector<Field> kArmour = {
    C("slot", 0, ArmorSlot),
    U("weight", 1),
    C("armour_type", 2, EquipType, 1, 0x3F),
    U("unknown_2", 2, 1, 0xC0),
    C("boost", 3, Boost),
    C("description", 4, Property),
    F("special", 5, kArmorSpecial),
    U("physical_evade", 6),
    U("physical_defence", 7),
    U("magic_evade", 8),
    U("magic_defence", 9),
    C("elemental_defence", 10, ElementDefence),
    C("status_defence", 11, StatusDefence),
    TS_PRICES(12),
};

// The item layout is four bytes shorter than a weapon's before the prices, so the prices start at
// byte 8.
const std::vector<Field> kItem = {
    F("targeting", 0, {}),
    F("attack_type", 1, kAttackTypes),
    F("use_flags", 2, kItemUse),
    C("description", 3, Property),
    U("effect_formula", 4, 1, 0x7F),
    U("unavoidable", 4, 1, 0x80),
    U("param_1", 5),
    U("param_2", 6),
    U("param_3", 7),
    TS_PRICES(8),
};

// The 8-byte action record, also the command part of an ability.
#define TS_ACTION(at, prefix)                                                                      \
    F(prefix "targeting", at, {}), F(prefix "attack_type", at + 1, kAttackTypes),                  \
        U(prefix "extra_hits", at + 2, 1, 0x0F), U(prefix "learnable", at + 2, 1, 0x40),           \
        U(prefix "unknown_" #at, at + 2, 1, 0xB0), U(prefix "mp_cost", at + 3, 1, 0x7F),           \
        U(prefix "not_reflectable", at + 3, 1, 0x80), U(prefix "damage_formula", at + 4, 1, 0x7F), \
        U(prefix "unavoidable", at + 4, 1, 0x80), U(prefix "param_1", at + 5),                     \
        U(prefix "param_2", at + 6), U(prefix "param_3", at + 7)

// With an empty prefix, the unknown bits of byte 2 (mask 0xB0, disjoint from extra_hits and
// learnable) are named unknown_0.
const std::vector<Field> kAction = {TS_ACTION(0, "")};

#define TS_STATS                                                                                   \
    U("strength_bonus", 0), U("agility_bonus", 1), U("stamina_bonus", 2), U("magic_bonus", 3)

// Stat bonuses take bytes 0–3 and the embedded action takes bytes 4–11, with names prefixed
// "action_", so its unknown bits become action_unknown_4. Innate spans 2 bytes at 13 and equipment
// 4 bytes at 15, ending at byte 18.
const std::vector<Field> kAbility = {
    TS_STATS,
    TS_ACTION(4, "action_"),
    U("action_delay", 12),
    F("innate", 13, kInnate, 2),
    F("equipment", 15, kEquipment, 4),
};

#define TS_LEARN(n, at)                                                                            \
    U("learn_" #n "_abp", at, 2), R("learn_" #n "_ability", at + 2, AbilityNumber)

// Each learn entry is 3 bytes, a 2-byte ABP followed by an ability, with entry n starting at 15 +
// 3·(n−1). The eighth entry at 36 therefore keeps its own ability at 38, and the record ends at
// byte 38.
const std::vector<Field> kJob = {
    TS_STATS,
    F("innate", 4, kInnate, 2),
    F("equipment", 6, kEquipment, 4),
    R("command_1", 10, AbilityNumber),
    R("command_2", 11, AbilityNumber),
    R("command_3", 12, AbilityNumber),
    R("command_4", 13, AbilityNumber),
    U("ability_count", 14),
    TS_LEARN(1, 15),
    TS_LEARN(2, 18),
    TS_LEARN(3, 21),
    TS_LEARN(4, 24),
    TS_LEARN(5, 27),
    TS_LEARN(6, 30),
    TS_LEARN(7, 33),
    U("abp_total", 36, 2), // the game keeps the total in the eighth entry's ABP
    R("learn_8_ability", 38, AbilityNumber),
};

// The 32-byte monster record; byte 30 is the low byte of the name's text number on GBA.
#define TS_MONSTER(byte30)                                                                         \
    U("speed", 0), U("attack_power", 1), U("attack_multiplier", 2), U("evade", 3),                 \
        U("defence", 4), U("magic_power", 5), U("magic_defence", 6), U("magic_evade", 7),          \
        U("hp", 8, 2), U("mp", 10, 2), U("exp", 12, 2), U("gil", 14, 2), U("unknown_16", 16),      \
        F("immune_elements", 17, kElements), F("immune_status_1", 18, kStatus[0]),                 \
        F("immune_status_2", 19, kStatus[1]), F("immune_status_3", 20, kStatus[2]),                \
        F("absorb_elements", 21, kElements), F("no_miss_attack_types", 22, kAttackTypes),          \
        F("weak_elements", 23, kElements), F("creature_type", 24, kCreatureTypes),                 \
        F("special_defence", 25, kCommandFlags), F("start_status_1", 26, kStatus[0]),              \
        F("start_status_2", 27, kStatus[1]), F("start_status_3", 28, kStatus[2]),                  \
        F("start_status_4", 29, kStatus[3]), U(byte30, 30), U("level", 31),                        \
        F("special_attack_effects", 32, kAttackEffects), C("special_attack", 33, SpecialAttack),   \
        R("release", 34, ActionNumber)

// Steal and drop items are 2-byte item numbers. The script field has size 0 and starts right after
// them, at byte 47 on SNES and 43 on GBA.
#define TS_MONSTER_ITEMS(at)                                                                       \
    R("steal_rare", at, ItemNumber, 2), R("steal_common", at + 2, ItemNumber, 2),                  \
        R("drop_rare", at + 4, ItemNumber, 2), R("drop_common", at + 6, ItemNumber, 2), Field {    \
        "ai_script", at + 8, 0, 0, FieldRead::Script                                               \
    }

// The SNES layout has four control actions in bytes 35–38, which pushes the items to byte 39.
const std::vector<Field> kMonsterSnes = {
    TS_MONSTER("unknown_30"),         R("control_1", 35, ActionNumber),
    R("control_2", 36, ActionNumber), R("control_3", 37, ActionNumber),
    R("control_4", 38, ActionNumber), TS_MONSTER_ITEMS(39),
};

// The GBA layout has no control bytes, so the items follow the release action directly at 35, and
// byte 30 gets its GBA name.
const std::vector<Field> kMonsterGba = {
    TS_MONSTER("name_text_low"),
    TS_MONSTER_ITEMS(35),
};

// Covers bytes 0–14 of a map record; most of them are unnamed.
const std::vector<Field> kMap = {
    U("unknown_0", 0, 2),   U("unknown_2", 2),      U("unknown_3", 3),   U("tile_set_1", 4),
    U("tile_set_2", 5),     U("tile_set_3", 6),     U("unknown_7", 7),   U("unknown_8", 8, 2),
    U("unknown_10", 10, 2), U("unknown_12", 12, 2), U("unknown_14", 14),
};

// Each slot is 8 bytes: a 4-byte monster id at the slot start, then x, y, palette and visible.
// Eight slots starting at byte 5 end at byte 68.
#define TS_SLOT(n, at)                                                                             \
    R("slot_" #n "_monster", at, MonsterId, 4), U("slot_" #n "_x", at + 4),                        \
        U("slot_" #n "_y", at + 5), U("slot_" #n "_palette", at + 6),                              \
        U("slot_" #n "_visible", at + 7)

const std::vector<Field> kBattle = {
    U("visual_control", 0), U("escape", 1), U("abp", 2),    U("music_control", 3),
    U("battle_flags", 4),   TS_SLOT(1, 5),  TS_SLOT(2, 13), TS_SLOT(3, 21),
    TS_SLOT(4, 29),         TS_SLOT(5, 37), TS_SLOT(6, 45), TS_SLOT(7, 53),
    TS_SLOT(8, 61),
};

// Four 2-byte battle numbers fill bytes 0–7.
const std::vector<Field> kMonsterGroup = {
    R("battle_common_1", 0, BattleNumber, 2),
    R("battle_common_2", 2, BattleNumber, 2),
    R("battle_uncommon", 4, BattleNumber, 2),
    R("battle_rare", 6, BattleNumber, 2),
};

const std::vector<Field> kWorldZone = {R("monster_group", 0, MonsterGroupNumber, 2)};

// Byte 4 holds both the type parameter (low five bits) and the contents code (top three bits). The
// content field at bytes 5–6 is printed and resolved through that same byte 4, so these fields
// must stay at offset 4.
const std::vector<Field> kTreasure = {
    R("map", 0, MapNumber, 2),
    U("x", 2),
    U("y", 3),
    U("type_parameter", 4, 1, 0x1F),
    C("contents", 4, TreasureContents, 1, 0xE0),
    Field{"content", 5, 2, 0, FieldRead::Reference, {}, TreasureContent, TreasureTarget},
};

const std::vector<Field> kDungeon = {R("monster_group", 0, MonsterGroupNumber, 2)};

const std::vector<Field> kEvent = {
    R("battle_common", 0, BattleNumber, 2),
    R("battle_uncommon", 2, BattleNumber, 2),
};

// The three offsets are signed 4-byte values, read as S rather than U.
const std::vector<Field> kBackground = {
    S("tiles_offset", 0, 4),
    S("palette_offset", 4, 4),
    S("map_offset", 8, 4),
};

} // namespace

// Only Monster depends on the platform. The returned span points into a static table and stays
// valid for the whole run; an unlisted kind gets an empty span.
std::span<const Field> Fields(Kind kind, bool gba) {
    switch (kind) {
    case Kind::Weapon:
        return kWeapon;
    case Kind::Armour:
        return kArmour;
    case Kind::Item:
        return kItem;
    case Kind::Action:
        return kAction;
    case Kind::Ability:
        return kAbility;
    case Kind::Job:
        return kJob;
    case Kind::Monster:
        return gba ? kMonsterGba : kMonsterSnes;
    case Kind::Map:
        return kMap;
    case Kind::Battle:
        return kBattle;
    case Kind::MonsterGroup:
        return kMonsterGroup;
    case Kind::WorldZone:
        return kWorldZone;
    case Kind::Treasure:
        return kTreasure;
    case Kind::Dungeon:
        return kDungeon;
    case Kind::Event:
        return kEvent;
    case Kind::Background:
        return kBackground;
    }
    return {};
}

// A linear scan returning the first field with that name, or null when none matches.
const Field* FindField(Kind kind, bool gba, std::string_view name) {
    for (const auto& f : Fields(kind, gba))
        if (f.name == name) return &f;
    return nullptr;
}

// An unknown name yields 0, which cannot be told apart from a field whose value is 0.
std::int64_t FieldNumber(Kind kind, bool gba, std::string_view name,
                         std::span<const std::uint8_t> record) {
    const auto* field = FindField(kind, gba, name);
    return field ? FieldNumber(*field, record) : 0;
}

} // namespace ts
