// The Monsters page: the record memo InfoM and what a click on a monster shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gfx/tiles.h"
#include "rom/game_data.h"
#include "views/memo.h"
#include "views/monster_ai.h"
#include "views/sprite_view.h"

namespace ts {

struct MonsterInfoOptions {
    bool hex = false;   // bShowHexInfo down
    bool dec = false;   // bShowDecInfo down
    int width = 80;     // MobInfoWidth
    bool isGba = false; // a GBA image has no control table: the Manip lines name no actions
};

// "Data (hex):" or "Data (dec):" and the 32 record bytes, unwrapped.
std::string MonsterDumpText(const GameData& d, int m, bool hex);

// Fills InfoM for monster index m; a monster outside the tables leaves it empty.
void ShowMonsterInfo(const GameData& d, int m, const MonsterInfoOptions& options, Memo& infoM);

// Characters per line of a memo: (pixels - margin) / (letter width - 1), integer division. A
// letter width of 2 or less counts as 2 and a negative result as 0.
int MemoWidthInChars(int pixels, int margin, int letterWidth);

// The monster graphics record monster m is drawn from: its id on GBA, m itself on SNES; -1 for a
// monster outside the tables.
int MonsterGraphicsIndex(const GameData& d, int m, bool isGba);

// "<dataDir>/Images/mon<number>_0.png"
std::string MonsterPicturePath(std::string_view dataDir, int pictureNumber);

struct MonsterPageOptions {
    MonsterInfoOptions info;
    AIViewOptions ai;
    SpriteDrawOptions sprite;
    bool isGba = false;  // which loader ran last
    std::string dataDir; // the folder of the executable or TABLESCOPE_DATA_DIR
};

struct MonsterSelection {
    Memo infoM;
    Memo infoAI;
    MonsterSpriteResult sprite; // painted at (kMonsterSpriteX, kMonsterSpriteY) on pMobImage
    std::string picturePath;    // empty for a monster outside the tables
    bool pictureExists = false; // load picturePath into Image only when true
};

// Everything a click on monster m of lbMob shows. The buffers and the palette rows are the
// process-wide ones: the sprite view leaves its tiles and colours there.
MonsterSelection SelectMonster(const GameData& d, int m, const MonsterPageOptions& options,
                               PictureBuffers& buffers, SpritePaletteRows& rows);

} // namespace ts
