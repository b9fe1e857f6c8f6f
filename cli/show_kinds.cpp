#include "cli/show_kinds.h"

namespace ts::cli {

std::vector<ShowKind> ShowKinds() {
    return {};
}

} // namespace ts::cli
