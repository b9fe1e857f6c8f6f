/*
 * Implements the Canvas pixel buffer: construction clamps sizes so width, height and pixel count
 * agree, at reads 0 outside the picture, and fillRect clips in 64-bit arithmetic before filling
 * row by row.
 */
#include "gfx/canvas.h"

#include <algorithm>

namespace ts {

Canvas::Canvas(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {
    // A zero dimension zeroes both, so every empty canvas is 0 by 0 and empty canvases compare
    // equal.
    if (pixels_.empty()) width_ = height_ = 0;
}

Pixel Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[Index(x, y)];
}

void Canvas::fill(Pixel p) {
    std::fill(pixels_.begin(), pixels_.end(), p);
}

void Canvas::fillRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, Pixel p) {
    if (w <= 0 || h <= 0) return;
    const std::int64_t x0 = std::max<std::int64_t>(x, 0);
    const std::int64_t y0 = std::max<std::int64_t>(y, 0);
    // Compare before adding so that huge rectangles do not overflow.
    const std::int64_t x1 = x >= width_ || w >= width_ - x ? width_ : x + w;
    const std::int64_t y1 = y >= height_ || h >= height_ - y ? height_ : y + h;
    // Rectangles wholly outside end here. Example: x -10 and w 5 give x0 0 and x1 -5.
    if (x0 >= x1 || y0 >= y1) return;
    for (std::int64_t yy = y0; yy < y1; ++yy) {
        // The cast keeps yy, which is below height_, an int as Index takes.
        Pixel* line = pixels_.data() + Index(0, static_cast<int>(yy));
        std::fill(line + x0, line + x1, p);
    }
}

} // namespace ts
