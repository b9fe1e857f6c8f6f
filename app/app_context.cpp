#include "app/app_context.h"

#include <QCoreApplication>

#include "views/data_dir.h"

namespace ts::app {

std::string DataDir() {
    return FindDataDir(
        EnvironmentDataDirPlaces(QCoreApplication::applicationDirPath().toStdString()));
}

} // namespace ts::app
