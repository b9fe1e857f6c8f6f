// The "Jobs" page, with the job sprite view.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include "app/app_context.h"
#include "app/pages/record_page.h"
#include "app/widgets/filter_list.h"
#include "app/widgets/job_sprite_widget.h"

namespace ts::app {

// Its record list is list_, through which ListRecordPage selects jobs and reports the shown one.
class JobPage : public QWidget, public ListRecordPage {
    Q_OBJECT
  public:
    explicit JobPage(AppContext& context, QWidget* parent = nullptr);

    void FilterJobClick();
    void lbJobClick(int index);

    JobSpriteWidget* Sprite() const { return sprite_; }

  protected:
    // ListRecordPage's ShowRecord and ShownRecord both go through this list.
    FilterList* RecordList() const override { return list_; }

  private:
    QWidget* BuildAdvanced();

    AppContext& context_;
    FilterList* list_;
    QPlainTextEdit* info_;
    // Sprite hands out this pointer as it stands, so it is null if it was never set.
    JobSpriteWidget* sprite_ = nullptr;
};

} // namespace ts::app
