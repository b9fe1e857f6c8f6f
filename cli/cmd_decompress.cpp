#include "cli/cli_common.h"

namespace ts::cli {

int RunDecompress(const Args&) { return UsageError("decompress is not built yet"); }

} // namespace ts::cli
