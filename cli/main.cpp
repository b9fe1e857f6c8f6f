// tablescope-cli: prints what the viewer shows.
#include "cli/commands.h"

int main(int argc, char** argv) {
    return ts::cli::Main(ts::cli::Args(argv + 1, argv + argc));
}
