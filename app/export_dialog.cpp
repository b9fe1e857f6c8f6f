/*
 * Runs the full export on a worker thread while the GUI thread spins a local event loop. Run
 * copies the data and shows a window-modal progress dialog. The worker's progress callback posts
 * queued signals back to update the dialog and reads an atomic cancel flag. ExportAll asks for a
 * folder through a dialog that also takes a name not yet created, runs the export and passes the
 * report text to tell.
 */
#include "app/export_dialog.h"

#include <atomic>

#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QThread>

namespace ts::app {

ExportRunner::ExportRunner(QWidget* parent) : QObject(parent), parent_(parent) {}

ExportRunner::~ExportRunner() = default;

ExportResult ExportRunner::Run(const GameData& d, bool isGba, const QString& dir) {
    auto copy = std::make_unique<GameData>(d); // the window may load another image meanwhile
    QProgressDialog progress("Exporting to " + dir + "...", "Cancel", 0, 1, parent_);
    progress.setObjectName("ExportProgress");
    progress.setWindowTitle("Export all");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // With auto close and reset off, the dialog keeps its last value instead of resetting when the
    // value reaches the maximum. The maximum stays 1 until the first real total arrives.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    progress_ = &progress;

    std::atomic<bool> cancelled = false;
    connect(&progress, &QProgressDialog::canceled, this, [&cancelled] { cancelled = true; });
    connect(this, &ExportRunner::progressed, &progress, [&progress](int done, int total) {
        if (progress.wasCanceled()) return;
        // The max with 1 keeps a total of 0 from making the range 0..0, which QProgressDialog
        // shows as a busy indicator.
        progress.setMaximum(std::max(total, 1));
        progress.setValue(done);
    });

    ExportControl control;
    control.progress = [this, &cancelled](int done, int total) {
        if (workerStep) workerStep(done);
        // The worker must not touch widgets, so the signal is emitted from a call queued onto this
        // object's thread.
        QMetaObject::invokeMethod(
            this, [this, done, total] { emit progressed(done, total); }, Qt::QueuedConnection);
        // The flag is set on the GUI thread and read here on the worker, hence the atomic.
        return !cancelled;
    };
    ExportResult result;
    const std::filesystem::path folder = dir.toStdString();
    std::unique_ptr<QThread> worker(
        QThread::create([&] { result = ExportImage(*copy, isGba, folder, kExportAll, control); }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // The local loop keeps painting and delivers queued progress and Cancel clicks until the
    // worker's finished signal quits it. wait then makes sure the thread has stopped before result
    // is read.
    loop.exec();
    worker->wait();
    progress_ = nullptr;
    return result;
}

QString ExportReport(const ExportResult& result, const QString& dir) {
    QString text;
    switch (result.status) {
    case ExportStatus::Done:
        text = "The image was exported to " + dir + " (json, tablescope.sqlite, png).";
        break;
    case ExportStatus::Cancelled:
        text = "Export cancelled. The files completed before are in " + dir + ".";
        break;
    case ExportStatus::Failed:
        text = "Export failed: " + QString::fromStdString(result.error);
        break;
    }
    // Decoder messages, each once.
    QStringList messages;
    // Duplicates are dropped while keeping first-seen order: the messages A, B, A give "A\nB".
    for (const auto& m : result.messages)
        if (!messages.contains(QString::fromStdString(m))) messages << QString::fromStdString(m);
    if (!messages.isEmpty()) text += "\n\n" + messages.join("\n");
    return text;
}

namespace {

// A folder dialog that takes the name of a folder that does not exist yet: the export makes it.
class ExportFolderDialog : public QFileDialog {
  public:
    explicit ExportFolderDialog(QWidget* parent) : QFileDialog(parent, "Export all to folder") {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
        setOption(QFileDialog::DontUseNativeDialog);
        setLabelText(QFileDialog::Accept, "Export");
    }

    void accept() override {
        const QStringList chosen = selectedFiles();
        // A single path that does not exist, in a parent folder that does, is taken as a new
        // folder. It is accepted directly through done, without QFileDialog::accept's own checks.
        if (chosen.size() == 1 && !QFileInfo::exists(chosen.first()) &&
            QFileInfo(QFileInfo(chosen.first()).absolutePath()).isDir()) {
            folder_ = chosen.first();
            done(QDialog::Accepted);
            return;
        }
        QFileDialog::accept();
        // Otherwise the base class decides, and folder_ is set only if it accepted.
        if (result() == QDialog::Accepted && !selectedFiles().isEmpty())
            folder_ = selectedFiles().first();
    }

    QString Folder() const { return folder_; }

  private:
    QString folder_;
};

} // namespace

void ExportAll(QWidget* parent, const AppContext& context,
               const std::function<void(const QString&, bool)>& tell, QString dir) {
    if (!context.romLoaded) {
        tell("Open an image first: there is nothing to export.", false);
        return;
    }
    if (dir.isEmpty()) {
        ExportFolderDialog dialog(parent);
        if (dialog.exec() == QDialog::Accepted) dir = dialog.Folder();
    }
    // A cancelled dialog leaves dir empty, and nothing more happens, not even a message.
    if (dir.isEmpty()) return;
    ExportRunner runner(parent);
    const auto result = runner.Run(context.Data(), context.isGBA, dir);
    // A cancelled export still counts as success for tell, since the files already written remain
    // in dir.
    tell(ExportReport(result, dir), result.status != ExportStatus::Failed);
}

} // namespace ts::app
