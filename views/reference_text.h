// Texts of the search drop-down and the References panel.
#pragma once

#include <string>

#include "model/find.h"
#include "model/xref.h"
#include "rom/game_data.h"

namespace ts {

// "<kind> <index>  <name>", e.g. "monster 40  DuskBat".
std::string MatchText(const NameMatch& match);

// A reference as an entry: "<kind> <index>", then "  <name>" when the record has one, then the
// detail in brackets: "(common)", "(cast)", "(30 ABP)", "(battle 7)", "(group 3)".
std::string ReferenceText(const GameData& d, const Reference& ref);

// The heading of a record: "<kind> <index>" and "  <name>" when it has one.
std::string RecordHeading(const GameData& d, RecordKey key);

// The References panel's heading of a record: RecordHeading with the number its memo shows as
// "Index:" where that differs, e.g. "armour 14 (item 142)  RuneMail", "monster 494 (id 725)  X".
std::string PanelHeading(const GameData& d, RecordKey key);

} // namespace ts
