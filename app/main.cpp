// tablescope: the viewer window. An image path on the command line is opened at start.
#include <iostream>
#include <string_view>

#include <QApplication>

#include "app/main_window.h"

namespace {

constexpr std::string_view kHelp =
    "usage: tablescope [IMAGE]\n"
    "       tablescope --help | --version\n\n"
    "Opens the Tablescope viewer of the game data in Quorandel cartridge images, with IMAGE\n"
    "(an SNES .smc or a GBA .gba file) loaded when given.\n\n"
    "Pictures and music are read from $TABLESCOPE_DATA_DIR when set, else from the first of\n"
    "the program's folder, ~/.local/share/tablescope and the system data folders\n"
    "(/usr/local/share/tablescope, /usr/share/tablescope) that holds them.\n";

} // namespace

int main(int argc, char** argv) {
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
    QApplication::setApplicationName("Tablescope");
    QApplication::setApplicationVersion(TABLESCOPE_VERSION);
    QGuiApplication::setDesktopFileName(TABLESCOPE_APP_ID);
    ts::app::TfmMain window;
    window.show();
    const auto args = QApplication::arguments();
    if (args.size() > 1) window.LoadROM(args.at(1));
    return QApplication::exec();
}
