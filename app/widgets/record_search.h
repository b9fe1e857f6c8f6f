// The search field at the top of the window: as the user types, a drop-down lists the named
// records of every kind that match (exact, then prefix, then substring matches first); Enter or a
// click opens one, Escape clears the field.
#pragma once

#include <vector>

#include <QLineEdit>

#include "model/find.h"

class QAbstractItemView;
class QCompleter;
class QStandardItemModel;

namespace ts::app {

class RecordSearch : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr std::size_t kShown = 100; // rows of the drop-down

    explicit RecordSearch(QWidget* parent = nullptr);

    // The names to search; nullptr before an image is loaded. The index must outlive its use.
    void SetIndex(const NameIndex* names);
    // The matches the drop-down lists now, best first.
    const std::vector<NameMatch>& Matches() const { return matches_; }
    QAbstractItemView* DropDown() const;
    // Opens the match of that row (recordChosen) and clears the field.
    void OpenMatch(int row);

  signals:
    void recordChosen(ts::Kind kind, int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Refresh(const QString& text);
    int HighlightedRow() const;
    void ClearSearch();

    const NameIndex* names_ = nullptr;
    std::vector<NameMatch> matches_;
    QStandardItemModel* model_;
    QCompleter* completer_;
};

} // namespace ts::app
