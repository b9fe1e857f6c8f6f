// State the pages share with the main window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "app/app_events.h"
#include "gfx/tiles.h"
#include "model/find.h"
#include "model/records.h"
#include "model/xref.h"
#include "rom/game_data.h"
#include "rom/image_file.h"

namespace ts::app {

// One image as the window shows it. A load builds a new one and replaces the shown one only
// when it succeeded; nothing changes it afterwards, so other threads may read it.
struct ShownImage {
    GameData data;
    bool isGBA = false;
    QString path;  // empty before the first load
    QString patch; // the patch applied in memory, if any
    XrefIndex xref;
    NameIndex names;
};

// Reads the image at path into a new ShownImage with its indexes; null with the reason in
// *error when the file cannot be opened or holds nothing.
std::shared_ptr<const ShownImage> LoadShownImage(const QString& path, QString* error);
// The same for an image held in memory (read from path, changed by the patch file at patch).
std::shared_ptr<const ShownImage> LoadShownImage(const ImageReader& bytes, const QString& path,
                                                 const QString& patch, QString* error);

struct AppContext {
    AppContext() : image(std::make_shared<const ShownImage>()) {}

    // The image every page shows; never null (an empty image before the first load).
    std::shared_ptr<const ShownImage> image;
    const GameData& Data() const { return image->data; }

    bool romLoaded = false;  // ROMLoaded: list handlers do nothing while false
    bool isGBA = false;      // IsGBA: which loader ran last
    std::string dataDir;     // pictures and music beside the program
    PictureBuffers pictures; // shared by the picture views, as in the game's own viewer

    AppEvents events;

    std::function<void()> openRom;               // bOpenROMClick
    std::function<void()> exportAll;             // bExportAllClick
    std::function<void(const QString&)> message; // a message box (tests capture it)
    // Opens a record on its page as search and links do; false when no page shows it.
    std::function<bool(Kind kind, int index)> openRecord;
};

// The folder pictures and music are read from: TABLESCOPE_DATA_DIR when set, else the first of
// the executable's folder and the XDG data folders (see FindDataDir) that holds them.
std::string DataDir();

} // namespace ts::app
