// Tables and queries against loading the GBA sample: the database in memory (and the export's
// SQLite part of the same image), the table of the largest kind (actions) built and sorted by a
// number, a "where" filter over the monsters, and query 'SELECT 1' as a whole process against
// info (both run as the CLI).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "export/export.h"
#include "export/query_db.h"
#include "model/record_table.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

// Passed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GbaSample {
    fs::path image, out;
    std::unique_ptr<ts::GameData> data = std::make_unique<ts::GameData>();
    // Built from data once in Sample; the where benchmark queries it.
    std::unique_ptr<ts::QueryDb> db;
};

const GbaSample& Sample() {
    static const GbaSample s = [] {
        GbaSample g;
        // The process id in the folder name keeps runs that overlap from sharing files.
        const auto dir = fs::temp_directory_path() / ("ts_bench_query_" + std::to_string(getpid()));
        fs::create_directories(dir);
        g.image = dir / "sample.gba";
        g.out = dir / "out";
        ts::fixtures::WriteFile(g.image.string(), ts::fixtures::BuildGbaImage());
        ts::LoadImageFile(g.image.string(), *g.data);
        std::string error;
        // A build error message is not checked here.
        g.db = ts::QueryDb::Build(*g.data, true, error);
        return g;
    }();
    return s;
}

void BM_QueryBaseline_LoadGbaSample(benchmark::State& state) {
    const auto& s = Sample();
    auto data = std::make_unique<ts::GameData>();
    for (auto _ : state) benchmark::DoNotOptimize(ts::LoadImageFile(s.image.string(), *data));
}

// A whole new database is built from the shared loaded data on each iteration.
void BM_QueryDbBuild(benchmark::State& state) {
    const auto& s = Sample();
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(ts::QueryDb::Build(*s.data, true, error));
}

// The export's SQLite part alone, into a fresh folder.
void BM_QuerySqliteExport(benchmark::State& state) {
    const auto& s = Sample();
    for (auto _ : state) {
        // Removing the folder is left out of the timing, so each export starts fresh, as a first
        // one would.
        state.PauseTiming();
        fs::remove_all(s.out);
        state.ResumeTiming();
        const auto r = ts::ExportImage(*s.data, true, s.out, ts::kExportSqlite);
        if (r.status != ts::ExportStatus::Done) state.SkipWithError(r.error.c_str());
    }
}

void BM_QueryActionTableBuiltAndSorted(benchmark::State& state) {
    const auto& s = Sample();
    for (auto _ : state) {
        const auto t = ts::BuildRecordTable(*s.data, ts::Kind::Action, true);
        int column = 0;
        while (t.columns[static_cast<std::size_t>(column)].name != "mp_cost") ++column;
        benchmark::DoNotOptimize(ts::SortedRows(t, ts::AllRows(t), column, false));
    }
}

void BM_QueryWhereOverMonsters(benchmark::State& state) {
    const auto& s = Sample();
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto r = ts::RunWhere(*s.db, ts::Kind::Monster,
                                    "hp > 5000 and level < 30 and drop_common_name like '%a%'", 10);
        // rows keeps the last iteration's match count for the label.
        rows = r.indices.size();
    }
    state.SetLabel(std::to_string(rows) + " rows");
}

// The CLI run to its end with its output thrown away.
void RunCli(benchmark::State& state, std::vector<std::string> args) {
    // TS_CLI is both the program spawned and its argv[0].
    args.insert(args.begin(), TS_CLI);
    std::vector<char*> argv;
    // argv points into args' strings, so args must not change after this; the trailing null ends
    // the list, as posix_spawn needs.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child's stdout goes to /dev/null; its stderr still reaches the terminal.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        // A run fails if the spawn fails, the wait returns another pid, or the raw status is
        // non-zero; 0 means a normal exit with code 0.
        if (posix_spawn(&pid, TS_CLI, &actions, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || status != 0)
            state.SkipWithError("the CLI failed");
    }
    posix_spawn_file_actions_destroy(&actions);
}

void BM_QueryProcessBaseline_Info(benchmark::State& state) {
    // Baseline: starting a process and running info on the same image.
    RunCli(state, {"info", Sample().image.string()});
}

void BM_QueryProcessSelect1(benchmark::State& state) {
    // SELECT 1 touches no table, so its time over the info baseline is what the query command
    // itself adds.
    RunCli(state, {"query", Sample().image.string(), "SELECT 1"});
}

BENCHMARK(BM_QueryBaseline_LoadGbaSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryDbBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuerySqliteExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryActionTableBuiltAndSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryWhereOverMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryProcessBaseline_Info)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryProcessSelect1)->Unit(benchmark::kMillisecond);

} // namespace
