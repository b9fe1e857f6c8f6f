// Shared pieces of the two loaders: positioned reads into tables and a work buffer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "rom/image_file.h"
#include "rom/regions.h"

namespace ts {

// The bytes of a table (any array of trivially copyable records), starting at a record.
template <typename Table>
std::span<std::uint8_t> TableBytes(Table& table, std::size_t firstRecord = 0) {
    using Record = typename Table::value_type;
    auto* base = reinterpret_cast<std::uint8_t*>(table.data());
    std::size_t total = sizeof(Record) * table.size();
    std::size_t start = std::min(total, sizeof(Record) * firstRecord);
    return {base + start, total - start};
}

class LoaderIO {
  public:
    LoaderIO(const ImageReader& image, std::uint64_t base, std::size_t bufferSize)
        : image_(image), base_(base), buffer_(bufferSize, 0) {}

    // Reads length bytes at offset into dest (clipped to dest); unread bytes keep their contents.
    void Read(std::uint64_t offset, std::size_t length, std::span<std::uint8_t> dest) {
        image_.readAt(base_ + offset, dest.first(std::min(length, dest.size())));
    }

    // Reads a whole region into dest (clipped to dest).
    void Read(const Region& r, std::span<std::uint8_t> dest) { Read(r.offset, r.length, dest); }

    // Reads into the work buffer at a position and returns the span of the bytes read.
    std::span<const std::uint8_t> Buffer(std::uint64_t offset, std::size_t length,
                                         std::size_t at = 0) {
        if (at + length > buffer_.size()) buffer_.resize(at + length, 0);
        std::span<std::uint8_t> dest(buffer_.data() + at, length);
        image_.readAt(base_ + offset, dest);
        return dest;
    }

    std::span<const std::uint8_t> Buffer(const Region& r, std::size_t at = 0) {
        return Buffer(r.offset, r.length, at);
    }

    // The first length bytes of the work buffer, as earlier reads left them.
    std::span<const std::uint8_t> BufferView(std::size_t length) {
        if (length > buffer_.size()) buffer_.resize(length, 0);
        return {buffer_.data(), length};
    }

    std::uint64_t ImageSize() const { return image_.size(); }

  private:
    const ImageReader& image_;
    std::uint64_t base_;
    std::vector<std::uint8_t> buffer_;
};

} // namespace ts
