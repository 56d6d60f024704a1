/*
 * Tries one reader picked by the lower-cased suffix, then falls back to QImage's own detection on
 * a null result.
 */
#include "ImageFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace orvanta {

QImage ReadImageFile(const QString& path) {
    QImageReader byName(path, QFileInfo(path).suffix().toLower().toLatin1());
    byName.setAutoDetectImageFormat(false);
    QImage image = byName.read();
    if (image.isNull()) {
        image = QImage(path);
    }
    return image;
}

} // namespace orvanta
