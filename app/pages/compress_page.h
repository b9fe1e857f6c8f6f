// The "Compress" page: LZSS and LZ77 streams decoded from hexadecimal text, and the map test
// picture of Button1.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include "app/app_context.h"
#include "app/widgets/canvas_view.h"

namespace ts::app {

class CompressPage : public QWidget {
    Q_OBJECT
  public:
    explicit CompressPage(AppContext& context, QWidget* parent = nullptr);

    void bLZSSClick();
    void bLZ77Click();
    void Button1Click();

  private:
    void ShowMessages(const std::vector<std::string>& messages);

    AppContext& context_;
    CanvasView* picture_; // behind the controls, at (0, 0) of the page
    QPlainTextEdit* mZip_;
    QPlainTextEdit* mRaw_;
};

} // namespace ts::app
