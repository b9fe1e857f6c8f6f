// The export as a list of small steps, so that progress can be shown and a cancel heard between
// them. Each format adds its steps; a step that fails gives the reason.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "rom/game_data.h"

namespace ts::exporting {

struct Context {
    const GameData& d;
    bool isGba;
    std::filesystem::path dir;
    std::vector<std::string>& messages; // decoder messages
    std::vector<std::string>& files;    // files written, relative to dir
};

using Step = std::function<bool(Context& c, std::string& error)>;

// json/<kind>.json for every kind.
void AddJsonSteps(std::vector<Step>& steps);
// tablescope.sqlite: one step to open it, one per kind, one to finish and rename it.
void AddSqliteSteps(std::vector<Step>& steps);
// png/monster, png/background and (SNES) png/job: one step per picture.
void AddPngSteps(const GameData& d, bool isGba, std::vector<Step>& steps);

} // namespace ts::exporting
