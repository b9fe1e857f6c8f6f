// The Encounters page: the battle memo InfoE, the formation picture iBattle, the battle music
// and the " Monster Groups " box.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/canvas.h"
#include "rom/game_data.h"
#include "views/memo.h"

namespace ts {

inline constexpr int kBattlePictureWidth = 480;
inline constexpr int kBattlePictureHeight = 320;
inline constexpr int kEmptySlot = 255;

// Music files in "<dataDir>/Music/", by music number 0-7; an empty name has no file.
inline constexpr std::array<std::string_view, 8> kBattleMusicFiles = {
    "107 - The Battle.mp3",
    "119 - The Fierce Battle.mp3",
    "217 - The Last Battle.mp3",
    "203 - Death Battle in the Big Bridge.mp3",
    "",
    "216 - The Decisive Battle.mp3",
    "205 - Mog's Theme.mp3",
    ""};

// A battle button of this page or the map pages: its caption and its Tag (-1: none).
struct BattleButton {
    std::string caption;
    int tag = -1;
    bool operator==(const BattleButton&) const = default;
};

// "%3d ($%.2x)" of n twice.
std::string NumberCaption(int n);
// The button showing battle or group number n.
BattleButton NumberButton(int n);

// Number of battles that can be shown: the battle count within the table.
int ShownBattleCount(const GameData& d);
// The monster list index of a slot's monster id: the id up to 511, else id - 231.
int MonsterListIndex(int id);

// Front mark per slot: set for a filled slot whose X is at least the largest X minus 4.
std::array<bool, 8> FrontRowFlags(const GameData& d, int battle);

// Fills InfoE for battle b; false (memo untouched) for a battle outside the list.
bool ShowBattleInfo(const GameData& d, int b, Memo& infoE);

// The picture of a slot whose monster picture file is missing: the sprite decoded from the
// image, RGBA with unpainted pixels transparent; nullopt draws nothing.
using SlotPicture = std::function<std::optional<Canvas>(int monsterIndex)>;

// A SlotPicture that paints the monster sprite from the image's own tiles (zoom 2), in buffers
// of its own; decoder messages are dropped. d must outlive it.
SlotPicture SpriteFromImage(const GameData& d, bool isGba);

// Divides every alpha value by 4.
void DimPicture(Canvas& picture);
// Draws src at (x, y) over dst, blended by src's alpha, clipped to dst.
void BlendPicture(Canvas& dst, const Canvas& src, int x, int y);

// The formation picture of battle b: a white area in a black frame, then each filled slot's
// picture file "<dataDir>/Images/mon<n>_0.png" at (16 X, 16 Y), dimmed when hidden. A slot
// whose file cannot be read takes missingSlot's picture instead. A battle outside the list
// gives the empty frame.
Canvas ComposeBattlePicture(const GameData& d, int b, std::string_view dataDir,
                            const SlotPicture& missingSlot = {});

// The music number of battle b (bits 3-5 of the music control byte); -1 outside the list.
int BattleMusicNumber(const GameData& d, int b);
// "<dataDir>/Music/<file>" of music number n; empty when n has no file.
std::string BattleMusicPath(std::string_view dataDir, int n);
// bBattleMusicPlayClick: the file to play for battle b, only when it exists as a file; nullopt
// means nothing is played and nothing is reported.
std::optional<std::string> BattleMusicFile(const GameData& d, int b, std::string_view dataDir);

// bEncounterClick: the battle that a button with this Tag selects; nullopt (list without a
// selection, page as it was) for -1 or a number outside the list.
std::optional<int> bEncounterClick(const GameData& d, int tag);

// sbMobGroupChange for position p.
struct MonsterGroupView {
    std::string lMobGroup;
    std::array<BattleButton, 4> bEncounter; // bEncounter1 .. bEncounter4
};
// nullopt for a group outside the table: the box keeps what it shows.
std::optional<MonsterGroupView> sbMobGroupChange(const GameData& d, int p);

} // namespace ts
