// TfmMain: the main window with its eleven pages, the loaded/platform flags and LoadROM.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QTabWidget>

#include "app/app_context.h"

namespace ts::app {

// The refresh sequence after a load, in this order.
enum RefreshOrder {
    kRefreshWeapons = 1,
    kRefreshArmours,
    kRefreshMonsters,
    kRefreshActions,
    kRefreshAbilities,
    kRefreshJobs,
    kRefreshItems,
    kRefreshBattleList,
    kRefreshMonsterGroups,
    kRefreshWorldMap,
    kRefreshTreasure,
    kRefreshBackgrounds,
};

// The right-hand part of a page that "Show/Hide Advanced" shows or hides carries this name.
inline constexpr const char* kAdvancedPanel = "advancedPanel";

class CompareController;

class TfmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfmMain(QWidget* parent = nullptr);
    ~TfmMain() override;

    // Opens, loads and refreshes every page; a file that cannot be opened is reported and
    // leaves flags, tables and lists as they were.
    void LoadROM(const QString& fileName);
    void bOpenROMClick();
    void bAdvancedClick(QAbstractButton* sender);

    AppContext& Context() { return context_; }
    bool ROMLoaded() const { return context_.romLoaded; }
    bool IsGBA() const { return context_.isGBA; }
    QTabWidget* Pages() const { return pages_; }
    // Compare mode: "Compare with…" (Ctrl+D) and "Stop comparing", for menus and buttons.
    CompareController& Compare() const { return *compare_; }
    QAction* CompareAction() const;
    QAction* StopCompareAction() const;

    // A page refreshes itself after a load through a step; steps run by ascending order number
    // (the numbers of RefreshOrder), whatever order the pages are built in.
    void AddRefreshStep(int order, const QString& name, std::function<void()> step);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildPages();
    void ShowAdvancedPanels(bool show);

    std::unique_ptr<GameData> data_;
    AppContext context_;
    QTabWidget* pages_;
    struct RefreshStep {
        int order;
        QString name;
        std::function<void()> run;
    };
    std::vector<RefreshStep> refreshSteps_;
    CompareController* compare_ = nullptr;
};

} // namespace ts::app
