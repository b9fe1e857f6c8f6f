#include "app/compare/compare_controller.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

#include "app/main_window.h"
#include "rom/loaders.h"

namespace ts::app {
namespace {

struct PaneSpec {
    const char* list;
    Kind kind;
    const char* memo; // the table goes beside it; nullptr: no table
};

constexpr PaneSpec kPanes[] = {
    {"lbWeapon", Kind::Weapon, "Info"},
    {"lbArmor", Kind::Armour, "InfoA"},
    {"lbItem", Kind::Item, "InfoI"},
    {"lbMagic", Kind::Action, "InfoMag"},
    {"lbAbility", Kind::Ability, "InfoAb"},
    {"lbJob", Kind::Job, "InfoJ"},
    {"lbMob", Kind::Monster, "InfoM"},
    {"lbBattles", Kind::Battle, "InfoE"},
    {"lbBackground", Kind::Background, nullptr},
};

// The box layout that holds w, searched from its parent's layout down.
QBoxLayout* HoldingLayout(QLayout* layout, QWidget* w) {
    if (!layout) return nullptr;
    auto* box = qobject_cast<QBoxLayout*>(layout);
    if (box && box->indexOf(w) >= 0) return box;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* inner = HoldingLayout(layout->itemAt(i)->layout(), w)) return inner;
    return nullptr;
}

// Puts w right after anchor in the box layout that holds anchor (after the splitter that holds
// it, so that the splitter's own panes keep their sizes).
void InsertAfter(QWidget* anchor, QWidget* w) {
    auto* parent = anchor->parentWidget();
    if (auto* splitter = qobject_cast<QSplitter*>(parent)) {
        InsertAfter(splitter, w);
    } else if (auto* box = parent ? HoldingLayout(parent->layout(), anchor) : nullptr) {
        w->setParent(parent);
        box->insertWidget(box->indexOf(anchor) + 1, w);
    } else {
        w->setParent(parent);
    }
}

} // namespace

CompareController::CompareController(TfmMain& window)
    : QObject(&window), window_(window), compare_(new QAction("Compare with…", &window)),
      stop_(new QAction("Stop comparing", &window)) {
    compare_->setObjectName("actCompareWith");
    compare_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    stop_->setObjectName("actStopComparing");
    stop_->setEnabled(false);
    window.addAction(compare_);
    window.addAction(stop_);
    connect(compare_, &QAction::triggered, this, [this] {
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
    BuildPanes();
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
        InsertAfter(list, toggle);
        ChangedFieldsTable* table = nullptr;
        if (named.memo) {
            if (auto* memo = window_.findChild<QWidget*>(named.memo)) {
                table = new ChangedFieldsTable(QString("tblChanges_") + named.memo);
                table->hide();
                InsertAfter(memo, table);
            }
        }
        panes_.push_back({list, named.kind, toggle, table, {}});
    }
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        auto& pane = panes_[i];
        // Entries get their table index right after they are added: mark them then.
        connect(pane.list->model(), &QAbstractItemModel::dataChanged, this,
                [this, i](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    if (Comparing() && (roles.isEmpty() || roles.contains(Qt::UserRole)))
                        MarkList(panes_[i]);
                });
        connect(pane.changedOnly, &QCheckBox::toggled, this, [this, i] { MarkList(panes_[i]); });
        connect(pane.list, &QListWidget::currentRowChanged, this,
                [this, i] { ShowSelected(panes_[i]); });
    }
}

CompareSide CompareController::First() const {
    const auto& c = window_.Context();
    return {&c.data, c.isGBA, 0, nullptr};
}

CompareSide CompareController::Second() const {
    return {other_.get(), otherGba_, 0, nullptr};
}

bool CompareController::CompareWith(const QString& path) {
    if (!window_.ROMLoaded()) {
        window_.Context().message("Open an image before comparing with another one");
        return false;
    }
    auto data = std::make_unique<GameData>();
    const auto outcome = LoadImageFile(path.toStdString(), *data);
    if (outcome.status != LoadStatus::Loaded) {
        window_.Context().message(QString::fromStdString(NotFoundMessage(path.toStdString())));
        return false;
    }
    if (!Comparing()) firstTitle_ = window_.windowTitle();
    other_ = std::move(data);
    otherGba_ = outcome.isGBA;
    otherPath_ = path;
    stop_->setEnabled(true);
    Refresh();
    return true;
}

void CompareController::Refresh() {
    if (!Comparing()) return;
    if (window_.windowTitle() != CaptionText()) firstTitle_ = window_.windowTitle();
    for (auto& pane : panes_) {
        const auto changed = ChangedRecords(First(), Second(), pane.kind);
        pane.changed = std::set<int>(changed.begin(), changed.end());
        pane.changedOnly->show();
        if (pane.table) pane.table->show();
        MarkList(pane);
        ShowSelected(pane);
    }
    window_.setWindowTitle(CaptionText());
    emit comparisonChanged();
}

std::vector<int> CompareController::Changed(Kind kind) const {
    return Comparing() ? ChangedRecords(First(), Second(), kind) : std::vector<int>{};
}

QString CompareController::CaptionText() const {
    return firstTitle_ + " compared with " + otherPath_;
}

void CompareController::StopComparing() {
    if (!Comparing()) return;
    other_.reset();
    otherPath_.clear();
    stop_->setEnabled(false);
    for (auto& pane : panes_) {
        pane.changed.clear();
        pane.changedOnly->setChecked(false);
        pane.changedOnly->hide();
        if (pane.table) {
            pane.table->ShowChanges({});
            pane.table->hide();
        }
        MarkList(pane);
    }
    window_.setWindowTitle(firstTitle_);
    emit comparisonChanged();
}

void CompareController::MarkList(Pane& pane) {
    if (marking_) return;
    marking_ = true;
    const bool only = Comparing() && pane.changedOnly->isChecked();
    for (int row = 0; row < pane.list->count(); ++row) {
        auto* item = pane.list->item(row);
        const bool changed = pane.changed.contains(item->data(Qt::UserRole).toInt());
        if (item->data(kChangedRole).toBool() != changed) {
            item->setData(kChangedRole, changed);
            QFont font = item->font();
            font.setBold(changed);
            item->setFont(font);
            item->setToolTip(changed ? "Differs in " + otherPath_ : QString());
        }
        pane.list->setRowHidden(row, only && !changed);
    }
    marking_ = false;
}

void CompareController::ShowSelected(Pane& pane) {
    if (!pane.table || !Comparing()) return;
    const auto* item = pane.list->currentItem();
    if (!item) {
        pane.table->ShowChanges({});
        return;
    }
    pane.table->ShowChanges(
        CompareRecord(First(), Second(), pane.kind, item->data(Qt::UserRole).toInt()));
}

} // namespace ts::app
