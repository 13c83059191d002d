#pragma once

#include <QByteArray>
#include <QImage>

// An image as the bytes of a PNG file (8-bit RGBA, not interlaced), written with zlib alone:
// QImageWriter loads every image format plugin there is on each write, and with them their
// libraries, to let one of them take PNG over; an idle tray that sends its menu's symbols
// keeps none of them.
namespace PngData {

// Empty for a null image.
QByteArray encode(const QImage& image);

} // namespace PngData
