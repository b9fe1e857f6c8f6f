// Writes the synthetic sample images sample.smc and sample.gba into a folder, and
// sample-variant.gba: sample.gba with a few hundred changed record bytes, to compare with it.
#include <cstdio>
#include <string>

#include "tests/fixtures/planted.h"
#include "tests/fixtures/synthetic_image.h"

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    for (const auto& [name, image] : {std::pair{"sample.smc", ts::fixtures::BuildSnesImage(false)},
                                      std::pair{"sample.gba", ts::fixtures::BuildGbaImage()},
                                      std::pair{"sample-variant.gba",
                                                ts::fixtures::PlantGbaChanges(
                                                    ts::fixtures::BuildGbaImage(), 300)}}) {
        const std::string path = dir + "/" + name;
        if (!ts::fixtures::WriteFile(path, image)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
