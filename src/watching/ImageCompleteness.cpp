#include "ImageCompleteness.h"

#include <QFile>

namespace ImageCompleteness {

namespace {

constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr QByteArrayView png(pngSignature, 8);
// The last chunk of every PNG: length 0, type IEND, and the CRC of the type.
constexpr char pngEndChunk[] = "\0\0\0\0IEND\xae\x42\x60\x82";
constexpr QByteArrayView pngEnd(pngEndChunk, 12);
constexpr char jpegStart[] = "\xff\xd8\xff";
constexpr QByteArrayView jpeg(jpegStart, 3);
constexpr char jpegEndMarker[] = "\xff\xd9";
constexpr QByteArrayView jpegEnd(jpegEndMarker, 2);

// The bytes so far are the start of `signature`, too few to tell the whole of it.
bool beginsCut(QByteArrayView head, QByteArrayView signature) {
    return head.size() < signature.size() && signature.startsWith(head);
}

} // namespace

bool hasEnd(QByteArrayView head, QByteArrayView tail) {
    if (head.isEmpty() || beginsCut(head, png) || beginsCut(head, jpeg))
        return false;
    if (head.startsWith(png))
        return tail.endsWith(pngEnd);
    if (head.startsWith(jpeg))
        return tail.endsWith(jpegEnd);
    return true;
}

bool fileHasEnd(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size <= pngEnd.size()) {
        const QByteArray all = file.readAll();
        return hasEnd(all, all);
    }
    const QByteArray head = file.read(png.size());
    if (!file.seek(size - pngEnd.size()))
        return false;
    return hasEnd(head, file.read(pngEnd.size()));
}

} // namespace ImageCompleteness
