// The readers of the three patch formats, shared by rom/patch.cpp and the format files.
// Each walks a whole patch: it checks the structure and fills the info, and with a target also
// writes the result there (the caller discards it when an error comes back).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rom/patch.h"

namespace ts::patch_detail {

// Reads patch bytes up to an end; every read is checked against it.
class Cursor {
  public:
    Cursor(std::span<const std::uint8_t> bytes, std::size_t end) : bytes_(bytes), end_(end) {}

    std::size_t Position() const { return pos_; }
    std::size_t Left() const { return end_ - pos_; }
    bool AtEnd() const { return pos_ >= end_; }

    bool Take(std::size_t n, std::span<const std::uint8_t>& out) {
        if (n > Left()) return false;
        out = bytes_.subspan(pos_, n);
        pos_ += n;
        return true;
    }
    bool U8(std::uint8_t& v) {
        if (AtEnd()) return false;
        v = bytes_[pos_++];
        return true;
    }
    // Big-endian, n bytes (IPS).
    bool BigEndian(int n, std::uint32_t& v) {
        if (static_cast<std::size_t>(n) > Left()) return false;
        v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | bytes_[pos_++];
        return true;
    }
    // The UPS/BPS number encoding: 7 bits a byte, the last byte marked by its top bit, each
    // further byte adding one to the weight before it. False when cut short or above 2^60.
    bool Varint(std::uint64_t& v) {
        std::uint64_t value = 0, shift = 1;
        for (;;) {
            std::uint8_t x;
            if (!U8(x)) return false;
            value += (x & 0x7F) * shift;
            if (x & 0x80) break;
            shift <<= 7;
            value += shift;
            if (shift > (std::uint64_t{1} << 56)) return false;
        }
        if (value > (std::uint64_t{1} << 60)) return false;
        v = value;
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t end_;
    std::size_t pos_ = 0;
};

// Each returns the reason the patch cannot be read or applied, or an empty text.
std::string WalkIps(std::span<const std::uint8_t> patch, PatchInfo& info,
                    std::vector<std::uint8_t>* target);
// source: exactly info.sourceSize bytes when target is given (read by the header pass first).
std::string WalkUps(std::span<const std::uint8_t> patch, PatchInfo& info,
                    std::span<const std::uint8_t> source, std::vector<std::uint8_t>* target);
std::string WalkBps(std::span<const std::uint8_t> patch, PatchInfo& info,
                    std::span<const std::uint8_t> source, std::vector<std::uint8_t>* target);

} // namespace ts::patch_detail
