// The whole image written as data files: JSON per kind, one SQLite database and every picture as
// PNG. Every file is written under a temporary name and renamed when complete; nothing outside
// the folder is touched.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rom/game_data.h"

namespace ts {

enum ExportFormat : unsigned {
    kExportJson = 1,
    kExportSqlite = 2,
    kExportPng = 4,
    kExportAll = kExportJson | kExportSqlite | kExportPng,
};

// "json,sqlite,png" in any order and subset; nullopt for an empty list or an unknown word.
std::optional<unsigned> ParseExportFormats(std::string_view list);

// The file names the export uses below its folder.
inline constexpr std::string_view kSqliteFileName = "tablescope.sqlite";

struct ExportControl {
    // Called before the first step and after each one with the steps done and their total;
    // returning false cancels the export. May be empty.
    std::function<bool(int done, int total)> progress;
};

enum class ExportStatus { Done, Cancelled, Failed };

struct ExportResult {
    ExportStatus status = ExportStatus::Done;
    std::string error;                 // Failed: the reason, naming the path
    std::vector<std::string> messages; // decoder messages, in order
    std::vector<std::string> files;    // files written, relative to the folder, in order
};

// Writes the formats of the loaded data d into dir, creating dir when missing (its parent must
// exist). A cancelled or failed export leaves the files completed before it and no partial file
// under a final name.
ExportResult ExportImage(const GameData& d, bool isGba, const std::filesystem::path& dir,
                         unsigned formats, const ExportControl& control = {});

} // namespace ts
