// The synthetic images, each loaded once per process, and fuzzed bytes written into the tables of
// a copy of their data. A table patch is 1 byte table, 3 bytes offset (modulo the table's size),
// 1 byte length and that many bytes; a name table takes the bytes as one name.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "rom/game_data.h"
#include "rom/image_file.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

// One synthetic image: its bytes, its platform, its copier header size and the data loaded from
// them, which the fuzz targets turn into readers and comparison sides.
struct LoadedImage {
    std::vector<std::uint8_t> bytes;
    bool gba = false;
    int header = 0;
    // Allocated on construction, so every LoadedImage has a GameData to load into and to copy
    // from.
    std::unique_ptr<ts::GameData> data = std::make_unique<ts::GameData>();
};

inline LoadedImage LoadImage(std::vector<std::uint8_t> bytes, bool gba) {
    LoadedImage image;
    image.bytes = std::move(bytes);
    image.gba = gba;
    // SNES images may carry a copier header, whose size SnesHeaderSize takes from the image
    // length; GBA images never have one, so their header is 0.
    image.header = gba ? 0 : ts::SnesHeaderSize(image.bytes.size());
    // The reader views image.bytes after they were moved in, so it must be made after the move.
    const ts::SpanImage reader(image.bytes);
    gba ? ts::LoadGBAROM(reader, *image.data) : ts::LoadSNESROM(reader, *image.data);
    return image;
}

// 0: SNES, 1: SNES with a copier header, 2: GBA.
inline const LoadedImage& BaseImage(int which) {
    // Built and loaded on the first call only, then shared by every later run; callers copy the
    // data before changing it, as PatchedData does.
    static const std::array<LoadedImage, 3> images = {
        LoadImage(ts::fixtures::BuildSnesImage(false), false),
        LoadImage(ts::fixtures::BuildSnesImage(true), false),
        LoadImage(ts::fixtures::BuildGbaImage(), true)};
    // Out-of-range choices clamp to the nearest image: -1 gives plain SNES, 7 gives GBA.
    return images[static_cast<std::size_t>(std::clamp(which, 0, 2))];
}

// Writes bytes into one table of d from element or byte at on.
using TablePatch = void (*)(ts::GameData& d, std::size_t at, Bytes bytes);

// Writes as many bytes as fit from at, taken modulo the table size, up to the table's end; extra
// bytes are dropped and an empty table takes nothing. Example: a 10-byte table, at 23 and 5 bytes
// writes bytes 3 to 7.
inline void WriteBytes(std::span<std::uint8_t> table, std::size_t at, Bytes bytes) {
    if (table.empty()) return;
    const std::size_t from = at % table.size();
    std::copy_n(bytes.begin(), std::min(bytes.size(), table.size() - from), table.begin() + from);
}

// Treats the whole member as raw bytes, so at is a byte offset into it, not an element index.
template <auto Member> void PatchTable(ts::GameData& d, std::size_t at, Bytes bytes) {
    auto& table = d.*Member;
    // Only trivially copyable members may be overwritten byte by byte; a member holding strings or
    // vectors fails to compile here.
    static_assert(std::is_trivially_copyable_v<std::remove_reference_t<decltype(table)>>);
    WriteBytes({reinterpret_cast<std::uint8_t*>(&table), sizeof table}, at, bytes);
}

// Replaces one whole name, picked by at modulo the count, with the bytes as text; an empty patch
// gives an empty name. The member must hold at least one name, since at is taken modulo its size.
template <auto Member> void PatchName(ts::GameData& d, std::size_t at, Bytes bytes) {
    auto& names = d.*Member;
    names[at % names.size()].assign(bytes.begin(), bytes.end());
}

using G = ts::GameData;
// A patch's table byte picks an entry modulo the entry count, so every byte value reaches some
// entry; adding or reordering entries changes what a stored input does.
inline constexpr TablePatch kTablePatches[] = {
    PatchTable<&G::monsterCount>,
    PatchTable<&G::battleCount>,
    PatchTable<&G::monsterGroupCount>,
    PatchTable<&G::treasureLastIndex>,
    PatchName<&G::itemNames>,
    PatchName<&G::propertyTexts>,
    PatchName<&G::actionNames>,
    PatchName<&G::specialAttackNames>,
    PatchName<&G::battleMessages>,
    PatchName<&G::abilityNames>,
    PatchName<&G::jobNames>,
    PatchName<&G::mapNames>,
    [](G& d, std::size_t at, Bytes bytes) {
        // Monster list names are strings, so they get the name treatment here, with at picking the
        // entry.
        d.monsterList[at % d.monsterList.size()].name.assign(bytes.begin(), bytes.end());
    },
    [](G& d, std::size_t at, Bytes bytes) {
        // at picks the entry; the first bytes overwrite its id and the bytes after the first four
        // overwrite nameTextId, each cut to its field's size.
        auto& m = d.monsterList[at % d.monsterList.size()];
        WriteBytes({reinterpret_cast<std::uint8_t*>(&m.id), sizeof m.id}, 0, bytes);
        WriteBytes({reinterpret_cast<std::uint8_t*>(&m.nameTextId), sizeof m.nameTextId}, 0,
                   bytes.subspan(std::min<std::size_t>(bytes.size(), 4)));
    },
    PatchTable<&G::weaponTable>,
    PatchTable<&G::armourTable>,
    PatchTable<&G::elementalDefenceSets>,
    PatchTable<&G::statusDefenceSets>,
    PatchTable<&G::monsterTable>,
    PatchTable<&G::monsterSpecialTable>,
    PatchTable<&G::monsterReleaseTable>,
    PatchTable<&G::monsterControlTable>,
    PatchTable<&G::monsterItemTable>,
    PatchTable<&G::monsterAIScriptBank>,
    PatchTable<&G::actionTable>,
    PatchTable<&G::abilityStatBonusTable>,
    PatchTable<&G::abilityActionTable>,
    PatchTable<&G::abilityDelayTable>,
    PatchTable<&G::abilityInnateTable>,
    PatchTable<&G::abilityEquipmentTable>,
    PatchTable<&G::jobStatTable>,
    PatchTable<&G::jobInnateTable>,
    PatchTable<&G::jobEquipmentTable>,
    PatchTable<&G::jobCommandTable>,
    PatchTable<&G::jobAbilityCounts>,
    PatchTable<&G::consumableItemTable>,
    PatchTable<&G::monsterPalettes>,
    PatchTable<&G::monsterSmallShapes>,
    PatchTable<&G::monsterLargeShapes>,
    PatchTable<&G::monsterGraphicsData>,
    PatchTable<&G::monsterGroupTable>,
    PatchTable<&G::worldEncounterTable>,
    PatchTable<&G::monsterInABoxTable>,
    PatchTable<&G::dungeonEncounterTable>,
    PatchTable<&G::eventBattleTable>,
    PatchTable<&G::jobSpriteData>,
    PatchTable<&G::gbaBackgroundBank>,
    PatchTable<&G::mapTileBlock1>,
    PatchTable<&G::mapTileBlock2>,
    PatchTable<&G::mapTileBlock3>,
    PatchTable<&G::mapTileBlock4>,
    PatchTable<&G::mapTileBlock5>,
    [](G& d, std::size_t at, Bytes bytes) { WriteBytes(d.gbaTextBank, at, bytes); },
    PatchTable<&G::monsterAIScriptOffsets>,
    PatchTable<&G::monsterPictureNumbers>,
    PatchTable<&G::buyPrices>,
    PatchTable<&G::sellPrices>,
    PatchTable<&G::jobAbilityLists>,
    PatchTable<&G::jobSpriteTiles>,
    PatchTable<&G::monsterGraphicsInfo>,
    PatchTable<&G::battleTable>,
    PatchTable<&G::treasureTable>,
    PatchTable<&G::gbaBackgroundOffsets>,
    PatchTable<&G::mapRecords>,
    PatchTable<&G::mapTileBlockOffsets>,
};

// Applies the table patches in bytes to d.
inline void PatchTables(ts::GameData& d, Bytes bytes) {
    // Each patch needs its 5-byte head; a shorter remainder at the end is ignored.
    for (std::size_t i = 0; i + 5 <= bytes.size();) {
        const TablePatch patch = kTablePatches[bytes[i] % std::size(kTablePatches)];
        // The offset is three little-endian bytes, up to 0xFFFFFF; each patch function reduces it
        // to its table.
        const std::size_t at = bytes[i + 1] | bytes[i + 2] << 8 | bytes[i + 3] << 16;
        // A length past the end of input is cut to what remains. Example: a head with length 200
        // and 3 bytes left writes 3 bytes, and the loop then ends.
        const std::size_t length = std::min<std::size_t>(bytes[i + 4], bytes.size() - i - 5);
        patch(d, at, bytes.subspan(i + 5, length));
        i += 5 + length;
    }
}

// A copy of the base image's data with the patches, in one instance per process (GameData is
// too large for the stack).
inline const ts::GameData& PatchedData(const LoadedImage& base, Bytes patches) {
    // One shared buffer, overwritten from the base on every call, so a returned reference holds
    // only until the next call.
    static const auto work = std::make_unique<ts::GameData>();
    *work = *base.data;
    // Patches apply in input order, so a later patch over the same bytes wins.
    PatchTables(*work, patches);
    return *work;
}

} // namespace fuzz
