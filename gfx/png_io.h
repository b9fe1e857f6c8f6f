// PNG files to and from canvases (RGBA with alpha). Failures come back as values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "gfx/canvas.h"

namespace ts {

// Pictures larger than this many pixels are refused.
inline constexpr std::int64_t kMaxPngPixels = std::int64_t{1} << 26;

// The picture of a PNG file or of PNG bytes in memory; empty when it cannot be read, with the
// reason in *error when given.
std::optional<Canvas> ReadPng(const std::string& path, std::string* error = nullptr);
std::optional<Canvas> ReadPngBytes(std::span<const std::uint8_t> bytes,
                                   std::string* error = nullptr);

// Writes the canvas as an RGBA PNG file; false (reason in *error) when it cannot.
bool WritePng(const Canvas& canvas, const std::string& path, std::string* error = nullptr);

} // namespace ts
