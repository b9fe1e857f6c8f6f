// BPS patches of arbitrary bytes over a small image (fuzz/patch_fuzz.h).
#include "fuzz/patch_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPatch("BPS1", data, size);
    return 0;
}
