/*
 * Applies IPS, UPS and BPS patches to the open image and tracks the result. Apply patches the
 * image file named by the window; when that fails, it tries again with checksums ignored only to
 * decide whether to offer "Apply anyway". On success it loads the patched bytes with loading_ set,
 * so the image-loaded handler does not call Forget; any other load clears the patch state. Recent
 * entries store image and patch joined by a line break, which ParseRecentEntry splits again. The
 * refusal box is non-modal and deletes itself on close, and the QPointer then turns null.
 */
#include "app/patch_controller.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>

#include "app/compare/compare_controller.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/settings.h"
#include "app/status_line.h"
#include "rom/identify.h"
#include "rom/patch_file.h"

namespace ts::app {
namespace {

// An image and its patch in one recent-files entry: a line break cannot be part of a path the
// open dialog gives.
constexpr QChar kPairSeparator('\n');

// The file name without its folder, used in the status label, the message and recent-entry text.
QString Name(const QString& path) {
    return QFileInfo(path).fileName();
}

void RememberPair(const QString& image, const QString& patch) {
    // Absolute paths make the same pair match the same entry whatever the working folder.
    const QString entry =
        QFileInfo(image).absoluteFilePath() + kPairSeparator + QFileInfo(patch).absoluteFilePath();
    QStringList paths = RecentFiles();
    // Removing the entry before prepending it moves an existing pair to the front instead of
    // listing it twice.
    paths.removeAll(entry);
    paths.prepend(entry);
    SetRecentFiles(paths);
}

} // namespace

RecentEntry ParseRecentEntry(const QString& entry) {
    // "a.gba\nb.ips" splits into image "a.gba" and patch "b.ips"; an entry with no break is an
    // image with an empty patch.
    const auto at = entry.indexOf(kPairSeparator);
    if (at < 0) return {entry, {}};
    return {entry.left(at), entry.mid(at + 1)};
}

QString RecentEntryText(const RecentEntry& entry) {
    // A pair shows as the full image path, then "  +  " and the patch's file name only.
    return entry.patch.isEmpty() ? entry.image : entry.image + "  +  " + Name(entry.patch);
}

bool RecentEntryExists(const RecentEntry& entry) {
    // An image-only entry needs just the image file to exist.
    return QFileInfo(entry.image).isFile() &&
           (entry.patch.isEmpty() || QFileInfo(entry.patch).isFile());
}

bool PatchController::IsPatchName(const QString& path) {
    // The suffix is what follows the last dot, lowercased: "HACK.IPS" matches.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "ips" || suffix == "ups" || suffix == "bps";
}

PatchController::PatchController(TfmMain& window)
    : QObject(&window), window_(window), apply_(new QAction("Apply Patch…", &window)),
      compareUnpatched_(new QAction("Compare with the unpatched image", &window)),
      status_(new QLabel(&window)) {
    apply_->setObjectName("actApplyPatch");
    apply_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    compareUnpatched_->setObjectName("actCompareUnpatched");
    // Disabled until a patch is applied; Forget disables it again.
    compareUnpatched_->setEnabled(false);
    connect(apply_, &QAction::triggered, this, [this] {
        if (!window_.ROMLoaded()) {
            window_.Context().message("Open an image before applying a patch");
            return;
        }
        // The dialog opens in the image's folder.
        const QString name = QFileDialog::getOpenFileName(
            &window_, "Apply IPS/UPS/BPS patch", QFileInfo(window_.ImagePath()).absolutePath(),
            "Patches (*.ips *.ups *.bps *.IPS *.UPS *.BPS);;ALL (*)");
        if (!name.isEmpty()) Apply(name);
    });
    connect(compareUnpatched_, &QAction::triggered, this, [this] { CompareWithUnpatched(); });
    window.AddFileAction(apply_);
    window.AddFileAction(compareUnpatched_);
    status_->setObjectName("lblPatch");
    status_->hide();
    window.statusBar()->addPermanentWidget(status_);
    window.Context().events.OnImageLoaded(this, "Patch", [this] {
        // loading_ is true only during Apply's own load, so only a load of a different image
        // clears the patch state.
        if (!loading_) Forget();
    });
}

bool PatchController::Apply(const QString& patchPath, bool ignoreChecksums) {
    if (!window_.ROMLoaded()) {
        window_.Context().message("Open an image before applying a patch");
        return false;
    }
    const QString image = window_.ImagePath();
    const auto imageName = image.toStdString(), patchName = patchPath.toStdString();
    // The patch is applied to the file on disk, so an earlier patch is replaced, not stacked.
    auto file = ApplyPatchFile(imageName, patchName, ignoreChecksums);
    if (!file.error.empty()) {
        // "Apply anyway" only where ignoring the checksums would apply it.
        const bool anyway = !ignoreChecksums && !file.notFound &&
                            ApplyPatchFile(imageName, patchName, true).error.empty();
        Refuse(image, patchPath, QString::fromStdString(file.error), anyway);
        return false;
    }
    // A stale refusal from an earlier attempt closes once a patch applies.
    if (refusal_) refusal_->close();
    const BufferImage bytes(std::move(file.result.bytes));
    // The flag spans only the load, so the image-loaded event it fires does not call Forget.
    loading_ = true;
    window_.LoadROMBytes(bytes, image, patchPath);
    loading_ = false;
    patch_ = patchPath;
    if (auto* line = window_.findChild<StatusLine*>())
        line->ShowIdentity(IdentifyImage(bytes, window_.IsGBA()));
    QString state = QString::fromUtf8(ChecksumState(file.result).data(),
                                      static_cast<int>(ChecksumState(file.result).size()));
    // Warnings mean the checksums were ignored; the first warning becomes the tooltip.
    if (!file.result.warnings.empty()) state += " (applied anyway)";
    status_->setText(
        QString("%1: %2, %3")
            .arg(Name(patchPath),
                 QString::fromStdString(std::string(PatchFormatName(file.result.info->format))),
                 state));
    status_->setToolTip(QString::fromStdString(
        file.result.warnings.empty() ? std::string() : file.result.warnings.front()));
    status_->show();
    compareUnpatched_->setEnabled(true);
    RememberPair(image, patchPath);
    window_.MenuBar().UpdateRecent();
    return true;
}

bool PatchController::Open(const QString& image, const QString& patch, bool ignoreChecksums) {
    window_.LoadROM(image);
    // False when the load failed or left a different path open; no patch is applied then.
    if (!window_.ROMLoaded() || window_.ImagePath() != image) return false;
    return Apply(patch, ignoreChecksums);
}

bool PatchController::Dropped(const QString& path) {
    // True once taken as a patch, even if Apply then refuses it, because the refusal message
    // reports the failure.
    if (!IsPatchName(path) || !window_.ROMLoaded()) return false;
    Apply(path);
    return true;
}

bool PatchController::CompareWithUnpatched() {
    if (!Patched()) return false;
    // Compares against the image file on disk, which the patch never changed.
    return window_.Compare().CompareWith(window_.ImagePath());
}

void PatchController::Forget() {
    patch_.clear();
    status_->clear();
    status_->hide();
    compareUnpatched_->setEnabled(false);
}

void PatchController::Refuse(const QString& image, const QString& patch, const QString& reason,
                             bool anyway) {
    // Only one refusal shows at a time.
    if (refusal_) refusal_->close();
    auto* box = new QMessageBox(QMessageBox::Warning, "Patch not applied",
                                QString("%1 was not applied to %2.").arg(Name(patch), Name(image)),
                                QMessageBox::Close, &window_);
    box->setObjectName("msgPatchRefused");
    box->setInformativeText(reason);
    // With WA_DeleteOnClose, closing the box deletes it, and refusal_ becomes null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    if (anyway) {
        auto* button = box->addButton("Apply anyway", QMessageBox::AcceptRole);
        button->setObjectName("btnApplyAnyway");
        // Captures only the patch path; the image is read again from the window when the button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, patch] { Apply(patch, true); });
    }
    refusal_ = box;
    box->show();
}

} // namespace ts::app
