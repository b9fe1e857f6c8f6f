/*
 * Helpers the browsing pages share for layout and clearing. The advanced panel is found again by
 * its object name kAdvancedPanel and value labels by a dynamic property that AddValueRow sets, so
 * ClearRecordView can reset a page only by walking its children. The advanced panels' visibility
 * and the advanced button's caption and state follow signals from context.events.
 */
#include "app/pages/page_parts.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>

#include "app/main_window.h"
#include "app/widgets/filter_list.h"

namespace ts::app {

namespace {
// ClearRecordView resets only labels carrying this property, so caption labels keep their text.
constexpr const char* kValueLabel = "valueLabel"; // a label AddValueRow made
} // namespace

QWidget* MakeAdvancedPanel(QWidget* page, AppContext& context) {
    auto* panel = new QWidget(page);
    panel->setObjectName(kAdvancedPanel);
    // The connection's context is the panel, so it ends when the panel is destroyed.
    QObject::connect(&context.events, &AppEvents::advancedShown, panel, &QWidget::setVisible);
    return panel;
}

void FollowAdvancedClicks(QAbstractButton* button, AppContext& context) {
    // The caption reads "<" while the view is wide and ">" otherwise, and the down state follows
    // the same flag.
    QObject::connect(&context.events, &AppEvents::advancedToggled, button, [button](bool wide) {
        button->setText(wide ? "<" : ">");
        button->setChecked(wide);
    });
}

void LayOutBrowsePage(QWidget* page, QWidget* list, QPlainTextEdit* memo, QWidget* advanced) {
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    // The design's 200 pixels, or what the rows of filter buttons need.
    list->setFixedWidth(std::max(200, list->minimumSizeHint().width()));
    memo->setMinimumWidth(300);
    layout->addWidget(list);
    layout->addWidget(memo, 1);
    // A filter that leaves no entries leaves no record on show either.
    if (auto* entries = qobject_cast<FilterList*>(list))
        QObject::connect(entries, &FilterList::emptied, page, [page] { ClearRecordView(page); });
    if (advanced) layout->addWidget(advanced);
}

void AddValueRow(QGridLayout* grid, const QString& caption,
                 std::initializer_list<const char*> names) {
    // Each call appends a row below those already in the grid.
    const int row = grid->rowCount();
    grid->setVerticalSpacing(2); // rows of values close together, so the pages fit a laptop screen
    grid->addWidget(new QLabel(caption), row, 0);
    int column = 1;
    for (const char* name : names) {
        auto* label = new QLabel("...");
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setProperty(kValueLabel, true);
        // Value labels take columns 1, 2 and so on; three names fill columns 1 to 3 after the
        // caption in column 0.
        grid->addWidget(label, row, column++);
    }
}

void ClearRecordView(QWidget* page) {
    // Every QPlainTextEdit below the page is cleared, not just the main memo.
    for (auto* memo : page->findChildren<QPlainTextEdit*>()) memo->clear();
    for (auto* label : page->findChildren<QLabel*>())
        if (label->property(kValueLabel).toBool()) label->setText("...");
    // Only check boxes inside advanced panels are cleared; other boxes on the page keep their
    // state.
    for (auto* panel : page->findChildren<QWidget*>(kAdvancedPanel))
        for (auto* box : panel->findChildren<QCheckBox*>()) box->setChecked(false);
}

} // namespace ts::app
