#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Pictures as cameras, phones and image programs leave them, made at run time by the tools
// that write such data for real (exiv2, ImageMagick), and ways to look into them that do not
// go through Pellidor's own code.
namespace ImageFixtures {

// Whether exiv2 and ImageMagick's convert are there; otherwise what is missing in *missing.
bool available(QString* missing);

// A photo as a phone leaves it: a JPEG of 64×48 pixels in colour with the Display P3 colour
// profile, and, written by exiv2, EXIF with a GPS position, the camera's make and model, the
// time taken and orientation 6 (shown turned a quarter clockwise), XMP naming its creator,
// IPTC naming a city, and a JPEG comment.
bool writeJpegWithLocation(const QString& path);
// The same photo converted to PNG by ImageMagick, which carries the data over as tIME, tEXt,
// zTXt and eXIf chunks (beside the colour profile and the pixels).
bool writePngWithText(const QString& path);

// The metadata exiv2 finds in the file ("Exif.GPSInfo.GPSLatitude", "Xmp.dc.creator"…).
QStringList metadataKeys(const QString& path);
// The JPEG comment exiv2 finds; empty when there is none.
QString jpegComment(const QString& path);
// The names of a PNG's chunks, in order.
QStringList pngChunks(const QByteArray& png);
// The picture as decoded, in one pixel format, for comparing pixel by pixel.
QImage pixels(const QString& path);

} // namespace ImageFixtures
