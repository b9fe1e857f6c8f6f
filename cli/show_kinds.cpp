/*
 * Builds the table that show uses. For each record kind it holds a name, a function giving how
 * many indices are valid for the loaded data, and a function that renders one record as lines.
 * Most renderers fill a fresh Memo through the matching view and return its lines. Treasure,
 * dungeon and event instead return the info memo of the change object their view builds.
 */
#include "cli/show_kinds.h"

#include <algorithm>

#include "views/ability_view.h"
#include "views/action_view.h"
#include "views/armour_view.h"
#include "views/battle_view.h"
#include "views/item_view.h"
#include "views/job_view.h"
#include "views/monster_ai.h"
#include "views/monster_view.h"
#include "views/weapon_view.h"
#include "views/world_view.h"

namespace ts::cli {

// Built anew on each call, in this order. The lambdas capture nothing, so they convert to the
// plain function pointers ShowKind holds.
std::vector<ShowKind> ShowKinds() {
    return {
        {"ai",
         [](const GameData& d) { return std::clamp(d.monsterCount + 1, 0, cap::monsterList); },
         [](const GameData& d, int index, const ShowOptions& o) {
             Memo memo;
             // Width defaults to 76 here and 80 for monster. The hex, dec and detailed flags pass
             // through; isGba does not.
             ShowMonsterAI(d, index, {o.hex, o.dec, o.detailed, o.width.value_or(76)}, memo);
             return memo.Lines();
         }},
        {"weapon", [](const GameData&) { return 128; },
         [](const GameData& d, int index, const ShowOptions&) {
             Memo memo;
             ShowWeaponInfo(d, index, memo);
             return memo.Lines();
         }},
        {"armour", [](const GameData&) { return 96; },
         [](const GameData& d, int index, const ShowOptions&) {
             Memo memo;
             ShowArmorInfo(d, index, memo);
             return memo.Lines();
         }},
        {"monster",
         [](const GameData& d) { return std::clamp(d.monsterCount + 1, 0, cap::monsterList); },
         [](const GameData& d, int index, const ShowOptions& o) {
             Memo memo;
             // Only monster receives isGba, set from the loaded image.
             ShowMonsterInfo(d, index, {o.hex, o.dec, o.width.value_or(80), o.isGba}, memo);
             return memo.Lines();
         }},
        {"action", [](const GameData&) { return cap::actions; },
         [](const GameData& d, int index, const ShowOptions&) {
             Memo memo;
             ShowMagicInfo(d, index, memo);
             return memo.Lines();
         }},
        {"ability", [](const GameData&) { return cap::abilities; },
         [](const GameData& d, int index, const ShowOptions&) {
             Memo memo;
             ShowAbilityInfo(d, index, memo);
             return memo.Lines();
         }},
        {"job", [](const GameData&) { return cap::jobs; },
         [](const GameData& d, int index, const ShowOptions&) {
             Memo memo;
             ShowJobInfo(d, index, memo);
             return memo.Lines();
         }},
        {"item", [](const GameData&) { return 36; },
         [](const GameData& d, int index, const ShowOptions&) {
             Memo memo;
             ShowItemInfo(d, index, memo);
             return memo.Lines();
         }},
        {"battle", ShownBattleCount,
         [](const GameData& d, int index, const ShowOptions&) {
             Memo memo;
             ShowBattleInfo(d, index, memo);
             return memo.Lines();
         }},
        {"treasure",
         [](const GameData& d) { return std::clamp(d.treasureLastIndex + 1, 0, cap::treasures); },
         [](const GameData& d, int index, const ShowOptions&) {
             return TreasureChange(d, index).infoTr.Lines();
         }},
        {"dungeon", [](const GameData&) { return cap::dungeonEncounters; },
         [](const GameData& d, int index, const ShowOptions&) {
             return DungeonMapChange(d, index).infoDu.Lines();
         }},
        {"event", [](const GameData&) { return cap::eventBattles; },
         [](const GameData& d, int index, const ShowOptions&) {
             return MobEventChange(d, index).infoEv.Lines();
         }},
    };
}

} // namespace ts::cli
