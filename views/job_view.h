// The Jobs page: the job list, the memo InfoJ, the stat, ability and command fields and the
// check lists clbInnateJ and clbEquipmentJ. The job sprite (ShowJobPalette, PaintJobSprite)
// is redrawn by the window after the view is applied.
#pragma once

#include <string>

#include "rom/game_data.h"
#include "views/check_lists.h"
#include "views/lists.h"
#include "views/memo.h"

namespace ts {

// FilterJobClick ("ALL" is the only filter): all 26 jobs, sorted by name when asked.
ListEntries JobListEntries(const GameData& d, bool sorted);

// The name of an ability number taken from the image; "???" outside the ability names.
std::string AbilityNameOf(const GameData& d, int ability);

// Fills InfoJ for job index j (0-25; any other index leaves it empty).
void ShowJobInfo(const GameData& d, int j, Memo& infoJ);

// lbJobClick: the memo, eJobStr/eJobAgi/eJobSta/eJobMag, lJobAb1-7 with eJobAb1-7,
// lJobCmd1-4 with eJobCmd1-4, and the ticks of the lists "clbInnateJ" and "clbEquipmentJ".
CheckListPageView JobView(const GameData& d, int j);

} // namespace ts
