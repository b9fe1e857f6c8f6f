#include "app/pages/job_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/pages/page_parts.h"
#include "app/widgets/apply_view.h"
#include "app/widgets/check_list_box.h"
#include "app/widgets/memo_view.h"
#include "views/job_view.h"

namespace ts::app {

namespace {

QLineEdit* ValueEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFont(MemoFont());
    edit->setFixedWidth(90);
    return edit;
}

QLabel* NameLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A group box of rows: a caption or name label, then a value edit.
QGroupBox* StatGroup(QWidget* parent) {
    auto* group = new QGroupBox(" Stat Bonus: ", parent);
    auto* grid = new QGridLayout(group);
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

QGroupBox* NamedValueGroup(const QString& title, const QString& labelPrefix,
                           const QString& editPrefix, int count, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    for (int n = 1; n <= count; ++n) {
        auto* label = NameLabel(labelPrefix + QString::number(n), "...", group);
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
}

QWidget* JobPage::BuildAdvanced() {
    auto* panel = MakeAdvancedPanel(this);
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->addWidget(StatGroup(content), 0, 0);
    grid->addWidget(NamedValueGroup(" Commands: ", "lJobCmd", "eJobCmd", 4, content), 0, 1);
    grid->addWidget(NamedValueGroup(" Learnable Ability: ", "lJobAb", "eJobAb", 7, content), 1, 0);
    auto* innates = new QVBoxLayout;
    innates->addWidget(new QLabel("Innates:", content));
    innates->addWidget(MakeCheckListBox("clbInnateJ", InnateListItems(), 1, content));
    grid->addLayout(innates, 1, 1);
    grid->addWidget(new QLabel("Equipment Type Compatiblity Added:", content), 2, 0, 1, 2);
    grid->addWidget(
        MakeCheckListBox("clbEquipmentJ", EquipmentListItems(), kEquipmentListColumns, content), 3,
        0, 1, 2);
    sprite_ = new JobSpriteWidget(context_, content);
    grid->addWidget(sprite_, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    scroll->setWidget(content);
    scroll->setMinimumWidth(content->sizeHint().width() + 20);
    outer->addWidget(scroll);
    return panel;
}

void JobPage::FilterJobClick() {
    if (!context_.romLoaded) return;
    list_->SetEntries(JobListEntries(context_.data, false));
}

void JobPage::lbJobClick(int index) {
    const auto view = JobView(context_.data, index);
    ShowMemo(info_, view.page.memo);
    ApplyPageView(this, view.page);
    ApplyCheckLists(this, view);
    sprite_->ShowJob(index);
}

} // namespace ts::app
