// The pictures `render` writes and the export saves: for each kind, how many there are, the zoom
// range and the painting through the page's own view code.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "rom/game_data.h"

namespace ts {

struct RenderOptions {
    int zoom = 0; // the kind's default when 0
    bool transparent = false;
    int character = 0; // job sprites: 0-4
    int frame = 0;     // job sprites: 0-10
    int slide = 0;     // backgrounds: sbBackAnim position
};

// Options beyond zoom and transparent that a kind takes.
enum RenderOption : unsigned { kCharOption = 1, kFrameOption = 2, kSlideOption = 4 };

struct RenderKind {
    std::string_view name;
    int defaultZoom, maxZoom; // zoom from 1
    unsigned options;         // RenderOption bits
    // Number of valid indices for the loaded data.
    int (*count)(const GameData&, bool isGba);
    // The painted picture (empty when nothing is painted); decoder messages go to messages.
    Canvas (*paint)(const GameData&, bool isGba, int index, const RenderOptions&,
                    std::vector<std::string>& messages);
};

// background, monster, job.
std::span<const RenderKind> RenderKinds();
// The kind of that name, or nullptr.
const RenderKind* FindRenderKind(std::string_view name);

// The picture of kind index with options o (zoom 0: the kind's default).
Canvas RenderPicture(const RenderKind& kind, const GameData& d, bool isGba, int index,
                     RenderOptions o, std::vector<std::string>& messages);

} // namespace ts
