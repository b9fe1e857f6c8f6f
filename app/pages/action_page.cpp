/*
 * Lists magic records filtered by one of the MagicFilters buttons, drawing dotted separators
 * between groups while "ALL" is down. The constructor gives the first filter's tag to the ALL
 * button and adds a button for each later filter. FilterMagicClick rebuilds the list under
 * whichever button is down, and lbMagicClick fills the memo and the advanced panel from MagicView.
 */
#include "app/pages/action_page.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

#include "app/colours.h"
#include "app/pages/page_parts.h"
#include "app/widgets/action_bit_groups.h"
#include "app/widgets/apply_view.h"
#include "app/widgets/memo_view.h"
#include "views/action_view.h"

namespace ts::app {

namespace {

// Passes an explicit length, so the string_view need not be null-terminated.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// Captions of the filter buttons after "ALL", in the order of MagicFilters; the hints carry
// the names.
constexpr const char* kFilterCaptions[] = {"Bl", "Wh", "Bk", "Ti", "Su", "So", "DA",
                                           "An", "Mx", "Ga", "Co", "Oa", "Pr", "Cd"};

// Minimum row height in pixels, used by sizeHint.
constexpr int kItemHeight = 13;

} // namespace

MagicItemDelegate::MagicItemDelegate(const QAbstractButton* allButton, QObject* parent)
    : QStyledItemDelegate(parent), all_(allButton) {}

bool MagicItemDelegate::SeparatorAbove(int row) const {
    // The ALL button is read at paint time, so separators come and go with its state; a null
    // button counts as not down.
    return MagicSeparatorAbove(row, all_ && all_->isChecked());
}

void MagicItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The base paint runs first, so the line lies on top of the row's background and selection.
    QStyledItemDelegate::paint(painter, option, index);
    if (!SeparatorAbove(index.row())) return;
    // save and restore keep the dotted pen from carrying over to later rows drawn with the same
    // painter.
    painter->save();
    QPen pen(SeparatorColour(option.palette));
    pen.setStyle(Qt::DotLine);
    pen.setWidth(1);
    painter->setPen(pen);
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.top(), r.right(), r.top());
    painter->restore();
}

QSize MagicItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A fixed height of 13 pixels, unless the font needs more.
    size.setHeight(std::max(kItemHeight, option.fontMetrics.height()));
    return size;
}

ActionPage::ActionPage(AppContext& context, QWidget* parent)
    : QWidget(parent), ListRecordPage(Kind::Action), context_(context),
      list_(new FilterList(
          {"lbMagic", "SpeedButton3", "bFilterMagicSort", "bFilterMagicALL", "SpeedButton6"},
          context, this)),
      info_(MakeMemo("InfoMag", this)) {
    setObjectName("tsMagic");
    // The first filter is the ALL entry and only supplies the ALL button's tag. Filter i gets
    // caption kFilterCaptions[i - 1], so the captions must follow MagicFilters from its second
    // entry.
    const auto filters = MagicFilters();
    list_->AllButton()->setProperty("tag", filters.front().tag);
    for (std::size_t i = 1; i < filters.size(); ++i)
        list_->AddFilter(Q(filters[i].button), kFilterCaptions[i - 1], Q(filters[i].hint),
                         filters[i].tag);
    auto* lbMagic = list_->List();
    lbMagic->setItemDelegate(new MagicItemDelegate(list_->AllButton(), lbMagic));
    // Uniform sizes let the view reuse one size hint for all rows; the delegate returns the same
    // height for each.
    lbMagic->setUniformItemSizes(true);
    LayOutBrowsePage(this, list_, info_, BuildAdvanced());
    connect(list_, &FilterList::rebuildRequested, this,
            [this] { FilterMagicClick(list_->DownFilter()); });
    connect(list_, &FilterList::recordChosen, this, &ActionPage::lbMagicClick);
    context.events.OnImageLoaded(this, "Actions", [this] { FilterMagicClick(AllButton()); });
}

QWidget* ActionPage::BuildAdvanced() {
    auto* panel = MakeAdvancedPanel(this, context_);
    auto* column = new QVBoxLayout(panel);
    auto* grid = new QGridLayout;
    AddValueRow(grid, "Byte +2:", {"lMisc1"});
    AddValueRow(grid, "Byte +3:", {"lMisc2"});
    AddValueRow(grid, "Byte +4:", {"lMisc3"});
    AddValueRow(grid, "", {"lLearnable"});
    AddValueRow(grid, "", {"lNumHits"});
    AddValueRow(grid, "", {"lReflectable"});
    AddValueRow(grid, "", {"lMPCost"});
    AddValueRow(grid, "", {"lUnavoidable"});
    AddValueRow(grid, "", {"lFormula"});
    AddValueRow(grid, "Parameter 1:", {"lParamM1", "lParamM1Info"});
    AddValueRow(grid, "Parameter 2:", {"lParamM2", "lParamM2Info"});
    AddValueRow(grid, "Parameter 3:", {"lParamM3", "lParamM3Info"});
    column->addLayout(grid);
    // These labels line their values up with blanks.
    for (const char* name :
         {"lLearnable", "lNumHits", "lReflectable", "lMPCost", "lUnavoidable", "lFormula"})
        if (auto* label = panel->findChild<QLabel*>(name)) label->setFont(MemoFont());
    auto* groups = new QHBoxLayout;
    groups->addWidget(MakeTargetGroup("gbMagicTarget", "Target: ", "cbMagicTarget", panel));
    groups->addWidget(MakeAttackTypeGroup("gbMagicAttackType", "cbMagicAtkType", panel));
    column->addLayout(groups);
    column->addStretch(1);
    return panel;
}

void ActionPage::FilterMagicClick(QObject* sender) {
    (void)sender; // the button that is down decides, whoever asked
    if (!context_.romLoaded) return;
    const auto* down = list_->DownFilter();
    // Finds the filter by the down button's object name; with no button down or no match it falls
    // back to the first filter.
    const auto* filter = FindMagicFilter(down ? down->objectName().toStdString() : "");
    if (!filter) filter = &MagicFilters().front();
    list_->SetEntries(MagicEntries(context_.Data(), *filter, false));
}

void ActionPage::lbMagicClick(int index) {
    const auto view = MagicView(context_.Data(), index);
    ShowMemo(info_, view.memo);
    ApplyPageView(this, view);
}

} // namespace ts::app
