// The References panel: what refers to the record a page shows, grouped by relation, and what
// the record refers to ("Refers to"); each entry opens its record.
#pragma once

#include <optional>

#include <QWidget>

#include "model/xref.h"
#include "rom/game_data.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace ts::app {

class ReferencesPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ReferencesPanel(QWidget* parent = nullptr);

    // Lists the references of record (nothing for nullopt).
    void ShowReferences(const GameData& d, const XrefIndex& xref, std::optional<RecordKey> record);
    QTreeWidget* Tree() const { return tree_; }
    // What a click on an entry does: recordChosen with its record (group rows open nothing).
    void OpenItem(QTreeWidgetItem* item);

  signals:
    void recordChosen(ts::Kind kind, int index);

  private:
    QLabel* heading_;
    QTreeWidget* tree_;
};

} // namespace ts::app
