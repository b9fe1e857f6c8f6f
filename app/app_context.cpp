/*
 * Builds ShownImage values from a file path or from bytes already in memory. The path overload
 * opens the file and passes it to the bytes overload, which rejects an empty reader, runs the
 * loader into a fresh GameData and then builds the cross-reference and name indexes from that
 * data. DataDir finds the pictures and music folder, starting from the executable's folder.
 */
#include "app/app_context.h"

#include <QCoreApplication>

#include "rom/loaders.h"
#include "views/data_dir.h"

namespace ts::app {

std::string DataDir() {
    return FindDataDir(
        EnvironmentDataDirPlaces(QCoreApplication::applicationDirPath().toStdString()));
}

std::shared_ptr<const ShownImage> LoadShownImage(const QString& path, QString* error) {
    const auto file = FileImage::Open(path.toStdString());
    // error is written without a check, so callers must pass a non-null pointer.
    if (!file) {
        *error = QString::fromStdString(NotFoundMessage(path.toStdString()));
        return nullptr;
    }
    return LoadShownImage(*file, path, {}, error);
}

std::shared_ptr<const ShownImage> LoadShownImage(const ImageReader& bytes, const QString& path,
                                                 const QString& patch, QString* error) {
    // An empty file opens but holds no image: showing it would show nothing but zeros.
    if (bytes.size() == 0) {
        *error = (patch.isEmpty() ? path : path + " + " + patch) + " is empty: it holds no image";
        return nullptr;
    }
    auto image = std::make_shared<ShownImage>();
    const auto outcome = LoadImageReader(bytes, path.toStdString(), image->data);
    image->isGBA = outcome.isGBA;
    image->path = path;
    image->patch = patch;
    // Both indexes read image->data, so they are built only after the loader has filled it.
    image->xref = XrefIndex(image->data);
    image->names = NameIndex(image->data);
    return image;
}

} // namespace ts::app
