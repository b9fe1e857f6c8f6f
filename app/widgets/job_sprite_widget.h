// The job sprite view of the Jobs page: the character and show toggle, and gbPalette with the
// 16 palette rows of edit boxes, the painted sprite and its frame, zoom and transparency
// controls.
#pragma once

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include "app/app_context.h"
#include "app/widgets/canvas_view.h"
#include "views/job_sprite_view.h"

namespace ts::app {

class JobSpriteWidget : public QWidget {
    Q_OBJECT
  public:
    explicit JobSpriteWidget(AppContext& context, QWidget* parent = nullptr);

    // The job list chose job j: its palette for the character in cbChar, then the sprite.
    void ShowJob(int j);

    void ShowJobPalette(int character, int job);
    void PaintJobSprite();

    // Handlers.
    void RedrawSpriteJob();
    void sbJobFrameChange();
    void cbCharChange();
    void bShowJobSpriteClick();

    int Job() const { return job_; }
    const JobPaletteRows& Rows() const { return rows_; }
    // The options the sprite is painted with now.
    JobSpriteOptions Options() const;

  private:
    void BuildPaletteRows();

    AppContext& context_;
    JobPaletteRows rows_;
    // Per row: swatch, R, G, B, SNES, RGB.
    std::array<std::array<QLineEdit*, 6>, 16> edits_{};
    int job_ = -1; // none chosen yet
    QComboBox* cbChar_;
    QToolButton* bShowJobSprite_;
    QGroupBox* gbPalette_;
    CanvasView* sprite_;
    QScrollBar* sbJobFrame_;
    QLabel* note_ = nullptr; // why a GBA image shows no sprite
    QLabel* lPosition_;
    QScrollBar* sbZoom_;
    QLabel* lZoom_;
    QCheckBox* cbTransparent_;
};

} // namespace ts::app
