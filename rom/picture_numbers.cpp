// The built-in monster picture number tables.
//
// Both begin with 1-120 for monsters 0-119, 56 for monster 120 and 121-140 for monsters 121-140,
// and end with five fixed values. The monsters between are numbered by a simple rule: monster i
// takes 141 + (i - 141) mod P, with P = 152 (SNES, values up to 292) or P = 188 (GBA, values up
// to 328), so that every value lies between 0 and 328 and later monsters reuse pictures.
#include <array>

#include "rom/loaders.h"

namespace ts {
namespace {

template <std::size_t N>
constexpr std::array<std::int32_t, N> Build(int period, std::array<std::int32_t, 5> tail) {
    std::array<std::int32_t, N> t{};
    for (int i = 0; i < static_cast<int>(N); ++i) {
        if (i < 120)
            t[i] = i + 1;
        else if (i == 120)
            t[i] = 56;
        else if (i <= 140)
            t[i] = i;
        else
            t[i] = 141 + (i - 141) % period;
    }
    for (std::size_t k = 0; k < 5; ++k) t[N - 5 + k] = tail[k];
    return t;
}

constexpr auto kSnes = Build<368>(152, {293, 293, 293, 293, 301});
constexpr auto kGba = Build<495>(188, {299, 298, 300, 309, 319});

} // namespace

std::span<const std::int32_t> SnesMonsterPictureNumbers() {
    return kSnes;
}
std::span<const std::int32_t> GbaMonsterPictureNumbers() {
    return kGba;
}

} // namespace ts
