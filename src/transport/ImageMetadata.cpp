/*
 * Strips metadata from JPEG and PNG files without decoding the picture. clean() picks a walker by
 * the leading bytes, and cleanJpeg or cleanPng then goes through the file segment by segment or
 * chunk by chunk, copying what the picture needs into the result's bytes and collecting the names
 * of what it drops in `removed`. The orientation is the one piece of EXIF that survives:
 * exifOrientation reads it and orientationOnlyTiff writes it back as a minimal block. Structural
 * damage ends the walk with a new result that carries only the format and a problem text, so
 * half-copied output is not handed out.
 */
#include "ImageMetadata.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace ImageMetadata {

namespace {

// The lengths in these constants are given explicitly because several identifiers contain or end
// in a zero byte, which a length taken by searching for the terminator would cut off.
constexpr QByteArrayView pngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr QByteArrayView jpegStart("\xff\xd8\xff", 3);
constexpr QByteArrayView exifHeader("Exif\0", 5);
constexpr QByteArrayView xmpHeader("http://ns.adobe.com/xap/1.0/", 28);
constexpr QByteArrayView extendedXmpHeader("http://ns.adobe.com/xmp/extension/", 34);
constexpr QByteArrayView photoshopHeader("Photoshop 3.0", 13);
constexpr QByteArrayView jfifHeader("JFIF\0", 5);
constexpr QByteArrayView jfxxHeader("JFXX\0", 5);
constexpr QByteArrayView iccHeader("ICC_PROFILE\0", 12);
constexpr QByteArrayView mpfHeader("MPF\0", 4);
constexpr QByteArrayView adobeHeader("Adobe", 5);
// The JFIF header up to its thumbnail's size: identifier, version, units, density.
constexpr qsizetype jfifFixedSize = 12;

// The ancillary PNG chunks that change how the picture is drawn or animated.
constexpr std::array<QByteArrayView, 16> pngDrawingChunks{
    "tRNS", "cHRM", "gAMA", "iCCP", "sBIT", "sRGB", "cICP", "mDCv",
    "cLLi", "bKGD", "pHYs", "sPLT", "hIST", "acTL", "fcTL", "fdAT",
};

// Reads four bytes from `at` without a bounds check of its own; the caller makes sure they exist.
// The cast through uint8_t keeps a byte of 0x80 or above from being sign-extended where char is
// signed.
std::uint32_t bigEndian32(QByteArrayView bytes, qsizetype at) {
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 |
           std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
}

void appendBigEndian16(QByteArray& out, std::uint32_t value) {
    out.append(char(value >> 8 & 0xff));
    out.append(char(value & 0xff));
}

void appendBigEndian32(QByteArray& out, std::uint32_t value) {
    appendBigEndian16(out, value >> 16);
    appendBigEndian16(out, value & 0xffff);
}

// The CRC that PNG puts at the end of each chunk: reflected polynomial, register started at all
// ones and inverted at the end. It has to be computed over the chunk name and data together,
// without the length field.
std::uint32_t crc32(QByteArrayView bytes) {
    // Built on the first call and shared afterwards; initialising a function-local static is
    // thread-safe in C++.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes)
        crc = table[(crc ^ std::uint8_t(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// A TIFF structure, big-endian, whose first directory holds the orientation and nothing else.
QByteArray orientationOnlyTiff(int orientation) {
    // The result is 26 bytes long: 8 of header, 2 of entry count, 12 for the entry and 4 for the
    // offset of the next directory. Both walkers compare their output with the input to recognise
    // an already cleaned file, so changing this layout makes such files count as altered again.
    QByteArray tiff("MM\0*", 4);
    appendBigEndian32(tiff, 8); // the first directory follows the header
    appendBigEndian16(tiff, 1); // one entry
    appendBigEndian16(tiff, 0x0112);
    appendBigEndian16(tiff, 3); // SHORT
    appendBigEndian32(tiff, 1);
    // A SHORT sits in the first two bytes of the four-byte value field; the zero that follows
    // fills the rest.
    appendBigEndian16(tiff, std::uint32_t(orientation));
    appendBigEndian16(tiff, 0);
    appendBigEndian32(tiff, 0); // no further directory
    return tiff;
}

// Keeps one entry per name, in order of first appearance, so a file with twenty comment segments
// lists "comment" once.
void note(QStringList& removed, const QString& what) {
    if (!removed.contains(what))
        removed.append(what);
}

// Starts from a new Cleaned rather than the walker's own, which discards the bytes and the removed
// names gathered up to the damage.
Cleaned damaged(Format format, const QString& problem) {
    Cleaned result;
    result.format = format;
    result.problem = problem;
    return result;
}

// What an application segment's payload is, by its marker and identifier; empty to keep it.
QString jpegMetadataName(std::uint8_t marker, QByteArrayView payload) {
    // Only called for markers 0xe0 to 0xef and 0xfe. The returned text is shown in the list of
    // removed items, but cleanJpeg also compares it with "EXIF" to find the segment that may hold
    // the orientation, so that string must change in both places.
    switch (marker) {
    case 0xe0:
        if (payload.startsWith(jfifHeader))
            return {};
        return payload.startsWith(jfxxHeader) ? QStringLiteral("thumbnail")
                                              : QStringLiteral("APP0");
    case 0xe1:
        if (payload.startsWith(exifHeader))
            return QStringLiteral("EXIF");
        if (payload.startsWith(xmpHeader) || payload.startsWith(extendedXmpHeader))
            return QStringLiteral("XMP");
        return QStringLiteral("APP1");
    case 0xe2:
        // A colour profile changes how the pixel values are shown, so it stays.
        if (payload.startsWith(iccHeader))
            return {};
        // The multi-picture index points to further images stored behind the first one, and those
        // are cut off at the end-of-image marker.
        return payload.startsWith(mpfHeader) ? QStringLiteral("multi-picture index")
                                             : QStringLiteral("APP2");
    case 0xed:
        return payload.startsWith(photoshopHeader) ? QStringLiteral("IPTC")
                                                   : QStringLiteral("APP13");
    case 0xee:
        // The Adobe segment tells decoders which colour transform was used; without it some
        // pictures would come out in the wrong colours.
        return payload.startsWith(adobeHeader) ? QString() : QStringLiteral("APP14");
    case 0xfe:
        return QStringLiteral("comment");
    default:
        // The remaining markers are named by their number: 0xe3 gives "APP3", 0xef gives "APP15".
        return QStringLiteral("APP%1").arg(marker - 0xe0);
    }
}

// Where the entropy-coded data that begins at `at` ends: the position of the marker that
// follows it, or -1 when the file ends first.
qsizetype scanEnd(QByteArrayView file, qsizetype at) {
    const char* const begin = file.data();
    const qsizetype size = file.size();
    for (qsizetype i = at; i + 1 < size; ++i) {
        // The search stops one byte short of the end, so that file[i + 1] exists for whatever it
        // finds.
        const void* found = std::memchr(begin + i, 0xff, std::size_t(size - 1 - i));
        if (!found)
            return -1;
        i = static_cast<const char*>(found) - begin;
        const std::uint8_t next = std::uint8_t(file[i + 1]);
        // A stuffed zero, a restart marker or a fill byte belongs to the scan.
        if (next == 0x00 || (next >= 0xd0 && next <= 0xd7) || next == 0xff)
            continue;
        // In FF FF D9 the first FF is passed over as fill and the position of the second is
        // returned, so the caller always continues on an FF directly followed by a marker code.
        return i;
    }
    return -1;
}

// Why a file could not be cleaned: its structure ends or breaks off where it should go on.
Cleaned endsEarly(Format format) {
    return damaged(
        format,
        format == Format::jpeg
            ? QCoreApplication::translate("ImageMetadata", "the JPEG data ends before the image")
            : QCoreApplication::translate("ImageMetadata", "the PNG data ends before the image"));
}

// `at` counts from the start of the file. For a PNG it is the start of the chunk; for a JPEG it is
// the FF of the offending marker, or the byte found where an FF was due.
Cleaned brokenAt(Format format, qsizetype at) {
    return damaged(
        format,
        (format == Format::jpeg
             ? QCoreApplication::translate("ImageMetadata", "the JPEG data is broken at byte %1")
             : QCoreApplication::translate("ImageMetadata", "the PNG data is broken at byte %1"))
            .arg(at));
}

Cleaned runsPastEnd(Format format, qsizetype at) {
    return damaged(
        format,
        (format == Format::jpeg
             ? QCoreApplication::translate(
                   "ImageMetadata", "a JPEG segment at byte %1 runs past the end of the file")
             : QCoreApplication::translate("ImageMetadata",
                                           "a PNG chunk at byte %1 runs past the end of the file"))
            .arg(at));
}

// A JPEG is a string of marker segments; after each scan header comes entropy-coded data up to
// the next marker, and the end-of-image marker closes it.
Cleaned cleanJpeg(QByteArrayView file) {
    Cleaned result;
    result.format = Format::jpeg;
    QByteArray& out = result.bytes;
    out.reserve(file.size());
    // The start-of-image marker. clean() has already matched three bytes through formatOf, so two
    // are present.
    out.append(file.first(2));
    const qsizetype size = file.size();
    qsizetype at = 2;
    bool orientationPlaced = false;
    for (;;) {
        if (at >= size)
            return endsEarly(Format::jpeg);
        if (std::uint8_t(file[at]) != 0xff)
            return brokenAt(Format::jpeg, at);
        // Fill bytes before a marker go with what it begins.
        const qsizetype fillStart = at;
        // Stops on the marker code. With FF FF FF E1 at byte 20, fillStart is 20, the code is at
        // 23 and markerAt becomes 22, the last FF.
        while (at < size && std::uint8_t(file[at]) == 0xff)
            ++at;
        if (at >= size)
            return endsEarly(Format::jpeg);
        const std::uint8_t marker = std::uint8_t(file[at]);
        const qsizetype markerAt = at - 1;
        ++at;
        if (marker == 0xd9) { // end of image
            out.append(file.sliced(fillStart, at - fillStart));
            if (at < size)
                note(result.removed, QStringLiteral("data after the image"));
            // The only successful way out: a file without an end-of-image marker is reported as
            // damaged.
            return result;
        }
        // Markers without a length.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            out.append(file.sliced(fillStart, at - fillStart));
            continue;
        }
        // FF 00 is a stuffed byte that has meaning only inside scan data, and a second
        // start-of-image has no place within the image.
        if (marker == 0x00 || marker == 0xd8)
            return brokenAt(Format::jpeg, markerAt);
        if (at + 2 > size)
            return endsEarly(Format::jpeg);
        const qsizetype length =
            qsizetype(std::uint8_t(file[at])) << 8 | qsizetype(std::uint8_t(file[at + 1]));
        // The length counts its own two bytes, so anything below 2 is impossible and would give a
        // negative payload size further down.
        if (length < 2)
            return brokenAt(Format::jpeg, markerAt);
        if (at + length > size)
            return runsPastEnd(Format::jpeg, markerAt);
        // `segment` begins at the marker's own FF, `whole` also takes in the fill bytes before it,
        // and `payload` leaves out marker and length. With markerAt 22 and length 16, the segment
        // is bytes 22 to 39, the payload is the 14 bytes from 26, and `at` moves on to 40.
        const QByteArrayView segment = file.sliced(markerAt, 2 + length);
        const QByteArrayView whole = file.sliced(fillStart, markerAt - fillStart + 2 + length);
        const QByteArrayView payload = file.sliced(at + 2, length - 2);
        at += length;

        const bool metadataKind = (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
        const QString name = metadataKind ? jpegMetadataName(marker, payload) : QString();
        // An empty name covers two cases: segments that are not metadata at all, such as tables
        // and frame headers, and application segments that jpegMetadataName wants kept.
        if (name.isEmpty()) {
            if (marker == 0xe0 && payload.size() > jfifFixedSize + 2) {
                // The JFIF header without its thumbnail.
                out.append("\xff\xe0", 2);
                // The length becomes 16: 2 for itself, 12 for the fixed fields and 2 for the
                // thumbnail's width and height, which are written as zero.
                appendBigEndian16(out, std::uint32_t(2 + jfifFixedSize + 2));
                out.append(payload.first(jfifFixedSize));
                out.append("\0\0", 2);
                note(result.removed, QStringLiteral("thumbnail"));
            } else {
                out.append(whole);
            }
        } else if (name == u"EXIF" && !orientationPlaced) {
            // The TIFF structure follows "Exif", a zero and a pad byte.
            const int orientation = payload.size() > 6 ? exifOrientation(payload.sliced(6)) : 0;
            QByteArray kept;
            // Orientation 1 is the upright default and 0 means none was found; in both cases
            // `kept` stays empty and the segment disappears. orientationPlaced then stays false,
            // so a later EXIF segment can still supply a value. Once one has been written, further
            // EXIF segments are dropped whole.
            if (orientation > 1) {
                const QByteArray tiff = orientationOnlyTiff(orientation);
                kept.append("\xff\xe1", 2);
                appendBigEndian16(kept, std::uint32_t(2 + 6 + tiff.size()));
                kept.append("Exif\0\0", 6);
                kept.append(tiff);
                orientationPlaced = true;
            }
            // One that holds the orientation alone (cleaned before) has nothing to lose.
            if (kept == segment) {
                out.append(whole);
            } else {
                note(result.removed, name);
                out.append(kept);
            }
        } else {
            note(result.removed, name);
        }
        // This comes after the scan header itself has been copied above. A progressive file has
        // several scans, and each one passes through here before the loop goes on with the marker
        // that ended it.
        if (marker == 0xda) { // start of scan: the entropy-coded data follows
            const qsizetype end = scanEnd(file, at);
            if (end < 0)
                return endsEarly(Format::jpeg);
            out.append(file.sliced(at, end - at));
            at = end;
        }
    }
}

// A PNG is its signature and a string of chunks (length, name, data, CRC) up to IEND.
Cleaned cleanPng(QByteArrayView file) {
    Cleaned result;
    result.format = Format::png;
    QByteArray& out = result.bytes;
    out.reserve(file.size());
    out.append(pngSignature);
    const qsizetype size = file.size();
    qsizetype at = pngSignature.size();
    bool orientationPlaced = false;
    for (;;) {
        // The smallest chunk is 12 bytes: length, name and CRC with no data.
        if (at + 12 > size)
            return endsEarly(Format::png);
        const std::uint32_t length = bigEndian32(file, at);
        const QByteArrayView type = file.sliced(at + 4, 4);
        for (const char c : type)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return brokenAt(Format::png, at);
        // Compared by subtraction, which the check above keeps from going negative, so a huge
        // length cannot overflow a sum. PNG itself limits lengths to 31 bits.
        if (length > 0x7fffffffu || qsizetype(length) > size - at - 12)
            return runsPastEnd(Format::png, at);
        const QByteArrayView chunk = file.sliced(at, 12 + qsizetype(length));
        at += chunk.size();
        if (type == "IEND") {
            out.append(chunk);
            if (at < size)
                note(result.removed, QStringLiteral("data after the image"));
            return result;
        }
        // PNG marks a critical chunk by an upper-case first letter in its name. Those are needed
        // for decoding and are copied whole, CRC included, even when the name is unknown here.
        const bool critical = type[0] >= 'A' && type[0] <= 'Z';
        if (critical || std::find(pngDrawingChunks.begin(), pngDrawingChunks.end(), type) !=
                            pngDrawingChunks.end()) {
            out.append(chunk);
            continue;
        }
        if (type == "eXIf" && !orientationPlaced) {
            const int orientation = exifOrientation(chunk.sliced(8, length));
            QByteArray kept;
            if (orientation > 1) {
                const QByteArray named = QByteArray("eXIf") + orientationOnlyTiff(orientation);
                // The length field counts the data only, so the four name bytes are subtracted,
                // while the CRC below covers name and data. A rewritten chunk is 38 bytes: 4 + 4 +
                // 26 + 4.
                appendBigEndian32(kept, std::uint32_t(named.size() - 4));
                kept.append(named);
                appendBigEndian32(kept, crc32(named));
                orientationPlaced = true;
            }
            // One that holds the orientation alone (cleaned before) has nothing to lose.
            if (kept != chunk)
                note(result.removed, QString::fromLatin1(type));
            // Appends nothing when no orientation above 1 was found, which drops the chunk.
            out.append(kept);
            continue;
        }
        note(result.removed, QString::fromLatin1(type));
    }
}

} // namespace

// `head` may be just the beginning of a file: eight bytes are enough to decide, and shorter or
// empty input that matches neither signature gives Format::other.
Format formatOf(QByteArrayView head) {
    if (head.startsWith(pngSignature))
        return Format::png;
    if (head.startsWith(jpegStart))
        return Format::jpeg;
    return Format::other;
}

Cleaned clean(QByteArrayView file) {
    switch (formatOf(file)) {
    case Format::jpeg:
        return cleanJpeg(file);
    case Format::png:
        return cleanPng(file);
    case Format::other:
        break;
    }
    // Neither format: nothing is attempted and a default-constructed result goes back.
    return {};
}

// Returns 1 to 8, or 0 when the data is too short, malformed or without a usable orientation. Only
// the first directory is searched. `tiff` must start at the byte-order mark, because the offsets
// inside count from there.
int exifOrientation(QByteArrayView tiff) {
    if (tiff.size() < 8)
        return 0;
    const bool little = tiff.startsWith(QByteArrayView("II*\0", 4));
    if (!little && !tiff.startsWith(QByteArrayView("MM\0*", 4)))
        return 0;
    const auto read16 = [&](qsizetype at) {
        const std::uint32_t a = std::uint8_t(tiff[at]);
        const std::uint32_t b = std::uint8_t(tiff[at + 1]);
        return little ? b << 8 | a : a << 8 | b;
    };
    const auto read32 = [&](qsizetype at) {
        return little ? read16(at + 2) << 16 | read16(at) : read16(at) << 16 | read16(at + 2);
    };
    const std::uint32_t directory = read32(4);
    // The directory cannot overlap the 8-byte header, and its two-byte entry count must fit. The
    // size was checked to be at least 8, so the subtraction stays positive.
    if (directory < 8 || directory > std::uint32_t(tiff.size() - 2))
        return 0;
    const std::uint32_t entries = read16(directory);
    for (std::uint32_t i = 0; i < entries; ++i) {
        // Entries are 12 bytes each, after the two-byte count. For the block orientationOnlyTiff
        // writes, the directory is at 8, the first entry at 10 and its value at 18.
        const qsizetype entry = qsizetype(directory) + 2 + qsizetype(i) * 12;
        // Checked for each entry because the count comes from the file and may promise more than
        // is there.
        if (entry + 12 > tiff.size())
            return 0;
        if (read16(entry) != 0x0112)
            continue;
        // The tag must be a single SHORT; with another type or count the value would not be the
        // two bytes read next.
        if (read16(entry + 2) != 3 || read32(entry + 4) != 1)
            return 0;
        const std::uint32_t value = read16(entry + 8);
        return value >= 1 && value <= 8 ? int(value) : 0;
    }
    return 0;
}

} // namespace ImageMetadata
