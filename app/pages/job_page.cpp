/*
 * Runs the Job page: a filter list, the job memo, and an advanced panel split into two tabs. The
 * "Job" tab holds stat bonus edits, named command and ability rows, and innate and equipment check
 * lists. The "Sprite" tab holds a JobSpriteWidget. An image load or a filter request rebuilds the
 * list. Choosing a job fills the memo, the value widgets and the check lists from one JobView,
 * then points the sprite widget at the same index. The sprite widget is created in BuildAdvanced,
 * so BuildAdvanced must run before any job is chosen.
 */
#include "app/pages/job_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/pages/page_parts.h"
#include "app/widgets/apply_view.h"
#include "app/widgets/check_list_box.h"
#include "app/widgets/memo_view.h"
#include "views/job_view.h"

namespace ts::app {

namespace {

// Makes a read-only edit, 90 pixels wide, in the memo font, so values line up with the memo text.
QLineEdit* ValueEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFont(MemoFont());
    edit->setFixedWidth(90);
    return edit;
}

// Makes a label whose object name differs from its shown text.
QLabel* NameLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A group box of rows: a caption or name label, then a value edit.
QGroupBox* StatGroup(QWidget* parent) {
    auto* group = new QGroupBox(" Stat Bonus: ", parent);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    // Each pair is a shown caption and the object name of its value edit; rows follow this order.
    const std::pair<const char*, const char*> rows[] = {{"Strength", "eJobStr"},
                                                        {"Agility", "eJobAgi"},
                                                        {"Stamina", "eJobSta"},
                                                        {"Magic", "eJobMag"}};
    int row = 0;
    for (const auto& [caption, edit] : rows) {
        grid->addWidget(new QLabel(caption, group), row, 0);
        grid->addWidget(ValueEdit(edit, group), row++, 1);
    }
    return group;
}

// Rows are numbered from 1: count 4 with prefixes lJobCmd and eJobCmd gives lJobCmd1/eJobCmd1 on
// grid row 0 up to lJobCmd4/eJobCmd4 on row 3. Labels start as "..." until a job is applied.
QGroupBox* NamedValueGroup(const QString& title, const QString& labelPrefix,
                           const QString& editPrefix, int count, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    for (int n = 1; n <= count; ++n) {
        auto* label = NameLabel(labelPrefix + QString::number(n), "...", group);
        // The minimum width keeps the value column aligned across groups.
        label->setMinimumWidth(110);
        grid->addWidget(label, n - 1, 0);
        grid->addWidget(ValueEdit(editPrefix + QString::number(n), group), n - 1, 1);
    }
    return group;
}

} // namespace

JobPage::JobPage(AppContext& context, QWidget* parent)
    : QWidget(parent), ListRecordPage(Kind::Job), context_(context),
      list_(new FilterList(
          {"lbJob", "SpeedButton5", "bFilterJobSort", "bFilterJobALL", "SpeedButton10"}, context,
          this)),
      info_(MakeMemo("InfoJ", this)) {
    setObjectName("tsJob");
    LayOutBrowsePage(this, list_, info_, BuildAdvanced());
    connect(list_, &FilterList::rebuildRequested, this, &JobPage::FilterJobClick);
    connect(list_, &FilterList::recordChosen, this, &JobPage::lbJobClick);
    context.events.OnImageLoaded(this, "Jobs", [this] { FilterJobClick(); });
}

QWidget* JobPage::BuildAdvanced() {
    // Two inner pages, so that everything shows without scrolling: the job's record and its
    // sprite view.
    auto* panel = MakeAdvancedPanel(this, context_);
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QTabWidget(panel);
    inner->setObjectName("pcJob");
    outer->addWidget(inner);

    auto* record = new QWidget(inner);
    auto* columns = new QHBoxLayout(record);
    auto* values = new QVBoxLayout;
    values->addWidget(StatGroup(record));
    values->addWidget(NamedValueGroup(" Commands: ", "lJobCmd", "eJobCmd", 4, record));
    values->addWidget(NamedValueGroup(" Learnable Ability: ", "lJobAb", "eJobAb", 7, record));
    values->addStretch(1);
    columns->addLayout(values);
    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel("Innates:", record));
    // Innates use a single column; equipment uses kEquipmentListColumns.
    lists->addWidget(MakeCheckListBox("clbInnateJ", InnateListItems(), 1, record));
    lists->addWidget(new QLabel("Equipment Type Compatiblity Added:", record));
    lists->addWidget(
        MakeCheckListBox("clbEquipmentJ", EquipmentListItems(), kEquipmentListColumns, record));
    lists->addStretch(1);
    columns->addLayout(lists);
    inner->addTab(record, "Job");

    auto* spriteTab = new QWidget(inner);
    auto* spriteLayout = new QVBoxLayout(spriteTab);
    // sprite_ is set only here, and lbJobClick uses it. The constructor calls BuildAdvanced before
    // connecting recordChosen.
    sprite_ = new JobSpriteWidget(context_, spriteTab);
    spriteLayout->addWidget(sprite_);
    spriteLayout->addStretch(1);
    inner->addTab(spriteTab, "Sprite");
    return panel;
}

void JobPage::FilterJobClick() {
    // Without a ROM, the list is left as it is.
    if (!context_.romLoaded) return;
    list_->SetEntries(JobListEntries(context_.Data(), false));
}

void JobPage::lbJobClick(int index) {
    // The memo and the value widgets use view.page, while ApplyCheckLists takes the whole view.
    const auto view = JobView(context_.Data(), index);
    ShowMemo(info_, view.page.memo);
    ApplyPageView(this, view.page);
    ApplyCheckLists(this, view);
    // The sprite tab follows the same index as the list, even while it is not the visible tab.
    sprite_->ShowJob(index);
}

} // namespace ts::app
