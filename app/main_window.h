// TfmMain: the main window with its eleven pages, the loaded/platform flags and LoadROM.
#pragma once

#include <memory>
#include <optional>

#include <QMainWindow>
#include <QTabWidget>

#include "app/app_context.h"

namespace ts {
class ImageReader;
}

namespace ts::app {

// The right-hand part of a page that "Show/Hide Advanced" shows or hides carries this name.
inline constexpr const char* kAdvancedPanel = "advancedPanel";

class CompareController;
class Menus;
class PatchController;
class StatusLine;

class TfmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfmMain(QWidget* parent = nullptr);
    ~TfmMain() override;

    // Opens, loads and refreshes every page; a file that cannot be opened is reported and
    // leaves the caption, flags, tables and lists as they were.
    void LoadROM(const QString& fileName);
    // Loads bytes read from path and changed in memory by the patch file at patch.
    void LoadROMBytes(const ImageReader& image, const QString& path, const QString& patch);
    // The image file shown (patched or not).
    const QString& ImagePath() const { return context_.image->path; }
    void bOpenROMClick();
    // "Show/Hide Advanced": shows or hides the advanced panels inside the window's size.
    void bAdvancedClick();
    bool AdvancedPanelsShown() const { return panelsShown_; }

    AppContext& Context() { return context_; }
    bool ROMLoaded() const { return context_.romLoaded; }
    bool IsGBA() const { return context_.isGBA; }
    QTabWidget* Pages() const { return pages_; }
    // The page of tab i (each tab holds its page in a scroll area), the current one, and
    // making a page current.
    QWidget* Page(int i) const;
    QWidget* CurrentPage() const;
    void ShowPage(const QWidget* page);
    // The size the window opens at before settings are applied.
    QSize InitialSize() const { return initialSize_; }
    // Compare mode: "Compare with…" (Ctrl+D) and "Stop comparing", for menus and buttons.
    CompareController& Compare() const { return *compare_; }
    QAction* CompareAction() const;
    QAction* StopCompareAction() const;
    // Menu entries for actions other parts bring (their shortcuts then show in the menus).
    void AddFileAction(QAction* action);
    void AddViewAction(QAction* action);
    Menus& MenuBar() const { return *menus_; }
    // "<image>[ + <patch>][ compared with <other>] — Tablescope", or the first caption before
    // any image.
    void UpdateCaption();
    // Apply Patch…, Compare with the unpatched image, dropped patches.
    PatchController& Patches() const { return *patches_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QSize FitSize();
    // Makes image the shown one and has every page show it.
    void Show(std::shared_ptr<const ShownImage> image);
    void ShowAdvancedPanels(bool show);
    void RestoreSettings();

    AppContext context_;
    QTabWidget* pages_;
    QSize initialSize_;
    bool panelsShown_ = true;
    CompareController* compare_ = nullptr;
    Menus* menus_ = nullptr;
    StatusLine* status_ = nullptr;
    PatchController* patches_ = nullptr;
};

} // namespace ts::app
