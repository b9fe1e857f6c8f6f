// The Text page's CSV export: six tables as comma-separated lines in the page memo, and saving
// the memo to a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rom/game_data.h"
#include "views/lists.h"
#include "views/memo.h"

namespace ts {

struct CsvExport {
    Memo memo;            // Memo: the header line, then one line per record
    std::string fileName; // the save dialog's preset name
};

// A name as one CSV field: wrapped in double quotes, inner quotes doubled, when it holds a comma,
// a double quote or a line break; otherwise as it is.
std::string CsvField(std::string_view name);

// The list-based exports walk the page's list as it stands (filter and sort included); entries
// whose index lies outside the table are skipped.
CsvExport WeaponCSV(const GameData& d, const ListEntries& lbWeapon);
CsvExport ArmorCSV(const GameData& d, const ListEntries& lbArmor);
CsvExport MonsterCSV(const GameData& d, const ListEntries& lbMob);
// The table-based exports walk their whole tables in index order.
CsvExport ActionCSV(const GameData& d);
CsvExport AbilityCSV(const GameData& d);
CsvExport JobCSV(const GameData& d);

// Writes the lines of the memo text, each followed by CR LF, to exactly the given path (no
// extension added; an existing file is replaced). Returns the message to show when the file
// cannot be created or written, else nothing.
std::optional<std::string> SaveCSV(const std::string& path, std::string_view memoText);

} // namespace ts
