#include "PngData.h"

#include <QtEndian>

#include <zlib.h>

namespace PngData {

namespace {

void appendUint32(QByteArray& out, quint32 value) {
    const quint32 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), sizeof big);
}

// Length, type, data, and the CRC of type and data.
void appendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    appendUint32(out, quint32(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(out.constData() + start);
    appendUint32(out, quint32(crc32(crc32(0, nullptr, 0), checked, uInt(out.size() - start))));
}

} // namespace

QByteArray encode(const QImage& image) {
    if (image.isNull())
        return {};
    // Straight (not premultiplied) alpha, the bytes in PNG's order: R, G, B, A.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const qsizetype rowBytes = qsizetype(rgba.width()) * 4;
    // Each row after its filter byte: 0, none.
    QByteArray rows;
    rows.reserve((rowBytes + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append('\0');
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes);
    }
    uLongf packedSize = compressBound(uLong(rows.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(rows.constData()), uLong(rows.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    packed.truncate(qsizetype(packedSize));

    QByteArray header;
    appendUint32(header, quint32(rgba.width()));
    appendUint32(header, quint32(rgba.height()));
    // 8 bits per sample, truecolour with alpha, deflate, adaptive filtering, no interlace.
    header.append("\x08\x06\x00\x00\x00", 5);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace PngData
