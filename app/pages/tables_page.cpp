/*
 * Shows one kind of record as a sortable table with a quick text filter, an SQL where condition, a
 * changed-only switch while comparing, CSV export and copying. The table itself is built on the UI
 * thread, while the query database is built and where conditions run on at most one worker thread,
 * started by StartJob, whose done callback runs on the page in JobDone. The flags buildAgain_ and
 * whereAgain_ hold a build or a condition asked for while a job runs, and JobDone starts it.
 * Column widths and hidden columns are saved per kind after a delay and restored each time a kind
 * is shown.
 */
#include "app/pages/tables_page.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "app/colours.h"
#include "app/compare/compare_controller.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "export/files.h"
#include "export/query_format.h"

namespace ts::app {

namespace {

// How long a "where" condition may run before it is stopped.
constexpr double kWhereSeconds = 5;

// The kind's word serves as the settings key for its columns, the default export file name and the
// placeholder's table name.
QString Word(Kind kind) {
    return QString::fromUtf8(KindWord(kind).data(), static_cast<int>(KindWord(kind).size()));
}

} // namespace

TablesPage::TablesPage(AppContext& context)
    : context_(context), kinds_(new QComboBox), quick_(new QLineEdit), where_(new QLineEdit),
      error_(new QLabel), count_(new QLabel), changedOnly_(new QCheckBox("Changed only")),
      view_(new QTableView), whereDelay_(new QTimer(this)), saveDelay_(new QTimer(this)) {
    setObjectName("tsTables");
    setProperty("pageShortcut", "Ctrl+T");
    kinds_->setObjectName("cbTableKind");
    // Each entry's data is the Kind as an int, which CurrentKind reads back.
    for (const Kind kind : AllKinds()) kinds_->addItem(Word(kind), static_cast<int>(kind));
    quick_->setObjectName("edTableFilter");
    quick_->setPlaceholderText("Filter: text in any shown column");
    quick_->setClearButtonEnabled(true);
    where_->setObjectName("edTableWhere");
    where_->setClearButtonEnabled(true);
    error_->setObjectName("lbTableError");
    error_->setWordWrap(true);
    error_->hide();
    QPalette errorPalette = error_->palette();
    // The error line uses the warning colour of the page's palette.
    errorPalette.setColor(QPalette::WindowText, WarningColour(palette()));
    error_->setPalette(errorPalette);
    count_->setObjectName("lbTableCount");
    changedOnly_->setObjectName("cbTableChangedOnly");
    // Shown only while comparing, as ApplyChanged decides.
    changedOnly_->hide();
    auto* exportCsv = new QPushButton("Export view as CSV…");
    exportCsv->setObjectName("bTableExportCsv");

    view_->setObjectName("tvTable");
    view_->setModel(&model_);
    view_->setSortingEnabled(true);
    // No sort indicator at first, so rows stay in index order until a header is clicked.
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->verticalHeader()->hide();
    // Rows are the font's height plus 6 pixels.
    view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    view_->setWordWrap(false);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->installEventFilter(this);
    auto* copy = new QAction("Copy", view_);
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies only while the table has focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    view_->addAction(copy);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Kind"));
    top->addWidget(kinds_);
    top->addWidget(quick_, 1);
    top->addWidget(changedOnly_);
    top->addWidget(exportCsv);
    auto* condition = new QHBoxLayout;
    condition->addWidget(new QLabel("where"));
    condition->addWidget(where_, 1);
    condition->addWidget(count_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(condition);
    layout->addWidget(error_);
    layout->addWidget(view_, 1);

    whereDelay_->setSingleShot(true);
    // Each keystroke restarts the timer, so a condition runs once typing pauses for 300 ms; Return
    // runs it at once.
    whereDelay_->setInterval(300);
    saveDelay_->setSingleShot(true);
    // Column widths are saved 500 ms after the last resize.
    saveDelay_->setInterval(500);
    connect(kinds_, &QComboBox::currentIndexChanged, this, [this] { ShowKind(CurrentKind()); });
    connect(quick_, &QLineEdit::textChanged, this, [this] { ApplyQuickFilter(); });
    connect(where_, &QLineEdit::textChanged, whereDelay_, qOverload<>(&QTimer::start));
    connect(where_, &QLineEdit::returnPressed, this, [this] { RunWhere(); });
    connect(whereDelay_, &QTimer::timeout, this, [this] { RunWhere(); });
    connect(saveDelay_, &QTimer::timeout, this, [this] { SaveColumns(); });
    connect(changedOnly_, &QCheckBox::toggled, this, [this] { ApplyChanged(); });
    connect(exportCsv, &QPushButton::clicked, this, [this] { ExportClicked(); });
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(SelectedText()); });
    connect(view_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
    connect(view_->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            &TablesPage::ColumnMenu);
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // RestoreColumns sets widths under restoring_, so restoring never schedules a save.
        if (!restoring_) saveDelay_->start();
    });
    // Moving the current row tells the others which record is shown.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { AnnounceShownRecord(context_, this); });
    context_.events.OnImageLoaded(this, "Tables", [this] { Reload(); });
    // Shows the first kind in the box at once.
    ShowKind(CurrentKind());
}

// A running where condition is interrupted; a build has no jobDb_, so it runs to its end before
// the page goes.
TablesPage::~TablesPage() {
    if (job_) {
        if (jobDb_) jobDb_->Interrupt();
        job_->wait();
        delete job_;
    }
}

Kind TablesPage::CurrentKind() const {
    return static_cast<Kind>(kinds_->currentData().toInt());
}

std::optional<RecordKey> TablesPage::ShownRecord() const {
    // A negative row or a filtered table gives -1, which means no record.
    const int index = model_.RecordAt(view_->currentIndex().row());
    if (!context_.romLoaded || index < 0) return std::nullopt;
    return RecordKey{CurrentKind(), index};
}

void TablesPage::ShowKind(Kind kind) {
    // Setting the box's index fires currentIndexChanged, which calls ShowKind again with a
    // matching kind, so the rest runs once.
    if (CurrentKind() != kind) {
        kinds_->setCurrentIndex(kinds_->findData(static_cast<int>(kind))); // comes back here
        return;
    }
    // A pending save would use CurrentKind, already the new kind, and store the old columns under
    // the new name.
    saveDelay_->stop();
    RecordTable table;
    // Without a ROM the table is empty but still tagged with its kind.
    if (context_.romLoaded) table = BuildRecordTable(context_.Data(), kind, context_.isGBA);
    table.kind = kind;
    model_.SetTable(std::move(table));
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    RestoreColumns();
    // Blocked so clearing does not start whereDelay_; SetTable has already dropped the where set.
    where_->blockSignals(true);
    where_->clear();
    where_->blockSignals(false);
    // The placeholder names the kind's _named view when one exists, or the plain table otherwise.
    where_->setPlaceholderText("SQL condition on " + Word(kind) +
                               (exporting::HasNamedView(kind, context_.isGBA) ? "_named" : "") +
                               ", e.g. \"index\" < 10");
    ShowError({});
    ApplyQuickFilter();
    ApplyChanged();
}

// The old database belongs to the previous image; loadSeen_ marks a build as owed, which runs now
// if visible or on the next show.
void TablesPage::Reload() {
    db_.reset();
    loadSeen_ = true;
    ShowKind(CurrentKind());
    if (isVisible()) StartBuild();
}

void TablesPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // compareSeen_ makes the comparison signal connect only once, on the first show inside a
    // TfmMain.
    if (auto* window = dynamic_cast<TfmMain*>(this->window()); window && !compareSeen_) {
        compareSeen_ = true;
        connect(&window->Compare(), &CompareController::comparisonChanged, this,
                [this] { ApplyChanged(); });
        ApplyChanged();
    }
    // The database is built only once the page is seen after a load.
    if (loadSeen_ && !db_) StartBuild();
}

// Callers check job_ first, since one job runs at a time; jobDb_ is kept so the destructor and
// RunWhere can interrupt it.
void TablesPage::StartJob(std::shared_ptr<QueryDb> db, std::function<void()> work,
                          std::function<void()> done) {
    jobDb_ = std::move(db);
    jobDone_ = std::move(done);
    job_ = QThread::create(std::move(work));
    connect(job_, &QThread::finished, this, &TablesPage::JobDone);
    job_->start();
}

void TablesPage::JobDone() {
    // deleteLater because this runs from the thread's own finished signal.
    job_->deleteLater();
    job_ = nullptr;
    jobDb_.reset();
    // The callback is moved out first, so no stale callback is left behind if it starts another
    // job.
    if (auto done = std::move(jobDone_)) done();
    // A pending build runs before a pending condition; the build's done callback sets whereAgain_
    // again when a condition is typed.
    if (buildAgain_)
        StartBuild();
    else if (whereAgain_)
        RunWhere();
}

void TablesPage::StartBuild() {
    if (!context_.romLoaded) return;
    // While a job runs, the build is only noted and JobDone starts it.
    buildAgain_ = job_ != nullptr;
    if (job_) return;
    loadSeen_ = false;
    count_->setText("Preparing…");
    // The build holds the shown image, which nothing changes, so a load meanwhile is harmless.
    auto image = context_.image;
    // Shared by the worker, which writes it, and the done callback, which reads it after the
    // thread has finished.
    auto built = std::make_shared<std::pair<std::unique_ptr<QueryDb>, std::string>>();
    StartJob(
        nullptr,
        [image, built] { built->first = QueryDb::Build(image->data, image->isGBA, built->second); },
        [this, built] {
            db_ = std::move(built->first);
            if (!db_)
                ShowError("Cannot prepare the database: " + QString::fromStdString(built->second));
            // A condition typed before the database was ready runs once the build finishes.
            whereAgain_ = whereAgain_ || !where_->text().trimmed().isEmpty();
            UpdateCount();
        });
}

void TablesPage::RunWhere() {
    whereDelay_->stop();
    const QString condition = where_->text().trimmed();
    whereAgain_ = false;
    // An empty condition clears the where set without needing the database.
    if (condition.isEmpty()) {
        model_.SetWhere(std::nullopt);
        ShowError({});
        UpdateCount();
        return;
    }
    if (job_ || !db_) { // after the build or the condition that runs now
        whereAgain_ = true;
        // jobDb_ is set only for a running condition, which is interrupted so the newer one
        // follows sooner; with no database and no job, a build starts first.
        if (job_ && jobDb_) jobDb_->Interrupt();
        if (!job_) StartBuild();
        return;
    }
    auto result = std::make_shared<WhereResult>();
    const Kind kind = CurrentKind();
    // The copy keeps the database alive for the worker even if Reload resets db_.
    auto db = db_;
    StartJob(
        db,
        [db, result, kind, text = condition.toStdString()] {
            *result = ts::RunWhere(*db, kind, text, kWhereSeconds);
        },
        [this, result, kind, condition] {
            // A result for a kind or text that has changed since is dropped.
            if (kind != CurrentKind() || condition != where_->text().trimmed()) return;
            switch (result->status) {
            case QueryStatus::Done:
                model_.SetWhere(result->indices);
                ShowError({});
                break;
            case QueryStatus::Stopped:
                // Interrupted: the rows stay as they were, and the newer condition follows through
                // whereAgain_.
                break;
            case QueryStatus::TimedOut:
                // A timed-out condition leaves the previous where set in place.
                ShowError(QString("Stopped: the condition ran longer than %1 seconds; the rows "
                                  "shown are those of the last condition that ran")
                              .arg(kWhereSeconds));
                break;
            default:
                // Any other status shows the query's message and leaves the rows as they were.
                ShowError(QString::fromStdString(result->message));
            }
            UpdateCount();
        });
}

void TablesPage::ShowError(const QString& text) {
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
}

void TablesPage::UpdateCount() {
    if (!context_.romLoaded) {
        count_->clear();
        return;
    }
    // "Preparing…" only while there is no database and a job runs; otherwise the count, for
    // example "37 of 495".
    count_->setText(!db_ && job_
                        ? QString("Preparing…")
                        : QString("%1 of %2").arg(model_.rowCount()).arg(model_.TotalRows()));
}

void TablesPage::ApplyQuickFilter() {
    std::vector<int> shown;
    // Only visible columns are searched, so showing or hiding a column reruns this.
    for (int c = 0; c < model_.columnCount(); ++c)
        if (!view_->isColumnHidden(c)) shown.push_back(c);
    model_.SetQuickFilter(quick_->text(), shown);
    UpdateCount();
}

void TablesPage::ApplyChanged() {
    auto* window = dynamic_cast<TfmMain*>(this->window());
    // Without a TfmMain window, or when not comparing, the switch is hidden and unchecked and the
    // marks are cleared.
    const bool comparing = window && window->Compare().Comparing();
    changedOnly_->setVisible(comparing);
    if (!comparing) {
        changedOnly_->setChecked(false);
        model_.SetChanged({}, {}, false);
    } else {
        const auto changed = window->Compare().Changed(CurrentKind());
        model_.SetChanged(std::set<int>(changed.begin(), changed.end()),
                          "Differs in " + window->Compare().OtherPath(), changedOnly_->isChecked());
    }
    UpdateCount();
}

void TablesPage::OpenRow(int row) {
    const int index = model_.RecordAt(row);
    if (index >= 0 && context_.openRecord) context_.openRecord(CurrentKind(), index);
}

bool TablesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter open the current row and are consumed, so the view never sees them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenRow(view_->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Columns that are shown, in the order the header shows them.
std::vector<int> TablesPage::ShownColumns() const {
    std::vector<int> out;
    const auto* header = view_->horizontalHeader();
    // Walks the header's visual order, so output follows the columns as they are shown.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int c = header->logicalIndex(visual);
        if (!header->isSectionHidden(c)) out.push_back(c);
    }
    return out;
}

// A header line of the shown columns, then one line for each given model row.
std::string TablesPage::Lines(QueryFormat format, const std::vector<int>& rows) const {
    const auto columns = ShownColumns();
    std::vector<std::string> line;
    for (const int c : columns)
        line.push_back(model_.Table().columns[static_cast<std::size_t>(c)].name);
    std::string out = FormatLine(format, line);
    for (const int r : rows) {
        line.clear();
        for (const int c : columns) line.push_back(model_.CellText(r, c));
        out += FormatLine(format, line);
    }
    return out;
}

QString TablesPage::SelectedText() const {
    std::set<int> rows;
    // Rows and columns collect in sorted sets: selected cells (5,2) and (1,0) give rows 1 and 5
    // and columns 0 and 2, so the text is a header of those two columns followed by rows 1 and 5.
    for (const auto& index : view_->selectionModel()->selectedIndexes()) rows.insert(index.row());
    if (rows.empty()) return {};
    // The selected rows with the columns that hold a selected cell.
    std::set<int> selectedColumns;
    for (const auto& index : view_->selectionModel()->selectedIndexes())
        selectedColumns.insert(index.column());
    const auto columns = ShownColumns();
    std::vector<std::string> line;
    for (const int c : columns)
        if (selectedColumns.contains(c))
            line.push_back(model_.Table().columns[static_cast<std::size_t>(c)].name);
    std::string out = FormatLine(QueryFormat::Tsv, line);
    for (const int r : rows) {
        line.clear();
        for (const int c : columns)
            if (selectedColumns.contains(c)) line.push_back(model_.CellText(r, c));
        out += FormatLine(QueryFormat::Tsv, line);
    }
    return QString::fromStdString(out);
}

std::string TablesPage::ViewCsv() const {
    // Every shown row in view order, so the export follows the current sort and filters.
    std::vector<int> rows(static_cast<std::size_t>(model_.rowCount()));
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
    return Lines(QueryFormat::Csv, rows);
}

bool TablesPage::ExportCsv(const QString& path, QString& error) const {
    std::string reason;
    if (exporting::WriteWhole(path.toStdString(), ViewCsv(), reason)) return true;
    error = QString::fromStdString(reason);
    return false;
}

void TablesPage::ExportClicked() {
    // The suggested file name is the kind's word plus .csv.
    const QString path = QFileDialog::getSaveFileName(this, "Export view as CSV",
                                                      Word(CurrentKind()) + ".csv", "CSV (*.csv)");
    QString error;
    // A cancelled dialog gives an empty path, and nothing is written.
    if (!path.isEmpty() && !ExportCsv(path, error) && context_.message)
        context_.message("Cannot export the view: " + error);
}

void TablesPage::ColumnMenu(const QPoint& at) {
    QMenu menu(this);
    const auto& columns = model_.Table().columns;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        auto* entry =
            menu.addAction(QString::fromStdString(columns[static_cast<std::size_t>(c)].name));
        entry->setCheckable(true);
        entry->setChecked(!view_->isColumnHidden(c));
        // The last shown column stays.
        entry->setEnabled(view_->isColumnHidden(c) || ShownColumns().size() > 1);
        connect(entry, &QAction::toggled, this, [this, c](bool shown) {
            view_->setColumnHidden(c, !shown);
            // Saved at once rather than through saveDelay_, then the quick filter reruns on the
            // new set of columns.
            SaveColumns();
            ApplyQuickFilter();
        });
    }
    menu.exec(view_->horizontalHeader()->mapToGlobal(at));
}

void TablesPage::SaveColumns() {
    saveDelay_->stop();
    // Nothing is saved without a ROM, since the table is then empty.
    if (!context_.romLoaded) return;
    TableColumnsLayout layout;
    const auto& columns = model_.Table().columns;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const auto name = QString::fromStdString(columns[static_cast<std::size_t>(c)].name);
        // Hidden columns are stored by name without a width; shown ones by name with their width.
        if (view_->isColumnHidden(c))
            layout.hidden << name;
        else
            layout.widths[name] = view_->columnWidth(c);
    }
    SetTableColumns(Word(CurrentKind()), layout);
}

void TablesPage::RestoreColumns() {
    // While restoring_ is set, the sectionResized handler schedules no save.
    restoring_ = true;
    const auto layout = TableColumns(Word(CurrentKind()));
    const auto& columns = model_.Table().columns;
    const int standard = view_->horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const auto name = QString::fromStdString(columns[static_cast<std::size_t>(c)].name);
        view_->setColumnHidden(c, layout.hidden.contains(name));
        // Columns without a saved entry are shown at the header's default width.
        view_->setColumnWidth(c, layout.widths.value(name, standard));
    }
    restoring_ = false;
}

} // namespace ts::app
