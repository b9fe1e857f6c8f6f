// tablescope: the viewer window. An image path on the command line is opened at start.
#include <QApplication>

#include "app/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tablescope");
    ts::app::TfmMain window;
    window.show();
    const auto args = QApplication::arguments();
    if (args.size() > 1) window.LoadROM(args.at(1));
    return QApplication::exec();
}
