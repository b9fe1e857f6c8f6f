/*
 * Builds the Encounters page's view data from GameData and the data folder: the world map picture
 * scaled onto a white square with an optional grid, the area under a click, the encounter group of
 * an area and zone, and the memo and button contents for treasures, dungeon maps and event
 * battles. Each function stands alone and returns a fresh view struct, so no state is shared
 * between calls. An index outside its table returns the default-constructed view.
 */
#include "views/world_view.h"

#include <algorithm>
#include <cstdint>

#include "describe/battle_text.h"
#include "gfx/png_io.h"
#include "rom/format.h"
#include "rom/loaders.h"
#include "views/field_values.h"

namespace ts {
namespace {

constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kBlack = 0xFF000000;

// A map index outside cap::mapNames gives an empty name rather than reading past the list.
std::string MapName(const GameData& d, int m) {
    return m >= 0 && m < cap::mapNames ? d.mapNames[m] : std::string();
}

// Nearest-neighbour scaling of src into a side x side canvas.
Canvas Scaled(const Canvas& src, int side) {
    Canvas out(side, side);
    // An empty source returns the new canvas untouched, so at() is never called on a picture
    // without pixels.
    if (src.width() == 0 || src.height() == 0) return out;
    auto pixels = out.pixels();
    for (int y = 0; y < side; ++y) {
        // The 64-bit product keeps y times height from overflowing; with side 400 and a source 800
        // high, y 399 samples row 399*800/400 = 798.
        const int sy = static_cast<int>(std::int64_t{y} * src.height() / side);
        for (int x = 0; x < side; ++x) {
            const int sx = static_cast<int>(std::int64_t{x} * src.width() / side);
            pixels[static_cast<std::size_t>(y) * side + x] = src.at(sx, sy);
        }
    }
    return out;
}

} // namespace

std::string WorldPicturePath(std::string_view dataDir, int world) {
    std::string path(dataDir);
    // A slash is added only to a non-empty folder without one; an empty folder gives the bare file
    // name, e.g. "Quorandel World1.png" for world 0.
    if (!path.empty() && path.back() != '/') path += '/';
    return path + Format("Quorandel World%d.png", {world + 1});
}

std::string MissingWorldPictureNote(std::string_view dataDir, int world) {
    return Format("World map picture missing: put Quorandel World%d.png in the data folder %s",
                  {world + 1, dataDir.empty() ? std::string(".") : std::string(dataDir)});
}

WorldMapImage UpdateMapImage(std::string_view dataDir, int world, bool grid) {
    // The square starts white so that it stays white when ReadPng fails.
    WorldMapImage out{Canvas(kMapSide, kMapSide, kWhite), {}};
    const std::string path = WorldPicturePath(dataDir, world);
    if (const auto picture = ReadPng(path))
        BlendPicture(out.picture, Scaled(*picture, kMapSide), 0, 0);
    else
        out.note = MissingWorldPictureNote(dataDir, world);
    if (grid) {
        for (int i = 1; i < kMapAreas; ++i) {
            // Only the inner lines are drawn: i runs 1 to 7, giving at = 50, 100 ... 350 for a 400
            // side.
            const int at = i * kMapSide / kMapAreas;
            out.picture.fillRect(at, 0, 1, kMapSide, kBlack);
            out.picture.fillRect(0, at, kMapSide, 1, kBlack);
        }
    }
    return out;
}

MapArea iMapMouseDown(int x, int y) {
    MapArea a;
    // With 50-pixel areas, x 399 gives 7; x 400 would give 8 and is clamped back to 7.
    a.x = std::clamp(x / kMapAreaSide, 0, kMapAreas - 1);
    a.y = std::clamp(y / kMapAreaSide, 0, kMapAreas - 1);
    a.lMapX = Format("X = %d", {a.x});
    a.lMapY = Format("Y = %d", {a.y});
    return a;
}

std::optional<int> WorldEncounterGroup(const GameData& d, int world, int areaX, int areaY,
                                       int zone) {
    const bool inside = world >= 0 && world < kWorlds && areaX >= 0 && areaX < kMapAreas &&
                        areaY >= 0 && areaY < kMapAreas && zone >= 0 && zone < kZones;
    if (!inside) return std::nullopt;
    // Each world holds 256 entries, 32 per area row and 4 zones per area; world 1, areaY 2, areaX
    // 3, zone 1 gives 256 + 64 + 12 + 1 = 333.
    return d
        .worldEncounterTable[static_cast<std::size_t>(world * 256 + areaY * 32 + areaX * 4 + zone)];
}

TreasureView TreasureChange(const GameData& d, int p) {
    TreasureView v;
    if (p < 0 || p >= cap::treasures) return v;
    const auto& t = d.treasureTable[static_cast<std::size_t>(p)];
    const int map = t[0], x = t[1], y = t[2], type = t[3], value = t[4];
    auto& m = v.infoTr;
    m.AddLine(Format("Treasure:   %d (%.2x)", {p, p}));
    m.AddLine("");
    m.AddLine(Format("Map ID:     %d (%.2x)", {map, map}));
    m.AddLine(Format("Map Name:   %s", {MapName(d, map)}));
    m.AddLine("");
    m.AddLine(Format("X, Y:       %d, %d", {x, y}));
    m.AddLine(Format("            (%.2x, %.2x)", {x, y}));
    m.AddLine("");
    m.AddLine(Format("Contain:    %s", {TreasureText(d, type, value)}));
    // The type byte's place in the treasure record.
    constexpr int kTypeAt = 4;
    const std::uint8_t typeByte[] = {static_cast<std::uint8_t>(type)};
    // Only contents 5 and 7 enable the box buttons; any other kind returns without the Battle ID
    // line.
    const auto kind = TreasureField<"contents">(typeByte, kTypeAt);
    v.boxEnabled = kind == 5 || kind == 7;
    if (!v.boxEnabled) return v;
    const int box = static_cast<int>(TreasureField<"type_parameter">(typeByte, kTypeAt));
    m.AddLine(Format("Battle ID:  %d (%.2x)", {box, box}));
    v.box.emplace(); // a box outside the table: buttons without caption or battle
    // A box number outside monsterInABoxTable keeps the default buttons placed just above.
    if (box < cap::monsterInABox)
        for (int k = 0; k < 2; ++k) (*v.box)[k] = NumberButton(d.monsterInABoxTable[box][k]);
    return v;
}

DungeonView DungeonMapChange(const GameData& d, int m) {
    DungeonView v;
    if (m < 0 || m >= cap::dungeonEncounters) return v;
    // The group byte is both printed and used as bMobDungeon's button number.
    const int group = d.dungeonEncounterTable[static_cast<std::size_t>(m)];
    v.infoDu.AddLine(Format("Map ID:     %d (%.2x)", {m, m}));
    v.infoDu.AddLine(Format("Map Name:   %s", {MapName(d, m)}));
    v.infoDu.AddLine("");
    v.infoDu.AddLine(Format("Battle ID:  %d (%.2x)", {group, group}));
    v.bMobDungeon = NumberButton(group);
    return v;
}

EventView MobEventChange(const GameData& d, int e) {
    EventView v;
    if (e < 0 || e >= cap::eventBattles) return v;
    v.infoEv.AddLine(Format("Event ID:   %d (%.2x)", {e, e}));
    v.infoEv.AddLine("");
    v.infoEv.AddLine(Format("Battle ID:  %d (%.2x)", {e, e}));
    // Each event has two entries, the common and the uncommon battle, in that order.
    for (int k = 0; k < 2; ++k)
        v.buttons[k] = NumberButton(d.eventBattleTable[static_cast<std::size_t>(e)][k]);
    return v;
}

} // namespace ts
