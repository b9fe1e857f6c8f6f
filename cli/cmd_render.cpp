// render KIND INDEX IMAGE -o OUT.png: the picture a view paints, as a PNG of the painted area.
// The kinds are the rows of RenderKinds; a kind names the options it takes.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "gfx/png_io.h"
#include "views/background_view.h"
#include "views/job_sprite_view.h"
#include "views/render_kinds.h"

namespace ts::cli {

namespace {

// Reads the number after option i into value, within [low, high].
bool OptionNumber(const Args& args, std::size_t& i, int low, int high, int& value,
                  std::string& error) {
    // On failure the error names the option and its range, whether the value is missing,
    // unparsable or out of range. On success i moves past the value, so the caller's loop skips
    // it.
    long long v = 0;
    if (i + 1 >= args.size() || !ParseIndex(args[i + 1], v) || v < low || v > high) {
        error =
            args[i] + " needs a number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    value = static_cast<int>(v);
    ++i;
    return true;
}

// kind stays null until parsing succeeds. index is a long long so that a value beyond int can
// still fail the later range check before it is narrowed.
struct Request {
    const RenderKind* kind = nullptr;
    long long index = 0;
    std::string image, out;
    RenderOptions options;
};

bool ParseRenderArgs(const Args& args, Request& r, std::string& error) {
    Args positional;
    // given collects the option bits of --char, --frame and --slide, which are checked once the
    // kind is known. --zoom is tracked apart because its upper limit depends on the kind.
    unsigned given = 0;
    bool zoomGiven = false;
    int zoom = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& a = args[i];
        bool ok = true;
        if (a == "-o") {
            ok = i + 1 < args.size();
            if (ok)
                r.out = args[++i];
            else
                error = "-o needs a file name";
        } else if (a == "--transparent") {
            r.options.transparent = true;
        } else if (a == "--zoom") {
            // 1000 is only the outer bound. The kind's own maxZoom is checked after the kind has
            // been found.
            ok = OptionNumber(args, i, 1, 1000, zoom, error);
            zoomGiven = true;
        } else if (a == "--char") {
            ok = OptionNumber(args, i, 0, 4, r.options.character, error);
            given |= kCharOption;
        } else if (a == "--frame") {
            ok = OptionNumber(args, i, 0, kJobFrames - 1, r.options.frame, error);
            given |= kFrameOption;
        } else if (a == "--slide") {
            ok = OptionNumber(args, i, 0, 1000000, r.options.slide, error);
            given |= kSlideOption;
        } else if (a.starts_with("--")) {
            error = "unknown option: " + a;
            ok = false;
        } else {
            positional.push_back(a);
        }
        // The first bad option stops parsing and keeps its error.
        if (!ok) return false;
    }
    if (positional.size() != 3) {
        error = "render takes KIND, INDEX and IMAGE";
        return false;
    }
    if (r.out.empty()) {
        error = "render needs -o OUT.png";
        return false;
    }
    r.kind = FindRenderKind(positional[0]);
    if (!r.kind) {
        error = "unknown render kind: " + positional[0];
        return false;
    }
    // For example, --frame on a kind whose options lack kFrameOption leaves a bit set after the
    // mask, so the command fails.
    if (given & ~r.kind->options) {
        error = "option not taken by render " + positional[0];
        return false;
    }
    if (zoomGiven && zoom > r.kind->maxZoom) {
        error = "--zoom needs a number from 1 to " + std::to_string(r.kind->maxZoom);
        return false;
    }
    // Without --zoom the kind's defaultZoom applies, and that default is not checked against
    // maxZoom.
    r.options.zoom = zoomGiven ? zoom : r.kind->defaultZoom;
    if (!ParseIndex(positional[1], r.index)) {
        error = "bad index: " + positional[1];
        return false;
    }
    r.image = positional[2];
    return true;
}

} // namespace

int RunRender(const Args& args) {
    Request r;
    std::string error;
    if (!ParseRenderArgs(args, r, error)) return UsageError(error);
    const auto img = LoadImage(r.image);
    if (!img.data) return kNotFound;
    const bool isGba = img.outcome.isGBA;
    // This check waits until after the load, since only the loaded image tells whether it is GBA.
    if (r.kind->name == "background" && !isGba) return UsageError(kBackgroundsGbaOnly);
    // The count comes from the kind for this image and platform. For example, a count of 5 accepts
    // indices 0 to 4.
    if (const int count = r.kind->count(*img.data, isGba); r.index < 0 || r.index >= count)
        return RangeError("index for " + std::string(r.kind->name), std::to_string(r.index), 0,
                          count - 1);
    std::vector<std::string> messages;
    const Canvas picture =
        r.kind->paint(*img.data, isGba, static_cast<int>(r.index), r.options, messages);
    for (const auto& m : messages) std::cerr << m << "\n";
    // An empty canvas ends with kUsage instead of writing a PNG with no pixels. Messages from
    // painting have already gone to stderr.
    if (picture.width() == 0 || picture.height() == 0) {
        PrintError("nothing painted for " + std::string(r.kind->name) + " " +
                   std::to_string(r.index) + ": the picture is empty");
        return kUsage;
    }
    if (!WritePng(picture, r.out, &error)) {
        PrintError("cannot write " + r.out + ": " + error);
        return kCannotWrite;
    }
    return kDone;
}

} // namespace ts::cli
