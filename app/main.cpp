// tablescope: the viewer window. An image path on the command line is opened at start.
#include <iostream>
#include <string_view>

#include <QApplication>

#include "app/main_window.h"
#include "app/patch_controller.h"

namespace {

// Printed for --help or -h. The image, --patch and --ignore-checksums options it lists are the
// ones the loop after QApplication parses.
constexpr std::string_view kHelp =
    "usage: tablescope [IMAGE [--patch PATCH [--ignore-checksums]]]\n"
    "       tablescope --help | --version\n\n"
    "Opens the Tablescope viewer of the game data in Quorandel cartridge images, with IMAGE\n"
    "(an SNES .smc or a GBA .gba file) loaded when given; with --patch, with an IPS, UPS or\n"
    "BPS patch applied to it in memory (neither file is written). --ignore-checksums applies\n"
    "a patch whose CRC32s do not match.\n\n"
    "Pictures and music are read from $TABLESCOPE_DATA_DIR when set, else from the first of\n"
    "the program's folder, ~/.local/share/tablescope and the system data folders\n"
    "(/usr/local/share/tablescope, /usr/share/tablescope) that holds them.\n";

} // namespace

int main(int argc, char** argv) {
    // Help and version are answered before QApplication is constructed, so they print and exit
    // without starting the GUI.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "tablescope " << TABLESCOPE_VERSION << "\n";
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName("tablescope");
    QApplication::setApplicationName("Tablescope");
    QApplication::setApplicationVersion(TABLESCOPE_VERSION);
    QGuiApplication::setDesktopFileName(TABLESCOPE_APP_ID);
    // The window is shown before any image is loaded, so load messages appear over it.
    ts::app::TfmMain window;
    window.show();
    QString image, patch;
    bool ignoreChecksums = false;
    const auto args = QApplication::arguments();
    // Example: "a.smc --patch p.ips --ignore-checksums" sets image to a.smc, patch to p.ips and
    // ignoreChecksums to true. A second bare argument is ignored, because image is already set.
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == "--patch" && i + 1 < args.size())
            patch = args.at(++i);
        else if (args.at(i) == "--ignore-checksums")
            ignoreChecksums = true;
        else if (image.isEmpty())
            image = args.at(i);
    }
    // A patch given without an image is not used, and --ignore-checksums matters only together
    // with a patch.
    if (!image.isEmpty() && !patch.isEmpty())
        window.Patches().Open(image, patch, ignoreChecksums);
    else if (!image.isEmpty())
        window.LoadROM(image);
    return QApplication::exec();
}
