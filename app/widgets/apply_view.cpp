/*
 * Copies a page view onto the widgets of a page, found by object name anywhere under the page.
 * MissingNames lists the view names that no widget has, so a caller can check a page against its
 * view.
 */
#include "app/widgets/apply_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "app/widgets/bit_group.h"

namespace ts::app {

void ApplyPageView(QWidget* page, const PageView& view) {
    // Each state field is applied only when set, so a view can change one property and leave the
    // rest. Text goes to the first matching kind: label, then line edit, then button.
    for (const auto& [name, state] : view.widgets) {
        auto* w = page->findChild<QWidget*>(QString::fromStdString(name));
        Q_ASSERT_X(w, "ApplyPageView", name.c_str());
        // Q_ASSERT_X is compiled out of release builds, so this check is what skips an unknown
        // name there.
        if (!w) continue;
        if (state.text) {
            const auto text = QString::fromStdString(*state.text);
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setText(text);
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setText(text);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                button->setText(text);
        }
        if (state.checked)
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                button->setChecked(*state.checked);
        if (state.bits)
            if (auto* group = qobject_cast<QGroupBox*>(w)) CheckGroupBits(*state.bits, group);
        // Visibility is applied last, after the text, tick and bits.
        if (state.visible) w->setVisible(*state.visible);
    }
}

QStringList MissingNames(const QWidget* page, const PageView& view) {
    QStringList missing;
    for (const auto& entry : view.widgets) {
        const auto name = QString::fromStdString(entry.first);
        // Uses the same recursive findChild lookup as ApplyPageView, so every name listed here is
        // one ApplyPageView would skip.
        if (!page->findChild<QWidget*>(name)) missing << name;
    }
    return missing;
}

} // namespace ts::app
