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

// The window's sizes, grown from the original design's with the UI font and the pages.
struct WindowSizes {
    QSize initial; // the size the window opens at
    int narrow;    // client width with only the list and the memo
    int wide;      // client width with the advanced panels
    int showBelow; // a client width below this hides the advanced panels

    // The design's sizes times scale.
    static WindowSizes Scaled(double scale);
};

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
    // Loads bytes read from path and changed in memory (a patched image) under the caption.
    void LoadROMBytes(const ImageReader& image, const QString& path, const QString& caption);
    // The image file shown (patched or not).
    const QString& ImagePath() const { return imagePath_; }
    void bOpenROMClick();
    // "Show/Hide Advanced": narrows a wide window, widens a narrow one.
    void bAdvancedClick();

    AppContext& Context() { return context_; }
    bool ROMLoaded() const { return context_.romLoaded; }
    bool IsGBA() const { return context_.isGBA; }
    QTabWidget* Pages() const { return pages_; }
    const WindowSizes& Sizes() const { return sizes_; }
    // Compare mode: "Compare with…" (Ctrl+D) and "Stop comparing", for menus and buttons.
    CompareController& Compare() const { return *compare_; }
    QAction* CompareAction() const;
    QAction* StopCompareAction() const;
    // Menu entries for actions other parts bring (their shortcuts then show in the menus).
    void AddFileAction(QAction* action);
    void AddViewAction(QAction* action);
    Menus& MenuBar() const { return *menus_; }
    // Apply Patch…, Compare with the unpatched image, dropped patches.
    PatchController& Patches() const { return *patches_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    WindowSizes FitSizes();
    void ShowAdvancedPanels(bool show);
    void RestoreSettings();

    std::unique_ptr<GameData> data_;
    AppContext context_;
    QTabWidget* pages_;
    WindowSizes sizes_{};
    bool panelsShown_ = true;
    // Set by a click until the window manager has applied its width (resizes arrive later).
    std::optional<bool> clickedWide_;
    CompareController* compare_ = nullptr;
    Menus* menus_ = nullptr;
    StatusLine* status_ = nullptr;
    PatchController* patches_ = nullptr;
    QString imagePath_;
};

} // namespace ts::app
