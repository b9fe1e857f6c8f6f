// The "Backgrounds" page: the battle backgrounds of the GBA background bank.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include "app/app_context.h"
#include "app/pages/record_page.h"
#include "app/widgets/canvas_view.h"
#include "app/widgets/filter_list.h"
#include "gfx/canvas.h"

namespace ts::app {

// The button colour of the widget's palette, red in the low byte.
Colour ButtonFace(const QWidget* w);

class BackgroundPage : public QWidget, public ListRecordPage {
    Q_OBJECT
  public:
    explicit BackgroundPage(AppContext& context, QWidget* parent = nullptr);

    void FillBackgroundList(); // the load's refresh step
    void lbBackgroundClick(int background);
    void sbBackZoomChange();
    void sbBackAnimChange();

  protected:
    FilterList* RecordList() const override { return list_; }

  private:
    void Repaint();

    AppContext& context_;
    FilterList* list_;
    CanvasView* picture_;
    QLabel* zoomLabel_;
    QScrollBar* zoom_;
    QScrollBar* slide_;
};

} // namespace ts::app
