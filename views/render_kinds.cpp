/*
 * Lists the picture kinds that can be rendered outside the pages and paints each one with the same
 * view functions the pages use. Each kind pairs a count function with a paint function. Callers
 * look a kind up by name, then call RenderPicture, which fills in the default zoom before
 * painting. The buffers and palette rows that the pages keep are built afresh for each picture and
 * dropped after it.
 */
#include "views/render_kinds.h"

#include <algorithm>

#include "gfx/tiles.h"
#include "views/background_view.h"
#include "views/job_sprite_view.h"
#include "views/sprite_view.h"

namespace ts {

namespace {

// One more than d.monsterCount, kept between 0 and the list's capacity; the bool is unused.
int MonsterCount(const GameData& d, bool) {
    return std::clamp(d.monsterCount + 1, 0, cap::monsterList);
}

Canvas PaintMonster(const GameData& d, bool isGba, int m, const RenderOptions& o,
                    std::vector<std::string>& messages) {
    if (m < 0 || m >= MonsterCount(d, isGba)) return {};
    PictureBuffers buffers;
    SpritePaletteRows rows = BuildSpritePaletteRows();
    const SpriteDrawOptions draw{o.zoom, o.transparent, kButtonFace};
    // The GBA painter takes the monster's id as its graphics record, while the SNES one takes the
    // list index itself.
    auto shown = isGba ? ShowMonsterSpriteGBA(d, d.monsterList[static_cast<std::size_t>(m)].id,
                                              draw, buffers, rows)
                       : ShowMonsterSpriteSNES(d, m, draw, buffers, rows);
    messages = std::move(shown.messages);
    return std::move(shown.picture);
}

Canvas PaintJob(const GameData& d, bool isGba, int j, const RenderOptions& o,
                std::vector<std::string>&) {
    JobPaletteRows rows = BuildJobPaletteRows();
    ShowJobPalette(d, isGba, o.character, j, rows);
    return PaintJobSprite(d, isGba, j, rows,
                          {o.character, o.frame, o.zoom, o.transparent, kButtonFace});
}

Canvas PaintBackgroundKind(const GameData& d, bool, int b, const RenderOptions& o,
                           std::vector<std::string>& messages) {
    PictureBuffers buffers;
    // The click handler fills the buffers that PaintBackground reads, so it must run first; when
    // there is no picture, an empty canvas is returned.
    messages = lbBackgroundClick(d, b, buffers).messages;
    return PaintBackground(d, b, o.zoom, o.slide, buffers, o.transparent, kButtonFace)
        .value_or(Canvas());
}

constexpr RenderKind kRenderKinds[] = {
    {"background", 2, kBackgroundMaxZoom, kSlideOption,
     [](const GameData&, bool) { return cap::gbaBackgrounds; }, PaintBackgroundKind},
    {"monster", 2, 10, 0, MonsterCount, PaintMonster},
    {"job", 4, 10, kCharOption | kFrameOption, [](const GameData&, bool) { return cap::jobs; },
     PaintJob},
};

} // namespace

std::span<const RenderKind> RenderKinds() {
    return kRenderKinds;
}

const RenderKind* FindRenderKind(std::string_view name) {
    for (const auto& k : kRenderKinds)
        if (k.name == name) return &k;
    return nullptr;
}

Canvas RenderPicture(const RenderKind& kind, const GameData& d, bool isGba, int index,
                     RenderOptions o, std::vector<std::string>& messages) {
    // Only 0 is replaced; every other zoom goes to the painter unchanged.
    if (o.zoom == 0) o.zoom = kind.defaultZoom;
    return kind.paint(d, isGba, index, o, messages);
}

} // namespace ts
