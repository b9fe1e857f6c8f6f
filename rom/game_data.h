// The game data tables: one common layout (the SNES game's own) filled by either loader.
// Fixed capacities, zero at start, never cleared between loads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ts {

// N fixed-size byte records, e.g. weaponTable holds 128 records of 12 bytes.
template <std::size_t N, std::size_t Size>
using ByteRecords = std::array<std::array<std::uint8_t, Size>, N>;
template <std::size_t N> using Strings = std::array<std::string, N>;

// One monster list entry.
struct MobInfo {
    std::int32_t id = 0;         // the number battle records use (GBA: index + 231 from 281)
    std::string name;            // display name
    std::int32_t nameTextId = 0; // GBA text number of the name minus 4863; 0 on SNES
};

// One learnable ability of a job: ABP cost and ability number.
struct JobAbility {
    std::uint16_t abp = 0;
    std::uint8_t ability = 0;
};

struct MonsterGraphicsInfo {
    std::int32_t tileOffset = 0;
    std::uint8_t compress = 0;
    std::uint8_t complex = 0;
    std::uint8_t shadow = 0;
    std::int32_t palette = 0;
    std::uint8_t form = 0;
    std::uint8_t gbaExtra = 0;
};

// Capacities of the tables.
namespace cap {
// Fixed array sizes for GameData; a loader writing past one would overrun its array.
inline constexpr int itemNames = 260;
inline constexpr int propertyTexts = 46;
inline constexpr int actionNames = 530;
inline constexpr int specialAttackNames = 64;
inline constexpr int battleMessages = 238;
inline constexpr int abilityNames = 167;
inline constexpr int jobNames = 26;
inline constexpr int mapNames = 512;
inline constexpr int monsterList = 495;
inline constexpr int weapons = 128;
inline constexpr int armours = 128;
inline constexpr int defenceSets = 61;
inline constexpr int monsters = 495;
inline constexpr int monsterSpecial = 496;
inline constexpr int aiScriptBank = 17664;
inline constexpr int aiScriptOffsets = 726;
inline constexpr int actions = 530;
inline constexpr int abilities = 167;
inline constexpr int abilityDelays = 168;
inline constexpr int abilityInnate = 168;
inline constexpr int jobs = 26;
inline constexpr int jobAbilityCounts = 28;
inline constexpr int consumableItems = 37;
inline constexpr int monsterPalettes = 8640;
inline constexpr int smallShapes = 257;
inline constexpr int largeShapes = 71;
inline constexpr int monsterGraphicsData = 350000;
inline constexpr int monsterGraphicsInfo = 731;
inline constexpr int monsterGroups = 284;
inline constexpr int worldEncounters = 768;
inline constexpr int monsterInABox = 19;
inline constexpr int dungeonEncounters = 512;
inline constexpr int eventBattles = 96;
inline constexpr int jobSpriteData = 3520;
inline constexpr int jobSpriteTiles = 5280;
inline constexpr int gbaBackgroundBank = 600000;
inline constexpr int gbaBackgrounds = 34;
inline constexpr int prices = 260;
inline constexpr int battles = 641;
inline constexpr int battleFields = 53;
inline constexpr int treasures = 341;
inline constexpr int mapRecords = 512;
inline constexpr int mapRecordFields = 11;
inline constexpr int mapTileBlockOffsets = 328;
// One size per mapTileBlock array, in order.
inline constexpr std::array<int, 5> mapTileBlocks = {252000, 160, 11008, 49806, 196096};
} // namespace cap

// Field indices of a battle table row; slot k (0-7) fields start at slotBase + 6k.
namespace battle {
inline constexpr int slotBase = 5;
inline constexpr int slotStride = 6;
inline constexpr int monsterId = 0, x = 1, y = 2, palette = 3, vis = 4, front = 5;
// Slot k's field which: e.g. slot 2's y is 5 + 12 + 2 = 19. Slot 7 ends at 52, so rows have 53
// fields.
inline constexpr int field(int slot, int which) {
    return slotBase + slotStride * slot + which;
}
} // namespace battle

// Holds well over a megabyte in fixed arrays; gbaTextBank is the only member resized at load.
struct GameData {
    // Counters.
    std::int32_t monsterCount = 0; // the LAST monster index
    std::int32_t battleCount = 0;
    std::int32_t monsterGroupCount = 0;
    std::int32_t treasureLastIndex = 0;

    // String tables.
    Strings<cap::itemNames> itemNames; // weapons 0-127, armour 128-223, items 224 up
    Strings<cap::propertyTexts> propertyTexts;
    Strings<cap::actionNames> actionNames;
    Strings<cap::specialAttackNames> specialAttackNames;
    Strings<cap::battleMessages> battleMessages;
    Strings<cap::abilityNames> abilityNames;
    Strings<cap::jobNames> jobNames;
    Strings<cap::mapNames> mapNames;
    std::array<MobInfo, cap::monsterList> monsterList;

    // Raw records in the SNES layout.
    ByteRecords<cap::weapons, 12> weaponTable{};
    ByteRecords<cap::armours, 12> armourTable{};
    ByteRecords<cap::defenceSets, 5> elementalDefenceSets{};
    ByteRecords<cap::defenceSets, 7> statusDefenceSets{};
    ByteRecords<cap::monsters, 32> monsterTable{};
    ByteRecords<cap::monsterSpecial, 2> monsterSpecialTable{};
    // One byte per monster, read by the xref as an action number.
    std::array<std::uint8_t, cap::monsterSpecial> monsterReleaseTable{};
    // Four action numbers per monster.
    ByteRecords<cap::monsters, 4> monsterControlTable{};
    // Four item numbers per monster: steal rare, steal common, drop rare, drop common.
    std::array<std::array<std::uint16_t, 4>, cap::monsters> monsterItemTable{};
    std::array<std::uint8_t, cap::aiScriptBank> monsterAIScriptBank{};
    ByteRecords<cap::actions, 8> actionTable{};
    ByteRecords<cap::abilities, 4> abilityStatBonusTable{};
    ByteRecords<cap::abilities, 8> abilityActionTable{};
    std::array<std::uint8_t, cap::abilityDelays> abilityDelayTable{};
    std::array<std::uint16_t, cap::abilityInnate> abilityInnateTable{};
    std::array<std::uint32_t, cap::abilities> abilityEquipmentTable{};
    ByteRecords<cap::jobs, 4> jobStatTable{};
    std::array<std::uint16_t, cap::jobs> jobInnateTable{};
    std::array<std::uint32_t, cap::jobs> jobEquipmentTable{};
    ByteRecords<cap::jobs, 4> jobCommandTable{};
    std::array<std::uint8_t, cap::jobAbilityCounts> jobAbilityCounts{};
    ByteRecords<cap::consumableItems, 8> consumableItemTable{};
    std::array<std::uint8_t, cap::monsterPalettes> monsterPalettes{};
    ByteRecords<cap::smallShapes, 8> monsterSmallShapes{};
    std::array<std::array<std::uint16_t, 16>, cap::largeShapes> monsterLargeShapes{};
    std::array<std::uint8_t, cap::monsterGraphicsData> monsterGraphicsData{};
    // Four battle numbers per group.
    std::array<std::array<std::uint16_t, 4>, cap::monsterGroups> monsterGroupTable{};
    // One monster group number per world zone.
    std::array<std::uint16_t, cap::worldEncounters> worldEncounterTable{};
    // A common and an uncommon battle number per box.
    std::array<std::array<std::uint16_t, 2>, cap::monsterInABox> monsterInABoxTable{};
    // One monster group number per dungeon map.
    std::array<std::uint16_t, cap::dungeonEncounters> dungeonEncounterTable{};
    // A common and an uncommon battle number per event.
    std::array<std::array<std::uint16_t, 2>, cap::eventBattles> eventBattleTable{};
    std::array<std::uint8_t, cap::jobSpriteData> jobSpriteData{};
    std::array<std::uint8_t, cap::gbaBackgroundBank> gbaBackgroundBank{};
    std::array<std::uint8_t, cap::mapTileBlocks[0]> mapTileBlock1{};
    std::array<std::uint8_t, cap::mapTileBlocks[1]> mapTileBlock2{};
    std::array<std::uint8_t, cap::mapTileBlocks[2]> mapTileBlock3{};
    std::array<std::uint8_t, cap::mapTileBlocks[3]> mapTileBlock4{};
    std::array<std::uint8_t, cap::mapTileBlocks[4]> mapTileBlock5{};
    std::vector<std::uint8_t> gbaTextBank; // sized at each GBA load

    // Decoded tables.
    std::array<std::int32_t, cap::aiScriptOffsets> monsterAIScriptOffsets{};
    std::array<std::int32_t, cap::monsters> monsterPictureNumbers{};
    std::array<std::int32_t, cap::prices> buyPrices{};
    std::array<std::int32_t, cap::prices> sellPrices{};
    // Eight entries per job; entry 7 holds the ABP total rather than an ability.
    std::array<std::array<JobAbility, 8>, cap::jobs> jobAbilityLists{};
    // Tile t of character c, job j, frame tile f is c * 1056 + j * 48 + f; 64 pixels 0-15 row by
    // row.
    std::array<std::array<std::uint8_t, 64>, cap::jobSpriteTiles> jobSpriteTiles{};
    std::array<MonsterGraphicsInfo, cap::monsterGraphicsInfo> monsterGraphicsInfo{};
    // Signed fields in the battle namespace layout; slot monster ids are read through field(k, 0).
    std::array<std::array<std::int32_t, cap::battleFields>, cap::battles> battleTable{};
    // map number, X, Y, type byte, content value
    std::array<std::array<std::int32_t, 5>, cap::treasures> treasureTable{};
    std::array<std::array<std::int32_t, 3>, cap::gbaBackgrounds> gbaBackgroundOffsets{};
    std::array<std::array<std::int32_t, cap::mapRecordFields>, cap::mapRecords> mapRecords{};
    std::array<std::int32_t, cap::mapTileBlockOffsets> mapTileBlockOffsets{};
};

} // namespace ts
