// Files of the export: the folder, temporary names and renaming into place.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ts::exporting {

namespace fs = std::filesystem;

// The temporary name of a file while it is written: ".<name>.part" in the same folder.
fs::path PartPath(const fs::path& final);

// Creates dir when missing (not its parents) and checks that it is a folder in which files can
// be created. False with the reason in error.
bool PrepareFolder(const fs::path& dir, std::string& error);

// Creates the folder sub (a relative path) below dir; a part that exists must be a real folder,
// not a file or a link. False with the reason in error.
bool MakeSubfolder(const fs::path& dir, const fs::path& sub, std::string& error);

// Removes what lies at the temporary name of final so that a fresh file can be created there.
void ClearPart(const fs::path& part);

// Renames part to final (replacing final); on failure removes part. False with the reason.
bool Publish(const fs::path& part, const fs::path& final, std::string& error);

// Writes bytes to the temporary name of final and renames it into place.
bool WriteWhole(const fs::path& final, std::string_view bytes, std::string& error);

// "<path>: <reason>"
std::string PathError(const fs::path& path, const std::string& reason);

} // namespace ts::exporting
