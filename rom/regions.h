// The byte regions each loader reads, in the order it reads them (name, offset, length).
// Offsets are in the image after the copier header; the loaders walk these tables.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace ts {

struct GameData;

struct Region {
    std::string_view name; // snake_case, unique per platform
    std::uint64_t offset = 0;
    std::uint64_t length = 0; // 0 for the GBA text bank: its length is read from the image
};

std::span<const Region> SnesRegions();
std::span<const Region> GbaRegions();
inline std::span<const Region> LoaderRegions(bool gba) {
    return gba ? GbaRegions() : SnesRegions();
}

// The regions of a loaded image as they lie in its file: offsets with the header added, the GBA
// text bank with the length it was loaded with.
std::vector<Region> FileRegions(const GameData& d, bool gba, int header);

// Hands out the regions of a table one after the other; a loader asks for each by name, so a
// loader and its table cannot drift apart.
class RegionWalk {
  public:
    explicit RegionWalk(std::span<const Region> regions) : regions_(regions) {}

    // The next region; throws std::logic_error when its name is not the expected one.
    const Region& Next(std::string_view name) {
        if (next_ >= regions_.size() || regions_[next_].name != name)
            throw std::logic_error("region table out of step at " + std::string(name));
        return regions_[next_++];
    }
    bool Done() const { return next_ == regions_.size(); }

  private:
    std::span<const Region> regions_;
    std::size_t next_ = 0;
};

} // namespace ts
