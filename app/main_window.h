// TfmMain: the main window with its eleven pages, the loaded/platform flags and LoadROM.
#pragma once

#include <memory>
#include <optional>

#include <QMainWindow>
#include <QTabWidget>

#include "app/app_context.h"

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

class TfmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfmMain(QWidget* parent = nullptr);
    ~TfmMain() override;

    // Opens, loads and refreshes every page; a file that cannot be opened is reported and
    // leaves the caption, flags, tables and lists as they were.
    void LoadROM(const QString& fileName);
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

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    WindowSizes FitSizes();
    void ShowAdvancedPanels(bool show);

    std::unique_ptr<GameData> data_;
    AppContext context_;
    QTabWidget* pages_;
    WindowSizes sizes_{};
    bool panelsShown_ = true;
    // Set by a click until the window manager has applied its width (resizes arrive later).
    std::optional<bool> clickedWide_;
    CompareController* compare_ = nullptr;
};

} // namespace ts::app
