// The "Monsters" page: the monster list, the record memo InfoM beside the AI panel (the picture
// Image, the sprite view pMobImage and the AI memo InfoAI), and the display toggles.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QWidget>

#include "app/app_context.h"
#include "app/pages/record_page.h"
#include "app/widgets/canvas_view.h"
#include "app/widgets/filter_list.h"
#include "app/widgets/monster_sprite_widget.h"
#include "views/monster_view.h"

namespace ts::app {

// A ListRecordPage for Kind::Monster whose records are the entries of list_.
class MonsterPage : public QWidget, public ListRecordPage {
    Q_OBJECT
  public:
    explicit MonsterPage(AppContext& context, QWidget* parent = nullptr);

    void FillMonsterList();
    void lbMobClick(int index);
    void ShowMonsterInfo(int m);
    void ShowMonsterAI(int m);
    void ShowMobParsing();
    void ShowAIParsing();
    void bShowAIClick();
    void bShowImageClick();
    void SplitterMoved();
    void sbMobZoomChange();

    // The last measured widths in characters, as Options passes them to the memo views.
    int MobInfoWidth() const { return mobInfoWidth_; }
    int AIInfoWidth() const { return aiInfoWidth_; }

    // The list as it stands, for the export.
    const ListProvider& List() const { return *list_; }

  protected:
    // Watches resizes of infoM_, infoAI_ and imageBox_.
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    FilterList* RecordList() const override { return list_; }

  private:
    QWidget* BuildButtons();
    QWidget* BuildPanelAI();
    QToolButton* MakeToggle(const QString& objectName, const QString& caption, const QString& hint);
    void MeasureWidths();
    MonsterPageOptions Options() const;
    void ShowPictureFile(const MonsterSelection& selection);
    void CentreImage();

    AppContext& context_;
    // Handed to the sprite widget when it is built and on each ShowSprite; rebuilt on every image
    // load.
    SpritePaletteRows rows_;
    FilterList* list_;
    QPlainTextEdit* infoM_;
    QPlainTextEdit* infoAI_;
    QSplitter* splitter_;
    // panelAI_ through sprite_ are set by BuildPanelAI.
    QWidget* panelAI_ = nullptr;
    QWidget* imageBox_ = nullptr;
    CanvasView* image_ = nullptr;
    MonsterSpriteWidget* sprite_ = nullptr;
    // The toggle buttons are set by BuildButtons; their checked states feed Options.
    QToolButton* showHexInfo_ = nullptr;
    QToolButton* showDecInfo_ = nullptr;
    QToolButton* showHex_ = nullptr;
    QToolButton* showDec_ = nullptr;
    QToolButton* showDetailed_ = nullptr;
    QToolButton* showAI_ = nullptr;
    QToolButton* showImage_ = nullptr;
    // Default widths from the option structs, used only until the constructor first runs
    // MeasureWidths.
    int mobInfoWidth_ = MonsterInfoOptions{}.width;
    int aiInfoWidth_ = AIViewOptions{}.width;
};

} // namespace ts::app
