// The inner pages of the Encounters page: the world map with its encounter areas, the treasure
// chests (Monster-in-a-box), the dungeon groups and the event battles.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/canvas.h"
#include "rom/game_data.h"
#include "views/battle_view.h"
#include "views/memo.h"

namespace ts {

inline constexpr int kMapSide = 400;
inline constexpr int kMapAreas = 8; // areas per side
inline constexpr int kMapAreaSide = kMapSide / kMapAreas;
inline constexpr int kWorlds = 3;
inline constexpr int kZones = 4;

// "<dataDir>/Quorandel World<world + 1>.png" for rgWorld index world.
std::string WorldPicturePath(std::string_view dataDir, int world);

struct WorldMapImage {
    Canvas picture; // kMapSide x kMapSide
    // When the picture could not be read: which file is missing and the folder it is looked for
    // in, in plain words; else empty.
    std::string note;
};

// "World map picture missing: put Quorandel World<world + 1>.png in the data folder <dataDir>"
std::string MissingWorldPictureNote(std::string_view dataDir, int world);

// UpdateMapImage: the world's picture scaled into the square on white, with the 8 x 8 grid of
// black lines when asked. A picture that cannot be read leaves the square white.
WorldMapImage UpdateMapImage(std::string_view dataDir, int world, bool grid);

// iMapMouseDown at (x, y) of iMap: the area clicked (kept within 0-7) and the label texts.
struct MapArea {
    int x = 0, y = 0;
    std::string lMapX, lMapY;
};
MapArea iMapMouseDown(int x, int y);

// The monster group of area (areaX, areaY) in rgWorld index world and rgZone index zone, which
// the window puts into sbMobGroup (iMapMouseDown, rgZoneClick); nullopt outside the table.
std::optional<int> WorldEncounterGroup(const GameData& d, int world, int areaX, int areaY,
                                       int zone);

// TreasureChange for position p of sbTreasure.
struct TreasureView {
    Memo infoTr;
    bool boxEnabled = false; // sbMobBoxCommon and sbMobBoxUncommon enabled
    // {sbMobBoxCommon, sbMobBoxUncommon}; nullopt: they keep their captions and Tags.
    std::optional<std::array<BattleButton, 2>> box;
};
// An entry outside the treasure table gives an empty memo and disabled buttons.
TreasureView TreasureChange(const GameData& d, int p);

// DungeonMapChange for map m of sbEncMap (0-511); bMobDungeon's Tag is the monster group that
// its click puts into sbMobGroup. A map outside the table gives an empty memo and Tag -1.
struct DungeonView {
    Memo infoDu;
    BattleButton bMobDungeon;
};
DungeonView DungeonMapChange(const GameData& d, int m);

// MobEventChange for event e of sbEncEvent (0-95). An event outside the table gives an empty
// memo and buttons with Tag -1.
struct EventView {
    Memo infoEv;
    std::array<BattleButton, 2> buttons; // bMobEventCommon, bMobEventUncommon
};
EventView MobEventChange(const GameData& d, int e);

} // namespace ts
