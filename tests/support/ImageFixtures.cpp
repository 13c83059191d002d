#include "ImageFixtures.h"

#include "TestSupport.h"

#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

namespace {

const QString exiv2 = QStringLiteral("/usr/bin/exiv2");
const QString convert = QStringLiteral("/usr/bin/convert");

} // namespace

namespace ImageFixtures {

bool available(QString* missing) {
    QStringList absent;
    for (const QString& program : {exiv2, convert})
        if (!QFile::exists(program))
            absent << program;
    *missing = absent.join(QStringLiteral(", "));
    return absent.isEmpty();
}

bool writeJpegWithLocation(const QString& path) {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, 255 - x * 2 - y));
    QPainter(&image).fillRect(8, 8, 12, 6, Qt::white);
    image.setColorSpace(QColorSpace::DisplayP3);
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    if (!writer.write(image))
        return false;
    const QStringList commands{
        QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef N"),
        QStringLiteral("set Exif.GPSInfo.GPSLatitude 52/1 31/1 1234/100"),
        QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef E"),
        QStringLiteral("set Exif.GPSInfo.GPSLongitude 13/1 24/1 5678/100"),
        QStringLiteral("set Exif.Image.Make Pellicam"),
        QStringLiteral("set Exif.Image.Model Pocket 7"),
        QStringLiteral("set Exif.Photo.DateTimeOriginal 2026:05:01 10:11:12"),
        QStringLiteral("set Exif.Image.Orientation 6"),
        QStringLiteral("set Xmp.dc.creator Ada Example"),
        QStringLiteral("set Iptc.Application2.City Berlin"),
    };
    QStringList arguments;
    for (const QString& command : commands)
        arguments << QStringLiteral("-M") + command;
    arguments << path;
    if (TestSupport::runProgram(exiv2, arguments) != 0)
        return false;
    return TestSupport::runProgram(
               exiv2, {QStringLiteral("-c"), QStringLiteral("Taken at home"), path}) == 0;
}

bool writePngWithText(const QString& path) {
    const QString jpeg = path + QStringLiteral(".source.jpg");
    const bool made =
        writeJpegWithLocation(jpeg) && TestSupport::runProgram(convert, {jpeg, path}) == 0;
    QFile::remove(jpeg);
    return made;
}

QStringList metadataKeys(const QString& path) {
    QByteArray out;
    // exiv2 ends with 253 for a file without metadata, and prints nothing then.
    TestSupport::runProgram(exiv2, {QStringLiteral("-pa"), path}, &out);
    QStringList keys;
    for (const QByteArray& line : out.split('\n'))
        if (!line.trimmed().isEmpty())
            keys << QString::fromUtf8(line.split(' ').first());
    return keys;
}

QString jpegComment(const QString& path) {
    QByteArray out;
    TestSupport::runProgram(exiv2, {QStringLiteral("-pc"), path}, &out);
    return QString::fromUtf8(out).trimmed();
}

QStringList pngChunks(const QByteArray& png) {
    QStringList chunks;
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const quint32 length = quint32(quint8(png[at])) << 24 | quint32(quint8(png[at + 1])) << 16 |
                               quint32(quint8(png[at + 2])) << 8 | quint8(png[at + 3]);
        chunks << QString::fromLatin1(png.mid(at + 4, 4));
        at += 12 + qsizetype(length);
    }
    return chunks;
}

QImage pixels(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace ImageFixtures
