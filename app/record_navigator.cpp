#include "app/record_navigator.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "app/main_window.h"
#include "app/pages/record_page.h"
#include "app/widgets/record_search.h"
#include "app/widgets/references_panel.h"

namespace ts::app {
namespace {

QAction* MakeAction(QObject* parent, const QString& objectName, const QString& hint,
                    std::initializer_list<QKeySequence> keys) {
    auto* action = new QAction(parent);
    action->setObjectName(objectName);
    action->setToolTip(hint);
    QList<QKeySequence> unique; // a sequence bound twice would be ambiguous and do nothing
    for (const auto& key : keys)
        if (!key.isEmpty() && !unique.contains(key)) unique << key;
    action->setShortcuts(unique);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// A tool button for the action, named as given.
QToolButton* MakeToolButton(QToolBar* bar, QAction* action, const QString& objectName) {
    auto* button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setDefaultAction(action);
    bar->addWidget(button);
    return button;
}

} // namespace

RecordNavigator::RecordNavigator(TfmMain& window)
    : QObject(&window), window_(window), search_(new RecordSearch), panel_(new ReferencesPanel),
      dock_(new QDockWidget("References", &window)),
      back_(MakeAction(this, "aBack", "Back (Alt+Left)",
                       {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence::Back})),
      forward_(MakeAction(this, "aForward", "Forward (Alt+Right)",
                          {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence::Forward})) {
    setObjectName("navigator");
    auto* style = window.style();
    back_->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
    forward_->setIcon(style->standardIcon(QStyle::SP_ArrowForward));
    back_->setText("Back");
    forward_->setText("Forward");
    window.AddViewAction(back_);
    window.AddViewAction(forward_);
    connect(back_, &QAction::triggered, this, &RecordNavigator::Back);
    connect(forward_, &QAction::triggered, this, &RecordNavigator::Forward);

    // Back, Forward and the search field sit in the menu bar's corner: no row of their own, so
    // the pages keep the window's height.
    auto* bar = new QToolBar("Navigation");
    bar->setObjectName("tbNavigation");
    bar->setMovable(false);
    bar->setIconSize(QSize(16, 16));
    MakeToolButton(bar, back_, "bBack");
    MakeToolButton(bar, forward_, "bForward");
    search_->setParent(bar);
    search_->setMaximumWidth(360);
    bar->addWidget(search_);
    window.menuBar()->setCornerWidget(bar, Qt::TopRightCorner);

    auto* find =
        MakeAction(this, "aSearch", "Search",
                   {QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::CTRL | Qt::Key_K)});
    find->setText("Search…");
    window.AddViewAction(find);
    connect(find, &QAction::triggered, this, [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    });
    connect(search_, &RecordSearch::recordChosen, this, [this](Kind kind, int index) {
        Open({kind, index});
    });

    dock_->setObjectName("dkReferences");
    dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock_->setWidget(panel_);
    // The panel's heading names it: no title bar row, so the pages keep the window's height.
    dock_->setTitleBarWidget(new QWidget(dock_));
    window.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    connect(panel_, &ReferencesPanel::recordChosen, this, [this](Kind kind, int index) {
        Open({kind, index});
    });

    connect(&window.Context().events, &AppEvents::currentRecordChanged, this,
            [this](QWidget* page, RecordKey key) {
                if (page == window_.CurrentPage()) ShowPanel(key);
            });
    window.Context().openRecord = [this](Kind kind, int index) { return Open({kind, index}); };
    connect(window.Pages(), &QTabWidget::currentChanged, this, [this] { RefreshPanel(); });
    // After the pages have refreshed: the index and the panel of the image just loaded.
    window.Context().events.OnImageLoaded(this, "References", [this] { Rebuild(); });
    qApp->installEventFilter(this);
    UpdateButtons();
    RefreshPanel();
}

// The window's members are gone by now (the navigator is one of its children): touch none.
RecordNavigator::~RecordNavigator() {
    qApp->removeEventFilter(this);
}

const XrefIndex& RecordNavigator::Xref() const {
    return window_.Context().image->xref;
}

void RecordNavigator::Rebuild() {
    image_ = window_.Context().image; // the search reads its names until the next load
    search_->SetIndex(&image_->names);
    history_.Clear(); // records of the image before may not exist in this one
    UpdateButtons();
    RefreshPanel();
}

RecordPage* RecordNavigator::CurrentPage() const {
    return dynamic_cast<RecordPage*>(window_.CurrentPage());
}

bool RecordNavigator::Show(RecordKey key) {
    if (!window_.ROMLoaded()) return false;
    auto* tabs = window_.Pages();
    for (int i = 0; i < tabs->count(); ++i) {
        auto* page = dynamic_cast<RecordPage*>(window_.Page(i));
        if (!page || !page->Holds(key.kind)) continue;
        tabs->setCurrentIndex(i);
        return page->ShowRecord(key.kind, key.index); // the page announces what it shows
    }
    return false;
}

bool RecordNavigator::Open(RecordKey key) {
    const auto* page = CurrentPage();
    const auto from = page ? page->ShownRecord() : std::nullopt;
    if (!Show(key)) return false;
    history_.Visit(from, key);
    UpdateButtons();
    return true;
}

void RecordNavigator::Back() {
    if (const auto key = history_.Back()) Show(*key);
    UpdateButtons();
}

void RecordNavigator::Forward() {
    if (const auto key = history_.Forward()) Show(*key);
    UpdateButtons();
}

void RecordNavigator::UpdateButtons() {
    back_->setEnabled(history_.CanGoBack());
    forward_->setEnabled(history_.CanGoForward());
}

void RecordNavigator::RefreshPanel() {
    const auto* page = CurrentPage();
    ShowPanel(page ? page->ShownRecord() : std::nullopt);
}

void RecordNavigator::ShowPanel(std::optional<RecordKey> key) {
    dock_->setEnabled(CurrentPage() != nullptr);
    const auto& image = *window_.Context().image;
    panel_->ShowReferences(image.data, image.xref, window_.ROMLoaded() ? key : std::nullopt);
}

bool RecordNavigator::eventFilter(QObject* watched, QEvent* event) {
    // The mouse's back and forward buttons anywhere in the window.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (widget && widget->window() == &window_ &&
            (button == Qt::BackButton || button == Qt::ForwardButton)) {
            button == Qt::BackButton ? Back() : Forward();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ts::app
