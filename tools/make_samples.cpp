// Writes the synthetic sample images sample.smc and sample.gba into a folder.
#include <cstdio>
#include <string>

#include "tests/fixtures/synthetic_image.h"

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    for (const auto& [name, image] : {std::pair{"sample.smc", ts::fixtures::BuildSnesImage(false)},
                                      std::pair{"sample.gba", ts::fixtures::BuildGbaImage()}}) {
        const std::string path = dir + "/" + name;
        if (!ts::fixtures::WriteFile(path, image)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
