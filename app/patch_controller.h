// Patches in the window: File > Apply Patch… (or a dropped .ips/.ups/.bps file) shows the open
// image with an IPS, UPS or BPS patch applied in memory, names both in the caption and the patch
// in the status bar, remembers the pair among the recent files, and compares the result with the
// unpatched image in one click. A patch that does not apply is refused in a non-modal message,
// with "Apply anyway" where only its checksums failed; the image shown stays as it was.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

namespace ts::app {

class TfmMain;

// A recent-files entry: an image alone, or an image with a patch.
struct RecentEntry {
    QString image, patch;
};
RecentEntry ParseRecentEntry(const QString& entry);
QString RecentEntryText(const RecentEntry& entry);
bool RecentEntryExists(const RecentEntry& entry);

class PatchController : public QObject {
    Q_OBJECT
  public:
    explicit PatchController(TfmMain& window);

    QAction* ApplyAction() const { return apply_; }
    QAction* CompareUnpatchedAction() const { return compareUnpatched_; }

    // Applies the patch file to the open image file (a patch applied before is replaced).
    bool Apply(const QString& patchPath, bool ignoreChecksums = false);
    // Opens image, then applies patch to it (recent pairs, the command line).
    bool Open(const QString& image, const QString& patch, bool ignoreChecksums = false);
    // A dropped file: true when it is named as a patch (.ips, .ups, .bps in any case) and an
    // image is open, and so was taken as a patch.
    bool Dropped(const QString& path);
    // Compare mode with the image file as it is on disk.
    bool CompareWithUnpatched();

    bool Patched() const { return !patch_.isEmpty(); }
    // The refusal message while it shows, else null.
    QMessageBox* Refusal() const { return refusal_; }

    static bool IsPatchName(const QString& path);

  private:
    void Refuse(const QString& image, const QString& patch, const QString& reason, bool anyway);
    void Forget();

    TfmMain& window_;
    QAction* apply_;
    QAction* compareUnpatched_;
    QLabel* status_;
    QPointer<QMessageBox> refusal_;
    QString patch_;
    bool loading_ = false;
};

} // namespace ts::app
