// The JSON text of a kind: an array with one object per record, one record per line.
#pragma once

#include <string>

#include "model/records.h"

namespace ts {

std::string KindJsonText(const GameData& d, Kind kind, bool isGba);

} // namespace ts
