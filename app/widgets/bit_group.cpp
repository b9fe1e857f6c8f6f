/*
 * Builds group boxes of eight display-only check boxes, each tagged with its bit value in a
 * property. CheckGroupBits ticks them from a byte by testing each tag against it.
 */
#include "app/widgets/bit_group.h"

#include <QVBoxLayout>

namespace ts::app {

void MakeDisplayOnly(QCheckBox* box) {
    // Mouse events pass through the box and it takes no focus, so neither a click nor the keyboard
    // can change its tick.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
}

QGroupBox* MakeBitGroup(const QString& objectName, const QString& title, const QString& prefix,
                        const std::array<const char*, 8>& captions, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(objectName);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(0);
    layout->setContentsMargins(6, 2, 6, 2);
    for (int k = 0; k < 8; ++k) {
        // k runs from top to bottom, so k = 0 is bit 7 (value 128) and k = 7 is bit 0 (value 1);
        // with prefix "t" the boxes are named t7 down to t0.
        const int bit = 7 - k;
        auto* box = new QCheckBox(QString::fromUtf8(captions[k]), group);
        box->setObjectName(prefix + QString::number(bit));
        box->setProperty(kBitProperty, 1 << bit);
        MakeDisplayOnly(box);
        layout->addWidget(box);
    }
    return group;
}

void CheckGroupBits(int byte, QGroupBox* group) {
    // Only direct children are tested; a byte of 5 ticks the boxes tagged 4 and 1.
    for (auto* box : group->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
        box->setChecked((box->property(kBitProperty).toInt() & byte) != 0);
}

} // namespace ts::app
