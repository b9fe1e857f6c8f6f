/*
 * Shared helpers for the CLI commands: error and usage reporting, index parsing, line output, and
 * loading an image either straight from its file or with a patch applied first. PatchRequestScope
 * sets a module-wide requested patch for its lifetime and clears it when destroyed; LoadImage uses
 * that patch only when its caller passes patched as true, and RequestedPatch exposes it. When the
 * file is missing or the patch is refused, LoadImage prints the reason and returns a result whose
 * data is null.
 */
#include "cli/cli_common.h"

#include <cstdio>
#include <iostream>

#include "rom/patch_file.h"

namespace ts::cli {

void PrintError(std::string_view message) {
    std::cerr << kErrorPrefix << message << "\n";
}

int UsageError(const std::string& message) {
    PrintError(message);
    PrintUsage(std::cerr);
    return kUsage;
}

int RangeError(const std::string& what, const std::string& given, long long low, long long high) {
    // high < low means an empty range, e.g. low 0 and high -1 when there are no records, which
    // prints "there is none".
    const std::string range = high < low
                                  ? "there is none"
                                  : "valid: " + std::to_string(low) + " to " + std::to_string(high);
    return UsageError(what + " out of range: " + given + " (" + range + ")");
}

// Accepts plain decimal or 0x/0X hex of 1 to 12 digits, so the value stays below 16^12 = 2^48;
// signs are rejected, "0x" alone is read as decimal and fails on 'x', and value is left untouched
// on failure.
bool ParseIndex(const std::string& text, long long& value) {
    if (text.empty()) return false;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    if (digits.empty() || digits.size() > 12) return false;
    long long v = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        v = v * (hex ? 16 : 10) + d;
    }
    value = v;
    return true;
}

void PrintLines(const std::vector<std::string>& lines) {
    for (const auto& l : lines) {
        std::fwrite(l.data(), 1, l.size(), stdout);
        std::fputc('\n', stdout);
    }
}

namespace {

// The patch set by the current PatchRequestScope; empty outside any scope.
std::optional<PatchRequest> requested;

// The image file with the patch applied; null (with the reason printed) when refused.
std::unique_ptr<ImageReader> OpenPatched(const std::string& path, const PatchRequest& request,
                                         std::optional<PatchResult>& patch) {
    auto file = ApplyPatchFile(path, request.path, request.ignoreChecksums);
    if (file.notFound) {
        std::cerr << file.error << "\n";
        return nullptr;
    }
    if (!file.error.empty()) {
        std::cerr << "tablescope-cli: cannot apply " << request.path << " to " << path << ": "
                  << file.error << "\n";
        return nullptr;
    }
    // Warnings reach this point only when the checksums were ignored, so each one says the patch
    // was applied anyway.
    for (const auto& w : file.result.warnings)
        std::cerr << "tablescope-cli: warning: " << w
                  << "; applied because of --ignore-checksums\n";
    // The patched bytes move into the reader; the rest of the result, with its warnings, goes to
    // patch for the caller.
    auto bytes = std::make_unique<BufferImage>(std::move(file.result.bytes));
    patch = std::move(file.result);
    return bytes;
}

} // namespace

const PatchRequest* RequestedPatch() {
    return requested ? &*requested : nullptr;
}

PatchRequestScope::PatchRequestScope(std::optional<PatchRequest> request) {
    requested = std::move(request);
}

PatchRequestScope::~PatchRequestScope() {
    requested.reset();
}

LoadedImage LoadImage(const std::string& path, bool patched) {
    LoadedImage img{std::make_unique<GameData>(), {}, nullptr, std::nullopt};
    // A scope's patch applies only to loads that ask for it; other loads read the file unchanged.
    if (patched && requested) {
        img.bytes = OpenPatched(path, *requested, img.patch);
        if (!img.bytes) {
            img.data.reset();
            return img;
        }
    } else if (auto file = FileImage::Open(path)) {
        img.bytes = std::move(file);
    } else {
        std::cerr << NotFoundMessage(path) << "\n";
        img.data.reset();
        return img;
    }
    // Reached only once bytes is open; the outcome comes from the reader, while path is passed
    // along with it.
    img.outcome = LoadImageReader(*img.bytes, path, *img.data);
    return img;
}

} // namespace ts::cli
