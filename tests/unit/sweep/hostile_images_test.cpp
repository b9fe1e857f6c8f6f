// Hostile images: each is loaded over an earlier good load, then every page is browsed and
// every picture painted through the views, and its tables queried. Nothing may crash, hang or read
// outside a buffer (the asan preset runs this under ASan and UBSan).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "export/export.h"
#include "export/json_export.h"
#include "export/query_db.h"
#include "model/compare.h"
#include "model/record_table.h"
#include "rom/loaders.h"
#include "tests/fixtures/browse_all.h"
#include "tests/fixtures/image_writer.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

namespace fx = fixtures;
using Bytes = std::vector<std::uint8_t>;

// Aborts the run when one image takes longer than the bound: a hang, not a slow machine.
class Watchdog {
  public:
    explicit Watchdog(std::string what, std::chrono::seconds bound) : what_(std::move(what)) {
        thread_ = std::thread([this, bound] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, bound, [this] { return finished_; })) {
                std::fprintf(stderr, "hang: %s took longer than %lld s\n", what_.c_str(),
                             static_cast<long long>(bound.count()));
                std::abort();
            }
        });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

  private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

constexpr auto kBound = std::chrono::seconds(120);

// The ranges a loader reads, recorded on a good image.
class RecordingImage final : public ImageReader {
  public:
    explicit RecordingImage(const ImageReader& inner) : inner_(inner) {}
    std::uint64_t size() const override { return inner_.size(); }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const override {
        ranges.emplace_back(offset, dest.size());
        return inner_.readAt(offset, dest);
    }
    mutable std::vector<std::pair<std::uint64_t, std::size_t>> ranges;

  private:
    const ImageReader& inner_;
};

struct Hostile {
    std::string name;
    Bytes bytes;
    bool gba;
};

Bytes Random(std::size_t size, std::uint32_t seed) {
    Bytes b(size);
    fx::Rng rng(seed);
    for (auto& x : b) x = rng.Byte();
    return b;
}

Bytes Cut(const Bytes& b, std::size_t size) {
    return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(size, b.size())));
}

// Random bytes poured over each range the loader reads, one image per range.
std::vector<Hostile> Poured(const Bytes& good, bool gba) {
    auto scratch = std::make_unique<GameData>();
    const SpanImage image(good);
    RecordingImage rec(image);
    gba ? LoadGBAROM(rec, *scratch) : LoadSNESROM(rec, *scratch);
    std::vector<Hostile> out;
    std::uint32_t seed = gba ? 7000 : 3000;
    for (const auto& [offset, length] : rec.ranges) {
        Bytes b = good;
        fx::Rng rng(++seed);
        for (std::size_t k = 0; k < length && offset + k < b.size(); ++k)
            b[offset + k] = rng.Byte();
        out.push_back({(gba ? "gba" : "snes") + std::string(" poured at ") + std::to_string(offset),
                       std::move(b), gba});
    }
    return out;
}

std::vector<Hostile> HostileImages() {
    const Bytes snes = fx::BuildSnesImage(false), gba = fx::BuildGbaImage();
    std::vector<Hostile> list = {
        {"empty", {}, false},
        {"empty gba", {}, true},
        {"one byte", {0x42}, false},
        {"one byte gba", {0x42}, true},
        {"all zero", Bytes(fx::kSnesImageSize, 0x00), false},
        {"all 0xFF", Bytes(fx::kSnesImageSize, 0xFF), false},
        {"all 0xFF gba", Bytes(fx::kGbaImageSize, 0xFF), true},
        {"random", Random(fx::kSnesImageSize + 512, 1), false},
        {"random gba", Random(fx::kGbaImageSize, 2), true},
        {"snes named .gba", snes, true},
        {"gba named .smc", gba, false},
    };
    for (std::size_t cut :
         {std::size_t{100}, std::size_t{0x100000}, std::size_t{0x113100}, std::size_t{0x200060}})
        list.push_back({"snes cut at " + std::to_string(cut), Cut(snes, cut), false});
    for (std::size_t cut : {std::size_t{0x141C00}, std::size_t{0x241400}, std::size_t{0x36DD62},
                            std::size_t{0x36E000}})
        list.push_back({"gba cut at " + std::to_string(cut), Cut(gba, cut), true});
    for (auto& h : Poured(snes, false)) list.push_back(std::move(h));
    for (auto& h : Poured(gba, true)) list.push_back(std::move(h));
    return list;
}

// Exports the JSON files into dir: it completes and every file parses. (SQLite reads the same
// field values; the unit tests cover it.)
void ExportAndCheck(const GameData& d, bool gba, const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    const auto r = ExportImage(d, gba, dir, kExportJson);
    ASSERT_EQ(r.status, ExportStatus::Done) << r.error;
    for (const Kind kind : AllKinds()) {
        std::ifstream in(dir / "json" / (std::string(KindWord(kind)) + ".json"));
        const auto parsed = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << KindWord(kind);
        EXPECT_EQ(static_cast<int>(parsed.size()), RecordCount(d, kind)) << KindWord(kind);
    }
}

TEST(HostileImages, LoadAndBrowseEverything) {
    const Bytes goodSnes = fx::BuildSnesImage(true), goodGba = fx::BuildGbaImage();
    const auto dataDir = (std::filesystem::temp_directory_path() / "ts_sweep_no_data").string();
    const auto exportDir =
        std::filesystem::temp_directory_path() / ("ts_sweep_export_" + std::to_string(::getpid()));
    const auto hostile = HostileImages();
    for (std::size_t k = 0; k < hostile.size(); ++k) {
        const auto& h = hostile[k];
        SCOPED_TRACE(h.name);
        auto d = std::make_unique<GameData>();
        {
            Watchdog dog(h.name, kBound);
            // An earlier good load of the other platform: its tables stay where the new load does
            // not write.
            h.gba ? LoadSNESROM(SpanImage(goodSnes), *d) : LoadGBAROM(SpanImage(goodGba), *d);
            const auto keptName = d->itemNames[h.gba ? 0 : 259];
            h.gba ? LoadGBAROM(SpanImage(h.bytes), *d) : LoadSNESROM(SpanImage(h.bytes), *d);
            EXPECT_EQ(d->itemNames[h.gba ? 0 : 259], keptName);
            EXPECT_GT(fx::BrowseAll(*d, {h.gba, dataDir, 8}), 0u);
        }
        // Exported: each named image and every fourth poured or cut one, with a bound of its own.
        if (k % 4 == 0 || k < 11) {
            Watchdog exportDog(h.name + " export", kBound);
            ExportAndCheck(*d, h.gba, exportDir);
        }
    }
    std::filesystem::remove_all(exportDir);
}

// A loaded image with its reader, for comparisons.
struct Loaded {
    std::unique_ptr<GameData> data = std::make_unique<GameData>();
    SpanImage image;
    bool gba;
    Loaded(const Bytes& bytes, bool isGba) : image(bytes), gba(isGba) {
        gba ? LoadGBAROM(image, *data) : LoadSNESROM(image, *data);
    }
    CompareSide Side() const {
        return {data.get(), gba, gba ? 0 : SnesHeaderSize(image.size()), &image};
    }
};

std::size_t CompareAll(const Loaded& a, const Loaded& b, bool json) {
    const auto result = CompareImages(a.Side(), b.Side(), std::nullopt, json);
    std::size_t n = json ? DiffJson(result).dump().size() : 0;
    for (const auto& c : result.records) n += DiffLine(c).size();
    for (const auto& r : result.regions) n += DiffLine(r).size();
    return n;
}

// Each hostile image against the good image of its platform and against itself; the poured
// ranges (small differences) also as JSON, the others (differences everywhere) also against the
// other platform's good image.
TEST(HostileImages, CompareWithGoodImagesAndThemselves) {
    const Bytes snes = fx::BuildSnesImage(true), gba = fx::BuildGbaImage();
    const Loaded goodSnes(snes, false), goodGba(gba, true);
    for (const auto& h : HostileImages()) {
        SCOPED_TRACE(h.name);
        Watchdog dog(h.name, kBound);
        const Loaded hostile(h.bytes, h.gba), again(h.bytes, h.gba);
        const bool poured = h.name.find("poured") != std::string::npos;
        EXPECT_GT(CompareAll(hostile, h.gba ? goodGba : goodSnes, poured), 0u);
        if (!poured) {
            CompareAll(h.gba ? goodSnes : goodGba, hostile, false);
            for (const Kind kind : AllKinds())
                ChangedRecords(hostile.Side(), goodSnes.Side(), kind);
        }
        const auto self = CompareImages(hostile.Side(), again.Side());
        EXPECT_TRUE(self.records.empty() && self.regions.empty());
    }
}

// Each hostile image as tables and as a database in memory: a handful of reading statements,
// refused ones and a "where" filter; the endless query with a one-second bound on each named
// image. No statement may create a file.
TEST(HostileImages, QueriesOnEveryImage) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("ts_sweep_query_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string reads[] = {
        "SELECT * FROM monster_named ORDER BY hp DESC",
        "SELECT kind, count(*), max(target_index) FROM reference GROUP BY kind",
        "SELECT t.\"index\", t.content_text FROM treasure_named t",
        "SELECT * FROM weapon_named WHERE name LIKE '%a%'",
        "SELECT * FROM action",
    };
    const std::string refused[] = {
        "DELETE FROM monster",
        "ATTACH '" + (dir / "a.db").string() + "' AS a",
        "VACUUM INTO '" + (dir / "v.db").string() + "'",
        "SELECT 1; SELECT 2",
    };
    const auto hostile = HostileImages();
    for (std::size_t k = 0; k < hostile.size(); ++k) {
        const auto& h = hostile[k];
        SCOPED_TRACE(h.name);
        Watchdog dog(h.name + " queries", kBound);
        auto d = std::make_unique<GameData>();
        h.gba ? LoadGBAROM(SpanImage(h.bytes), *d) : LoadSNESROM(SpanImage(h.bytes), *d);
        for (const Kind kind : AllKinds()) {
            const auto t = BuildRecordTable(*d, kind, h.gba);
            SortedRows(t, AllRows(t), static_cast<int>(t.columns.size()) - 1, false);
        }
        std::string error;
        const auto db = QueryDb::Build(*d, h.gba, error);
        ASSERT_TRUE(db) << error;
        for (const auto& sql : reads) EXPECT_EQ(db->Run(sql, 10).status, QueryStatus::Done) << sql;
        for (const auto& sql : refused)
            EXPECT_EQ(db->Run(sql, 10).status, QueryStatus::Refused) << sql;
        const auto where =
            RunWhere(*db, Kind::Monster, "hp > 100 and drop_common_name is not null", 10);
        EXPECT_EQ(where.status, QueryStatus::Done) << where.message;
        if (k < 11) {
            EXPECT_EQ(db->Run("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                              "SELECT count(*) FROM c",
                              1)
                          .status,
                      QueryStatus::TimedOut);
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

TEST(HostileImages, FileMuchLargerThanAnImage) {
    const auto path = std::filesystem::temp_directory_path() / "ts_sweep_large.smc";
    {
        Bytes big = fx::BuildSnesImage(false);
        big.resize(64u << 20, 0xA5);
        ASSERT_TRUE(fx::WriteFile(path.string(), big));
    }
    auto d = std::make_unique<GameData>();
    Watchdog dog("64 MiB file", kBound);
    const auto outcome = LoadImageFile(path.string(), *d);
    EXPECT_EQ(outcome.status, LoadStatus::Loaded);
    EXPECT_EQ(d->monsterList[0].name.substr(0, fx::MonsterName(0).size()), fx::MonsterName(0));
    EXPECT_GT(fx::BrowseAll(*d, {false, "", 64}), 0u);
    std::filesystem::remove(path);
}

} // namespace
} // namespace ts
