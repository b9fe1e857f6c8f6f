// Group boxes of bit check boxes and CheckGroupBits.
#pragma once

#include <array>

#include <QCheckBox>
#include <QGroupBox>

namespace ts::app {

inline constexpr const char* kBitProperty = "tag"; // the bit value a check box stands for

// A group box of eight check boxes <prefix>7 (bit value 128, top) down to <prefix>0 (1);
// captions[k] is the caption of the box for bit 7 - k. The boxes show bits only.
QGroupBox* MakeBitGroup(const QString& objectName, const QString& title, const QString& prefix,
                        const std::array<const char*, 8>& captions, QWidget* parent);

// Ticks each check box directly inside the group whose bit value shares a bit with byte.
void CheckGroupBits(int byte, QGroupBox* group);

// A check box that shows a state but does not take clicks.
void MakeDisplayOnly(QCheckBox* box);

} // namespace ts::app
