// The Tables page: every record of a kind as a sortable table, with a quick filter, an SQL
// "where" condition run off the GUI thread on the image's database in memory, copying cells and
// exporting the view as CSV. Double-click or Enter opens the record on its page.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/app_context.h"
#include "app/pages/record_page.h"
#include "app/pages/record_table_model.h"
#include "export/query_db.h"
#include "export/query_format.h"
#include "export/sqlite_schema.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QThread;
class QTimer;

namespace ts::app {

class TablesPage : public QWidget, public RecordPage {
    Q_OBJECT
  public:
    explicit TablesPage(AppContext& context);
    ~TablesPage() override;

    // Opens nothing: the records open on their own pages. Tells the selected row's record.
    bool Holds(Kind) const override { return false; }
    bool ShowRecord(Kind, int) override { return false; }
    std::optional<RecordKey> ShownRecord() const override;

    void ShowKind(Kind kind);
    Kind CurrentKind() const;
    RecordTableModel& Model() { return model_; }
    QTableView* View() const { return view_; }
    // The selected cells as tab-separated text with a header line (what Ctrl+C copies).
    QString SelectedText() const;
    // The shown rows and columns as RFC 4180 text.
    std::string ViewCsv() const;
    // Writes ViewCsv to path under a temporary name; false with the reason.
    bool ExportCsv(const QString& path, QString& error) const;
    // True once the database of the loaded image is ready.
    bool DatabaseReady() const { return db_ != nullptr; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Reload();
    void StartBuild();
    void RunWhere();
    void StartJob(std::shared_ptr<QueryDb> db, std::function<void()> work,
                  std::function<void()> done);
    void JobDone();
    void ApplyQuickFilter();
    void ApplyChanged();
    void ShowError(const QString& text);
    void UpdateCount();
    void OpenRow(int row);
    void SaveColumns();
    void RestoreColumns();
    void ColumnMenu(const QPoint& at);
    void ExportClicked();
    std::vector<int> ShownColumns() const;
    std::string Lines(QueryFormat format, const std::vector<int>& rows) const;

    AppContext& context_;
    RecordTableModel model_;
    QComboBox* kinds_;
    QLineEdit* quick_;
    QLineEdit* where_;
    QLabel* error_;
    QLabel* count_;
    QCheckBox* changedOnly_;
    QTableView* view_;
    QTimer* whereDelay_;
    QTimer* saveDelay_;

    std::shared_ptr<QueryDb> db_; // the loaded image's database, once built
    bool loadSeen_ = false;       // an image was loaded since the database was last asked for
    QThread* job_ = nullptr;      // the build or a where condition running now
    std::shared_ptr<QueryDb> jobDb_;
    std::function<void()> jobDone_;
    bool whereAgain_ = false; // the condition changed while one ran, or waits for the build
    bool buildAgain_ = false; // a load came while a job ran
    bool compareSeen_ = false;
    bool restoring_ = false;
};

} // namespace ts::app
