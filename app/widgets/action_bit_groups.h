// The target and attack type bit groups that actions and consumable items share.
#pragma once

#include <QGroupBox>

namespace ts::app {

// Eight boxes <prefix>7..<prefix>0 for the target byte.
QGroupBox* MakeTargetGroup(const QString& objectName, const QString& title, const QString& prefix,
                           QWidget* parent);
// Eight boxes <prefix>7..<prefix>0 for the attack type byte, titled "Attack type: ".
QGroupBox* MakeAttackTypeGroup(const QString& objectName, const QString& prefix, QWidget* parent);

} // namespace ts::app
