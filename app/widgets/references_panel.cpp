/*
 * Shows the cross-references of one record as a tree and turns clicks on them into recordChosen.
 * ShowReferences clears the tree and sets the heading. It lists the records that refer to the
 * record at the top level, grouped by relation, and then, when there are any, the records it
 * refers to under a "Refers to" node, grouped the same way. Each reference row keeps its kind and
 * index in two user roles, and OpenItem reads them back; group and placeholder rows keep none and
 * open nothing.
 */
#include "app/widgets/references_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "views/reference_text.h"

namespace ts::app {
namespace {

// Roles holding the record's kind and index on each reference row.
constexpr int kKindRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// One group row per relation, the references under it.
void AddGroups(QTreeWidget* tree, const GameData& d, const std::vector<Reference>& refs,
               QTreeWidgetItem* parent) {
    // A new group starts whenever the relation differs from the previous reference's, so only
    // adjacent references share one: relations A, A, B give two groups counted 2 and 1, while A,
    // B, A give three.
    QTreeWidgetItem* group = nullptr;
    std::optional<Relation> relation;
    int count = 0;
    // The caption needs the final count, so it is written when a group closes, at each switch and
    // after the loop; with no references, nothing is written.
    const auto close = [&] {
        if (group)
            group->setText(
                0, QString("%1 (%2)").arg(Q(std::string(RelationWord(*relation)))).arg(count));
    };
    for (const auto& ref : refs) {
        if (ref.relation != relation) {
            close();
            relation = ref.relation;
            count = 0;
            group = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
            // Group rows can be enabled but not selected, and they carry no roles for OpenItem.
            group->setFlags(Qt::ItemIsEnabled);
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(group, {Q(ReferenceText(d, ref))});
        item->setData(0, kKindRole, static_cast<int>(ref.record.kind));
        item->setData(0, kIndexRole, ref.record.index);
        item->setToolTip(0, "Click to open");
        auto font = item->font(0);
        font.setUnderline(true);
        item->setFont(0, font);
        // Underline and the palette's link colour mark the row as clickable.
        item->setForeground(0, tree->palette().link());
        ++count;
    }
    close();
}

} // namespace

ReferencesPanel::ReferencesPanel(QWidget* parent)
    : QWidget(parent), heading_(new QLabel(this)), tree_(new QTreeWidget(this)) {
    setObjectName("pReferences");
    heading_->setObjectName("lReferences");
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tree_->setObjectName("tvReferences");
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setUniformRowHeights(true);
    tree_->setRootIsDecorated(true);
    // A few rows to start with, so the pages keep the window's height; the dock can be dragged
    // taller.
    tree_->setMinimumHeight(5 * fontMetrics().height() / 2);
    // The minimum is two and a half text lines; the Ignored vertical policy stops the tree's own
    // height from pushing the window taller.
    tree_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(heading_);
    layout->addWidget(tree_, 1);
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { OpenItem(item); });
    connect(tree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OpenItem(item); });
}

void ReferencesPanel::ShowReferences(const GameData& d, const XrefIndex& xref,
                                     std::optional<RecordKey> record) {
    tree_->clear();
    if (!record) {
        heading_->setText("References");
        return;
    }
    heading_->setText("References of " + Q(PanelHeading(d, *record)));
    const auto refs = xref.References(*record);
    AddGroups(tree_, d, refs, nullptr);
    // A placeholder row without roles, which OpenItem ignores.
    if (refs.empty()) {
        auto* none = new QTreeWidgetItem(tree_, {"Nothing refers to it"});
        none->setFlags(Qt::ItemIsEnabled);
    }
    const auto forward = xref.RefersTo(*record);
    if (!forward.empty()) {
        auto* refersTo = new QTreeWidgetItem(tree_, {"Refers to"});
        refersTo->setFlags(Qt::ItemIsEnabled);
        AddGroups(tree_, d, forward, refersTo);
        refersTo->setExpanded(true);
    }
    // Expands every level, including the groups under "Refers to".
    tree_->expandAll();
}

void ReferencesPanel::OpenItem(QTreeWidgetItem* item) {
    // Group, heading and placeholder rows have no kind role and return here.
    if (!item || !item->data(0, kKindRole).isValid()) return;
    emit recordChosen(static_cast<Kind>(item->data(0, kKindRole).toInt()),
                      item->data(0, kIndexRole).toInt());
}

} // namespace ts::app
