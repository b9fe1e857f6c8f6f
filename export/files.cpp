/*
 * Each export file is first written under a hidden .part name in its own folder and then renamed
 * over its final name, so a final name never holds a half-written file. PrepareFolder checks the
 * top folder, MakeSubfolder builds relative paths below it part by part, and WriteWhole hands its
 * part to Publish, which removes the .part whenever it fails; PathError puts every reason in a
 * path-first form.
 */
#include "export/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace ts::exporting {

fs::path PartPath(const fs::path& final) {
    // For out/json/item.json this gives out/json/.item.json.part.
    return final.parent_path() / ("." + final.filename().string() + ".part");
}

std::string PathError(const fs::path& path, const std::string& reason) {
    return path.string() + ": " + reason;
}

namespace {

// The folder at path, created when missing; false with the reason when it cannot be one.
bool EnsureFolder(const fs::path& path, std::string& error) {
    std::error_code ec;
    // symlink_status does not follow links, so any part of a subfolder path that is a link is
    // refused instead of being followed.
    const auto st = fs::symlink_status(path, ec);
    if (fs::is_symlink(st)) {
        error = PathError(path, "is a link, not a folder");
        return false;
    }
    if (fs::exists(st)) {
        if (fs::is_directory(st)) return true;
        error = PathError(path, "is not a folder");
        return false;
    }
    // create_directory returning false with no error code means the folder already exists, which
    // is accepted.
    if (!fs::create_directory(path, ec) && ec) {
        error = PathError(path, "cannot create folder: " + ec.message());
        return false;
    }
    return true;
}

} // namespace

bool PrepareFolder(const fs::path& dir, std::string& error) {
    std::error_code ec;
    // status follows links here, so unlike the subfolders the top folder may be reached through a
    // link.
    const auto st = fs::status(dir, ec);
    if (fs::exists(st)) {
        if (!fs::is_directory(st)) {
            error = PathError(dir, "is not a folder");
            return false;
        }
    } else {
        fs::path full = fs::absolute(dir, ec);
        // absolute("out/") ends in an empty file name, so one step up is taken first; otherwise
        // the parent found would be out itself.
        if (!full.has_filename()) full = full.parent_path(); // "out/"
        const fs::path parent = full.parent_path();
        if (!fs::is_directory(parent, ec)) {
            error = PathError(dir, "the folder it would be in does not exist: " + parent.string());
            return false;
        }
        if (!fs::create_directory(dir, ec) && ec) {
            error = PathError(dir, "cannot create folder: " + ec.message());
            return false;
        }
    }
    // A file can be created in it (permissions alone do not tell for every file system or user).
    const fs::path probe = dir / ".tablescope-export.part";
    // A leftover probe is removed first so that fopen creates a fresh file.
    ClearPart(probe);
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) {
        error = PathError(dir, std::string("cannot write in this folder: ") + std::strerror(errno));
        return false;
    }
    std::fclose(f);
    fs::remove(probe, ec);
    return true;
}

bool MakeSubfolder(const fs::path& dir, const fs::path& sub, std::string& error) {
    fs::path path = dir;
    for (const auto& part : sub) {
        path /= part;
        if (!EnsureFolder(path, error)) return false;
    }
    return true;
}

void ClearPart(const fs::path& part) {
    std::error_code ec;
    fs::remove(part, ec);
}

bool Publish(const fs::path& part, const fs::path& final, std::string& error) {
    std::error_code ec;
    // A folder at the final name is refused rather than renamed over, and the part is removed on
    // each failure so no .part is left behind.
    if (fs::is_directory(fs::symlink_status(final, ec))) {
        error = PathError(final, "is a folder");
        fs::remove(part, ec);
        return false;
    }
    fs::rename(part, final, ec);
    if (ec) {
        error = PathError(final, "cannot rename into place: " + ec.message());
        fs::remove(part, ec);
        return false;
    }
    return true;
}

bool WriteWhole(const fs::path& final, std::string_view bytes, std::string& error) {
    const fs::path part = PartPath(final);
    ClearPart(part);
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) {
        error = PathError(part, std::string("cannot create: ") + std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // errno is saved right after fwrite because fclose may overwrite it; a failed write reports
    // the saved value, a failed close reports its own.
    const int savedErrno = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        error = PathError(part, std::string("cannot write: ") +
                                    std::strerror(written ? errno : savedErrno));
        ClearPart(part);
        return false;
    }
    return Publish(part, final, error);
}

} // namespace ts::exporting
