#include "app/widgets/record_search.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>

#include "views/reference_text.h"

namespace ts::app {

RecordSearch::RecordSearch(QWidget* parent)
    : QLineEdit(parent), model_(new QStandardItemModel(this)), completer_(new QCompleter(this)) {
    setObjectName("eSearch");
    setPlaceholderText("Search (Ctrl+F)");
    setClearButtonEnabled(true);
    setToolTip("Find any named record; Enter opens the highlighted or the best match");
    completer_->setModel(model_);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(15);
    // The completer only shows the drop-down; the field keeps what the user typed.
    completer_->setWidget(this);
    completer_->popup()->setObjectName("lbSearchResults");
    completer_->popup()->installEventFilter(this);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { OpenMatch(index.row()); });
    connect(this, &QLineEdit::textEdited, this, &RecordSearch::Refresh);
    // Enter opens the highlighted entry of the drop-down, or the best match.
    connect(this, &QLineEdit::returnPressed, this, [this] { OpenMatch(HighlightedRow()); });
}

int RecordSearch::HighlightedRow() const {
    const auto* popup = completer_->popup();
    const auto current = popup->currentIndex();
    return popup->isVisible() && current.isValid() ? current.row() : 0;
}

void RecordSearch::SetIndex(const NameIndex* names) {
    names_ = names;
    Refresh(text());
}

QAbstractItemView* RecordSearch::DropDown() const {
    return completer_->popup();
}

void RecordSearch::Refresh(const QString& text) {
    const QByteArray query = text.toUtf8();
    matches_ =
        names_ ? names_->Search({query.constData(), static_cast<std::size_t>(query.size())}, kShown)
               : std::vector<NameMatch>{};
    model_->clear();
    for (const auto& m : matches_)
        model_->appendRow(new QStandardItem(QString::fromStdString(MatchText(m))));
    if (matches_.empty() && !text.trimmed().isEmpty()) {
        // A search that finds nothing says so in the drop-down; the entry opens nothing.
        auto* none = new QStandardItem("Nothing found for \u201c" + text + "\u201d");
        none->setFlags(Qt::NoItemFlags);
        model_->appendRow(none);
    }
    if (model_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    // As wide as its longest entry (within the screen), never narrower than the field.
    auto* popup = completer_->popup();
    const int wanted = popup->sizeHintForColumn(0) +
                       popup->verticalScrollBar()->sizeHint().width() + 2 * popup->frameWidth() + 8;
    const int room = screen() ? screen()->availableGeometry().width() / 2 : 600;
    completer_->complete(
        QRect(0, 0, std::clamp(wanted, width(), std::max(width(), room)), height()));
}

void RecordSearch::OpenMatch(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= matches_.size()) return;
    const NameMatch m = matches_[static_cast<std::size_t>(row)];
    ClearSearch();
    emit recordChosen(m.kind, m.index);
}

void RecordSearch::ClearSearch() {
    clear();
    matches_.clear();
    model_->clear();
    completer_->popup()->hide();
}

void RecordSearch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        ClearSearch();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool RecordSearch::eventFilter(QObject* watched, QEvent* event) {
    // Escape in the drop-down clears the field as well as closing the drop-down; Enter there
    // opens the entry it highlights.
    if (watched == completer_->popup() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            ClearSearch();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenMatch(HighlightedRow());
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

} // namespace ts::app
