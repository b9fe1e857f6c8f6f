// An RGBA picture in memory that the draw routines paint on.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ts {

// A canvas pixel: R | G << 8 | B << 16 | A << 24 (on little-endian machines the bytes R, G, B,
// A in memory order).
using Pixel = std::uint32_t;

// A colour value as the game data gives it: red in bits 0..7, green 8..15, blue 16..23.
using Colour = std::uint32_t;

// The colour painted fully opaque; bits 24..31 of the colour value are ignored.
constexpr Pixel OpaquePixel(Colour c) {
    return (c & 0x00FFFFFFu) | 0xFF000000u;
}

class Canvas {
  public:
    Canvas() = default;
    // A negative size counts as 0.
    Canvas(int width, int height, Pixel fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }

    // 0 outside the canvas.
    Pixel at(int x, int y) const;
    std::span<const Pixel> pixels() const { return pixels_; }
    std::span<Pixel> pixels() { return pixels_; }

    void fill(Pixel p);
    // Fills the rectangle clipped to the canvas; an empty or outside rectangle paints nothing.
    void fillRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, Pixel p);

    bool operator==(const Canvas&) const = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace ts
