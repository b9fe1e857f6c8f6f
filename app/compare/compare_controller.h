// Compare mode of the main window: a second image opened read-only, the records that differ
// marked in every list, a "Changed only" toggle per list and a table of the shown record's
// changed fields in a dock of its own (so it never widens a page). The first image's tables and
// memos never change because of it.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QListWidget>
#include <QObject>

#include "app/app_context.h"
#include "app/compare/changed_fields_table.h"
#include "model/compare.h"

namespace ts::app {

class TfmMain;

// Item data role of list entries: true for a record that differs from the other image.
inline constexpr int kChangedRole = Qt::UserRole + 40;

class CompareController : public QObject {
    Q_OBJECT
  public:
    explicit CompareController(TfmMain& window);
    ~CompareController() override;

    QAction* CompareAction() const { return compare_; }
    QAction* StopAction() const { return stop_; }
    bool Comparing() const { return other_ != nullptr; }
    // The other image's file name, for the caption.
    QString OtherName() const;

    // Opens path as the other image; a file that cannot be opened is reported and changes
    // nothing. Returns true when the comparison runs.
    bool CompareWith(const QString& path);
    void StopComparing();
    // Compares again after the first image changed (a new load).
    void Refresh();
    // The records of the kind that differ (none when not comparing) and the other image's path.
    std::vector<int> Changed(Kind kind) const;
    QString OtherPath() const { return other_ ? other_->path : QString(); }

  signals:
    void comparisonChanged(); // started, compared again or stopped

  private:
    struct Pane {
        QListWidget* list;
        Kind kind;
        QCheckBox* changedOnly;
        std::set<int> changed;
    };
    void BuildPanes();
    void MarkList(Pane& pane);
    void ShowChanges(std::optional<RecordKey> key);
    CompareSide First() const;
    CompareSide Second() const;

    TfmMain& window_;
    QAction* compare_;
    QAction* stop_;
    std::vector<Pane> panes_;
    ChangedFieldsTable* table_;
    QDockWidget* dock_;
    std::shared_ptr<const ShownImage> other_;
    bool marking_ = false;
};

} // namespace ts::app
