// Search, cross-references and Back/Forward for the main window: the search field and the two
// tool buttons at the top, the References panel below the pages, the indices rebuilt on every
// load, and the opening of records on their pages.
#pragma once

#include <memory>
#include <optional>

#include <QObject>

#include "app/app_context.h"
#include "model/find.h"
#include "model/xref.h"
#include "views/navigation_history.h"

class QAction;
class QDockWidget;
class QToolButton;

namespace ts::app {

class TfmMain;
class RecordPage;
class RecordSearch;
class ReferencesPanel;

class RecordNavigator : public QObject {
    Q_OBJECT
  public:
    explicit RecordNavigator(TfmMain& window);
    ~RecordNavigator() override;

    // Opens the record on its page as a click in its list would, remembered for Back; false when
    // no page shows it.
    bool Open(RecordKey key);
    void Back();
    void Forward();

    const XrefIndex& Xref() const;
    const NavigationHistory& History() const { return history_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Show(RecordKey key); // without touching the history
    void Rebuild();
    void RefreshPanel();
    void ShowPanel(std::optional<RecordKey> key);
    void UpdateButtons();
    RecordPage* CurrentPage() const;

    TfmMain& window_;
    std::shared_ptr<const ShownImage> image_;
    NavigationHistory history_;
    RecordSearch* search_;
    ReferencesPanel* panel_;
    QDockWidget* dock_;
    QAction* back_;
    QAction* forward_;
};

} // namespace ts::app
