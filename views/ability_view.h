// The Ability page: the ability list, the memo InfoAb and the check lists clbInnate and
// clbEquipment.
#pragma once

#include "rom/game_data.h"
#include "views/check_lists.h"
#include "views/lists.h"
#include "views/memo.h"

namespace ts {

// FilterAbilityClick ("ALL" is the only filter): all 167 abilities, sorted by name when asked.
ListEntries AbilityListEntries(const GameData& d, bool sorted);

// Fills InfoAb for ability index a (0-166; any other index leaves it empty).
void ShowAbilityInfo(const GameData& d, int a, Memo& infoAb);

// lbAbilityClick: the memo, and the ticks of the lists "clbInnate" and "clbEquipment".
CheckListPageView AbilityView(const GameData& d, int a);

} // namespace ts
