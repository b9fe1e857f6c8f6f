// State the pages share with the main window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "app/app_events.h"
#include "gfx/tiles.h"
#include "model/records.h"
#include "rom/game_data.h"

namespace ts::app {

struct AppContext {
    explicit AppContext(GameData& d) : data(d) {}

    GameData& data;
    bool romLoaded = false;  // ROMLoaded: list handlers do nothing while false
    bool isGBA = false;      // IsGBA: which loader ran last
    std::string dataDir;     // pictures and music beside the program
    PictureBuffers pictures; // shared by the picture views, as in the game's own viewer

    AppEvents events;

    std::function<void()> openRom;               // bOpenROMClick
    std::function<void()> exportAll;             // bExportAllClick
    std::function<void(const QString&)> message; // a message box (tests capture it)
    std::function<void()> recordShown; // a page shows another record (after its click handler)
    // Opens a record on its page as search and links do; false when no page shows it.
    std::function<bool(Kind kind, int index)> openRecord;
};

// The folder pictures and music are read from: TABLESCOPE_DATA_DIR when set, else the first of
// the executable's folder and the XDG data folders (see FindDataDir) that holds them.
std::string DataDir();

} // namespace ts::app
