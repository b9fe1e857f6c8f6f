// "Export all...": the whole image written as JSON, SQLite and PNG into a folder, on a worker
// thread that works on its own copy of the data, with a cancellable progress dialog.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QProgressDialog>
#include <QString>

#include "app/app_context.h"
#include "export/export.h"

namespace ts::app {

class ExportRunner : public QObject {
    Q_OBJECT
  public:
    explicit ExportRunner(QWidget* parent);
    ~ExportRunner() override;

    // Exports a copy of d into dir and returns when the export has finished, failed or been
    // cancelled; events are handled meanwhile, so the window keeps painting.
    ExportResult Run(const GameData& d, bool isGba, const QString& dir);

    // The progress dialog while Run runs, else nullptr.
    QProgressDialog* Progress() const { return progress_; }

    // Called on the worker thread before each step with the steps done (tests hold it there).
    std::function<void(int done)> workerStep;

  signals:
    void progressed(int done, int total);

  private:
    QWidget* parent_;
    QProgressDialog* progress_ = nullptr;
};

// The text that says how an export into dir ended.
QString ExportReport(const ExportResult& result, const QString& dir);

// bExportAllClick: asks for a folder (unless dir is given), exports the loaded image into it and
// tells the outcome through tell (with whether it succeeded). A folder typed in the dialog that
// does not exist yet is made. Before a load it only tells that there is nothing to export.
void ExportAll(QWidget* parent, const AppContext& context,
               const std::function<void(const QString&, bool)>& tell, QString dir = {});

} // namespace ts::app
