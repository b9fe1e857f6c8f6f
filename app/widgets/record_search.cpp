#include "app/widgets/record_search.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QStandardItemModel>

#include "views/reference_text.h"

namespace ts::app {

RecordSearch::RecordSearch(QWidget* parent)
    : QLineEdit(parent), model_(new QStandardItemModel(this)), completer_(new QCompleter(this)) {
    setObjectName("eSearch");
    setPlaceholderText("Search (Ctrl+F)");
    setClearButtonEnabled(true);
    setToolTip("Find any named record; Enter opens the best match");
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
    connect(this, &QLineEdit::returnPressed, this, [this] { OpenMatch(0); });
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
    if (matches_.empty())
        completer_->popup()->hide();
    else
        completer_->complete();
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
    // Escape in the drop-down clears the field as well as closing the drop-down.
    if (watched == completer_->popup() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        ClearSearch();
        return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

} // namespace ts::app
