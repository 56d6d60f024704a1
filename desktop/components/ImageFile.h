#pragma once
// Reading a picture file (or resource) by the format its name gives.
//
// Left to guess, the toolkit asks every installed image format plugin whether it can read
// the data, which loads them all (and libraries such as libjpeg) at start-up, for a PNG
// or BMP that its built-in readers handle. Reading by the name's suffix loads nothing
// else; a file whose suffix names no format is still read by guessing.

#include <QImage>
#include <QString>

namespace orvanta {

// The picture in `path`; a null image when it cannot be read.
QImage ReadImageFile(const QString& path);

} // namespace orvanta
