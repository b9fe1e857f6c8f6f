/*
 * Runs compare mode. The constructor adds the Compare and Stop actions with their corner buttons,
 * the hidden Changes dock, and one Pane for each record list it finds by object name. CompareWith
 * loads the second image into other_, and Comparing tests only whether other_ is set. Refresh
 * recomputes each pane's set of changed table indexes, marks the lists and fills the dock. Record
 * changes, tab switches and new loads all lead back to ShowChanges or Refresh; StopComparing
 * undoes all of it.
 */
#include "app/compare/compare_controller.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>

#include "app/main_window.h"
#include "app/pages/record_page.h"
#include "rom/identify.h"
#include "rom/image_file.h"

namespace ts::app {
namespace {

struct PaneSpec {
    const char* list;
    Kind kind;
};

// List object names, each paired with the record kind its list browses. BuildPanes skips a name
// that matches no list in the window.
constexpr PaneSpec kPanes[] = {
    {"lbWeapon", Kind::Weapon}, {"lbArmor", Kind::Armour},    {"lbItem", Kind::Item},
    {"lbMagic", Kind::Action},  {"lbAbility", Kind::Ability}, {"lbJob", Kind::Job},
    {"lbMob", Kind::Monster},   {"lbBattles", Kind::Battle},  {"lbBackground", Kind::Background},
};

// Puts the toggle right under the list, in the layout that holds the list.
void InsertUnder(QWidget* list, QWidget* toggle) {
    auto* parent = list->parentWidget();
    auto* box = parent ? qobject_cast<QBoxLayout*>(parent->layout()) : nullptr;
    toggle->setParent(parent);
    // Without a box layout that holds the list, the toggle is only reparented.
    if (box && box->indexOf(list) >= 0) box->insertWidget(box->indexOf(list) + 1, toggle);
}

} // namespace

CompareController::CompareController(TfmMain& window)
    : QObject(&window), window_(window), compare_(new QAction("Compare with…", &window)),
      stop_(new QAction("Stop comparing", &window)), table_(new ChangedFieldsTable("tblChanges")),
      dock_(new QDockWidget("Changes", &window)) {
    compare_->setObjectName("actCompareWith");
    compare_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    stop_->setObjectName("actStopComparing");
    stop_->setEnabled(false);
    window.addAction(compare_);
    window.addAction(stop_);
    connect(compare_, &QAction::triggered, this, [this] {
        // Checked before the file dialog so that nothing is asked without a first image.
        // CompareWith checks again for direct callers.
        if (!window_.ROMLoaded()) {
            window_.Context().message("Open an image before comparing with another one");
            return;
        }
        const QString name = QFileDialog::getOpenFileName(
            &window_, "Compare with SNES/GBA ROM", QString(),
            "SNES/GBA ROM (*.smc *.gba);;SNES ROM (*.smc);;GBA ROM (*.gba);;ALL (*)");
        if (!name.isEmpty()) CompareWith(name);
    });
    connect(stop_, &QAction::triggered, this, &CompareController::StopComparing);

    auto* corner = new QWidget(&window);
    auto* row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 0, 0, 0);
    for (auto [action, name] : {std::pair{compare_, "bCompareWith"}, {stop_, "bStopComparing"}}) {
        auto* b = new QToolButton(corner);
        b->setObjectName(name);
        b->setDefaultAction(action);
        row->addWidget(b);
    }
    window.Pages()->setCornerWidget(corner, Qt::TopRightCorner);
    dock_->setObjectName("dkChanges");
    dock_->setWidget(table_);
    dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    dock_->hide();
    BuildPanes();
    connect(&window.Context().events, &AppEvents::currentRecordChanged, this,
            [this](QWidget* page, RecordKey key) {
                // Only the page on screen drives the table; record changes on other pages are
                // ignored.
                if (page == window_.CurrentPage()) ShowChanges(key);
            });
    connect(window.Pages(), &QTabWidget::currentChanged, this, [this] {
        const auto* page = dynamic_cast<RecordPage*>(window_.CurrentPage());
        ShowChanges(page ? page->ShownRecord() : std::nullopt);
    });
    // Through OnImageLoaded, an exception from Refresh is reported as "Compare: …".
    window.Context().events.OnImageLoaded(this, "Compare", [this] { Refresh(); });
}

CompareController::~CompareController() = default;

void CompareController::BuildPanes() {
    for (const auto& named : kPanes) {
        auto* list = window_.findChild<QListWidget*>(named.list);
        if (!list) continue;
        auto* toggle = new QCheckBox("Changed only");
        toggle->setObjectName(QString("cbChangedOnly_") + named.list);
        toggle->hide();
        InsertUnder(list, toggle);
        // Connections are made in a second loop, after every push_back. Each lambda captures the
        // index i and looks its pane up in panes_.
        panes_.push_back({list, named.kind, toggle, {}});
    }
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        auto& pane = panes_[i];
        // Entries get their table index right after they are added: mark them then.
        connect(pane.list->model(), &QAbstractItemModel::dataChanged, this,
                [this, i](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    // An empty role list means any role may have changed. The roles MarkList
                    // writes (kChangedRole, font, tooltip) are not UserRole, so its own writes do
                    // not call back here.
                    if (Comparing() && (roles.isEmpty() || roles.contains(Qt::UserRole)))
                        MarkList(panes_[i]);
                });
        connect(pane.changedOnly, &QCheckBox::toggled, this, [this, i] { MarkList(panes_[i]); });
    }
}

CompareSide CompareController::First() const {
    const auto& c = window_.Context();
    return {&c.Data(), c.isGBA, 0, nullptr};
}

CompareSide CompareController::Second() const {
    // Reached only while Comparing(), so other_ is set.
    return {&other_->data, other_->isGBA, 0, nullptr};
}

QString CompareController::OtherName() const {
    return other_ ? QFileInfo(other_->path).fileName() : QString();
}

bool CompareController::CompareWith(const QString& path) {
    auto& context = window_.Context();
    if (!window_.ROMLoaded()) {
        context.message("Open an image before comparing with another one");
        return false;
    }
    QString error;
    // A failed load only shows the message; an earlier comparison, if any, keeps running.
    auto other = LoadShownImage(path, &error);
    if (!other) {
        context.message(error);
        return false;
    }
    other_ = std::move(other);
    stop_->setEnabled(true);
    Refresh();
    // A file whose size cannot be a whole image compares all the same, but not silently (a
    // modified image's checksum is no news while comparing).
    if (const auto file = FileImage::Open(path.toStdString())) {
        QStringList sizes;
        for (const auto& w : ShapeWarnings(IdentifyImage(*file, other_->isGBA)))
            sizes << QString::fromStdString(w);
        if (!sizes.isEmpty())
            context.message("Comparing with " + path +
                            ", which may be no image: " + sizes.join("; "));
    }
    return true;
}

void CompareController::Refresh() {
    if (!Comparing()) return;
    for (auto& pane : panes_) {
        const auto changed = ChangedRecords(First(), Second(), pane.kind);
        pane.changed = std::set<int>(changed.begin(), changed.end());
        pane.changedOnly->show();
        MarkList(pane);
    }
    dock_->show();
    const auto* page = dynamic_cast<RecordPage*>(window_.CurrentPage());
    ShowChanges(page ? page->ShownRecord() : std::nullopt);
    window_.UpdateCaption();
    emit comparisonChanged();
}

std::vector<int> CompareController::Changed(Kind kind) const {
    return Comparing() ? ChangedRecords(First(), Second(), kind) : std::vector<int>{};
}

void CompareController::StopComparing() {
    if (!Comparing()) return;
    other_.reset();
    stop_->setEnabled(false);
    for (auto& pane : panes_) {
        pane.changed.clear();
        // other_ is already reset, so MarkList below sees Comparing() false. With the set cleared,
        // every row is shown and every bold mark is removed.
        pane.changedOnly->setChecked(false);
        pane.changedOnly->hide();
        MarkList(pane);
    }
    table_->ShowChanges({});
    dock_->hide();
    window_.UpdateCaption();
    emit comparisonChanged();
}

void CompareController::MarkList(Pane& pane) {
    // marking_ blocks re-entry: the setData, setFont and setToolTip calls below emit dataChanged
    // while the loop runs.
    if (marking_) return;
    marking_ = true;
    const bool only = Comparing() && pane.changedOnly->isChecked();
    for (int row = 0; row < pane.list->count(); ++row) {
        auto* item = pane.list->item(row);
        const bool changed = pane.changed.contains(item->data(Qt::UserRole).toInt());
        // Only items whose mark differs are touched. Example: an entry with UserRole 12 and 12 in
        // pane.changed becomes bold, with a tooltip naming the other file.
        if (item->data(kChangedRole).toBool() != changed) {
            item->setData(kChangedRole, changed);
            QFont font = item->font();
            font.setBold(changed);
            item->setFont(font);
            item->setToolTip(changed ? "Differs in " + other_->path : QString());
        }
        // Rows are hidden only when the toggle is checked while comparing; otherwise every row is
        // shown.
        pane.list->setRowHidden(row, only && !changed);
    }
    marking_ = false;
}

void CompareController::ShowChanges(std::optional<RecordKey> key) {
    if (!Comparing() || !key) {
        table_->ShowChanges({});
        return;
    }
    table_->ShowChanges(CompareRecord(First(), Second(), key->kind, key->index));
}

} // namespace ts::app
