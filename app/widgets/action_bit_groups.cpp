/*
 * Builds the target and attack type groups through MakeBitGroup; captions run from bit 7 down to
 * bit 0, so the first caption names the box worth 128.
 */
#include "app/widgets/action_bit_groups.h"

#include "app/widgets/bit_group.h"

namespace ts::app {

QGroupBox* MakeTargetGroup(const QString& objectName, const QString& title, const QString& prefix,
                           QWidget* parent) {
    // The boxes for bits 1 and 0 are still made, with empty captions.
    return MakeBitGroup(objectName, title, prefix,
                        {"Multi-target (Opt)", "Hits all targets", "Target selectable",
                         "Side Selectable", "Target enemy (default)", "Roulette", "", ""},
                        parent);
}

QGroupBox* MakeAttackTypeGroup(const QString& objectName, const QString& prefix, QWidget* parent) {
    return MakeBitGroup(objectName, "Attack type: ", prefix,
                        {"Physical", "Aerial", "Song", "Summon", "Time", "Black", "White", "Blue"},
                        parent);
}

} // namespace ts::app
