/*
 * Reads PNG files or PNG bytes into canvases and writes canvases as PNG files through libpng's
 * simplified png_image interface. Both reads share FinishRead, which checks the header step,
 * refuses pictures over kMaxPngPixels, asks libpng for 8-bit RGBA and packs each pixel with red in
 * the low byte and alpha in the top byte; writing unpacks the same layout. Each path frees the
 * png_image, and failures report libpng's message when it has one.
 */
#include "gfx/png_io.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace ts {

namespace {

// Prefers libpng's own message; frees the image so callers can return straight away.
std::optional<Canvas> Fail(png_image& image, std::string* error, const char* fallback) {
    if (error) *error = image.message[0] != '\0' ? image.message : fallback;
    png_image_free(&image);
    return std::nullopt;
}

// Finishes a read begun on image; frees it in every case.
std::optional<Canvas> FinishRead(png_image& image, std::string* error) {
    // The begin-read call's return is not checked; its failure shows here through the image's
    // failure flag.
    if (PNG_IMAGE_FAILED(image)) return Fail(image, error, "cannot read PNG");
    // The product is taken in 64 bits, so 65536 x 65536 cannot wrap, and oversized pictures are
    // refused before the buffer is allocated.
    if (static_cast<std::int64_t>(image.width) * image.height > kMaxPngPixels)
        return Fail(image, error, "PNG picture too large");
    // Setting RGBA before finishing makes libpng convert any colour type, so PNG_IMAGE_SIZE is
    // width x height x 4.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // Row stride 0 lets libpng use the packed stride; no background colour and no colour map are
    // needed for RGBA.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        return Fail(image, error, "cannot read PNG");
    Canvas canvas(static_cast<int>(image.width), static_cast<int>(image.height));
    auto pixels = canvas.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t* p = rgba.data() + 4 * i;
        pixels[i] = Pixel{p[0]} | Pixel{p[1]} << 8 | Pixel{p[2]} << 16 | Pixel{p[3]} << 24;
    }
    png_image_free(&image);
    return canvas;
}

// The simplified API needs a zeroed png_image with its version set before any begin-read or write
// call.
png_image NewImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

} // namespace

std::optional<Canvas> ReadPng(const std::string& path, std::string* error) {
    png_image image = NewImage();
    png_image_begin_read_from_file(&image, path.c_str());
    return FinishRead(image, error);
}

std::optional<Canvas> ReadPngBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    png_image image = NewImage();
    png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    return FinishRead(image, error);
}

bool WritePng(const Canvas& canvas, const std::string& path, std::string* error) {
    // An empty canvas is refused before libpng sees it.
    if (canvas.width() == 0 || canvas.height() == 0) {
        if (error) *error = "empty picture";
        return false;
    }
    std::vector<std::uint8_t> rgba(canvas.pixels().size() * 4);
    for (std::size_t i = 0; const Pixel p : canvas.pixels()) {
        for (int k = 0; k < 4; ++k) rgba[i++] = static_cast<std::uint8_t>(p >> (8 * k));
    }
    png_image image = NewImage();
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
    if (!ok && error) *error = image.message[0] != '\0' ? image.message : "cannot write PNG";
    png_image_free(&image);
    return ok;
}

} // namespace ts
