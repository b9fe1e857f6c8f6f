#include "app/app_context.h"

#include <QCoreApplication>

#include <QFileInfo>

#include "rom/loaders.h"
#include "views/data_dir.h"

namespace ts::app {

std::string DataDir() {
    return FindDataDir(
        EnvironmentDataDirPlaces(QCoreApplication::applicationDirPath().toStdString()));
}

std::shared_ptr<const ShownImage> LoadShownImage(const QString& path, QString* error) {
    auto image = std::make_shared<ShownImage>();
    const auto outcome = LoadImageFile(path.toStdString(), image->data);
    if (outcome.status != LoadStatus::Loaded) {
        *error = QString::fromStdString(NotFoundMessage(path.toStdString()));
        return nullptr;
    }
    // An empty file opens but holds no image: showing it would show nothing but zeros.
    if (QFileInfo(path).size() == 0) {
        *error = path + " is empty: it holds no image";
        return nullptr;
    }
    image->isGBA = outcome.isGBA;
    image->path = path;
    image->xref = XrefIndex(image->data);
    image->names = NameIndex(image->data);
    return image;
}

std::shared_ptr<const ShownImage> LoadShownImage(const ImageReader& bytes, const QString& path,
                                                 const QString& patch, QString* error) {
    if (bytes.size() == 0) {
        *error = path + " + " + patch + " is empty: it holds no image";
        return nullptr;
    }
    auto image = std::make_shared<ShownImage>();
    const auto outcome = LoadImageReader(bytes, path.toStdString(), image->data);
    image->isGBA = outcome.isGBA;
    image->path = path;
    image->patch = patch;
    image->xref = XrefIndex(image->data);
    image->names = NameIndex(image->data);
    return image;
}

} // namespace ts::app
