// Every monster sprite, battle background and (SNES) job sprite frame at zoom 1, exactly as
// `render --zoom 1` paints it. A picture that paints nothing is left out.
#include <string>

#include "export/files.h"
#include "export/steps.h"
#include "gfx/png_io.h"
#include "views/job_sprite_view.h"
#include "views/render_kinds.h"

namespace ts::exporting {

namespace {

// Rendering happens when the step runs, not when it is queued; the renderer's messages are passed
// on even for an empty picture, which is skipped and still counts as success.
Step PictureStep(const RenderKind* kind, int index, RenderOptions o, std::string file) {
    return [kind, index, o, file = std::move(file)](Context& c, std::string& error) {
        std::vector<std::string> messages;
        const Canvas picture = RenderPicture(*kind, c.d, c.isGba, index, o, messages);
        c.messages.insert(c.messages.end(), messages.begin(), messages.end());
        if (picture.width() == 0 || picture.height() == 0) return true;
        const fs::path final = c.dir / file;
        const fs::path part = PartPath(final);
        ClearPart(part);
        std::string reason;
        // WritePng writes straight to the part path, so its failure removes the part here, while
        // Publish removes it itself when the rename fails.
        if (!WritePng(picture, part.string(), &reason)) {
            error = PathError(part, "cannot write: " + reason);
            ClearPart(part);
            return false;
        }
        if (!Publish(part, final, error)) return false;
        c.files.push_back(file);
        return true;
    };
}

} // namespace

void AddPngSteps(const GameData& d, bool isGba, std::vector<Step>& steps) {
    // One first step makes every folder; && stops at the first failure and keeps its error, and
    // png/job is made only for SNES.
    steps.push_back([](Context& c, std::string& error) {
        return MakeSubfolder(c.dir, "png/monster", error) &&
               MakeSubfolder(c.dir, "png/background", error) &&
               (c.isGba || MakeSubfolder(c.dir, "png/job", error));
    });
    const RenderOptions zoom1{.zoom = 1};
    for (const char* kindName : {"monster", "background"}) {
        const RenderKind* kind = FindRenderKind(kindName);
        // Counts are read while queuing, so the total that progress reports is fixed before any
        // step runs.
        const int count = kind->count(d, isGba);
        for (int i = 0; i < count; ++i)
            steps.push_back(PictureStep(
                kind, i, zoom1, "png/" + std::string(kindName) + "/" + std::to_string(i) + ".png"));
    }
    if (isGba) return; // the GBA loader reads no job sprites
    const RenderKind* job = FindRenderKind("job");
    // One step per job, character and frame; job 3, character 0, frame 2 is written as
    // png/job/3-0-2.png.
    for (int j = 0; j < kSpriteJobs; ++j)
        for (int ch = 0; ch < static_cast<int>(kCharacterNames.size()); ++ch)
            for (int f = 0; f < kJobFrames; ++f)
                steps.push_back(PictureStep(job, j, {.zoom = 1, .character = ch, .frame = f},
                                            "png/job/" + std::to_string(j) + "-" +
                                                std::to_string(ch) + "-" + std::to_string(f) +
                                                ".png"));
}

} // namespace ts::exporting
