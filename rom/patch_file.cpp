/*
 * Reads an image file and a patch file whole into memory, then hands both to ApplyPatch, with the
 * copier header size taken from the image path and size. The outcome, the unpatched bytes and any
 * error come back together in one PatchedFile.
 */
#include "rom/patch_file.h"

#include <tuple>

#include "rom/format.h"
#include "rom/image_file.h"
#include "rom/loaders.h"

namespace ts {

bool ReadWholeFile(const std::string& path, std::uint64_t limit, std::vector<std::uint8_t>& out,
                   std::string& error) {
    const auto file = FileImage::Open(path);
    if (!file) {
        error = NotFoundMessage(path);
        return false;
    }
    // A file of exactly limit bytes is still accepted, and the message shows the limit in MiB by
    // shifting it right 20 bits.
    if (file->size() > limit) {
        error = Format("%s is larger than %d MiB", {path, limit >> 20});
        return false;
    }
    out.resize(file->size());
    out.resize(file->readAt(0, out));
    return true;
}

PatchedFile ApplyPatchFile(const std::string& imagePath, const std::string& patchPath,
                           bool ignoreChecksums) {
    PatchedFile out;
    std::vector<std::uint8_t> patch;
    for (const auto& [path, limit, bytes] :
         {std::tuple{imagePath, kPatchResultLimit, &out.original},
          std::tuple{patchPath, kPatchFileLimit, &patch}}) {
        if (!ReadWholeFile(path, limit, *bytes, out.error)) {
            // Opening the file again tells a missing file apart from one that is too large, since
            // both leave their reason in out.error.
            out.notFound = !FileImage::Open(path);
            return out;
        }
    }
    PatchOptions options;
    options.ignoreChecksums = ignoreChecksums;
    options.copierHeader =
        IsGbaPath(imagePath) ? 0 : static_cast<std::size_t>(SnesHeaderSize(out.original.size()));
    out.result = ApplyPatch(patch, out.original, options);
    if (!out.result.applied) out.error = out.result.error;
    return out;
}

} // namespace ts
