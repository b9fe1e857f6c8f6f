// Fuzz inputs as patches on an empty image: the first byte picks one of eight image sizes, then
// each patch is 3 bytes offset, 1 byte length and that many bytes (bytes past the image dropped).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> PatchedImage(const std::uint8_t* data, std::size_t size,
                                              const std::array<std::size_t, 8>& sizes) {
    std::vector<std::uint8_t> image(size == 0 ? 0 : sizes[data[0] % 8], 0);
    for (std::size_t i = 1; i + 4 <= size;) {
        const std::size_t offset = data[i] | data[i + 1] << 8 | data[i + 2] << 16;
        std::size_t length = data[i + 3];
        i += 4;
        for (std::size_t k = 0; k < length && i < size; ++k, ++i)
            if (offset + k < image.size()) image[offset + k] = data[i];
    }
    return image;
}
