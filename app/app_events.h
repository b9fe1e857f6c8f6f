// How the pages and the main window meet: signals instead of searches through the widget tree.
#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QWidget>

#include "model/xref.h"
#include "views/lists.h"

namespace ts::app {

class AppEvents : public QObject {
    Q_OBJECT
  public:
    // Runs step on every imageLoaded, in the order the steps were connected. A step that throws
    // is reported through report as "<name>: <what>" and the steps after it still run.
    void OnImageLoaded(QObject* receiver, const QString& name, std::function<void()> step);

    std::function<void(const QString&)> report;

  signals:
    void imageLoaded(); // an image was loaded: every page shows it
    // A page shows another record, however it was chosen (mouse, keys, filter, search, link,
    // Back/Forward, a load); sent after the page shows it.
    void currentRecordChanged(QWidget* page, ts::RecordKey key);
    void advancedClicked();          // a "Show/Hide Advanced" button was clicked
    void advancedToggled(bool wide); // that click widens (true) or narrows the window
    void advancedShown(bool shown);  // the advanced panels are shown (wide) or hidden (narrow)
};

// A browsing list as it stands, for the pages that export it.
class ListProvider {
  public:
    virtual ~ListProvider() = default;
    virtual ListEntries Entries() const = 0;
};

} // namespace ts::app
