/*
 * Feeds JPEG and PNG bytes to ImageMetadata::clean and compares the format, the names of what was
 * removed, the problem and the resulting bytes with what is expected. Input comes from photos made
 * by ImageFixtures, whose tests are skipped when its tools are missing, and from a small picture
 * written by Qt into which hand-built segments and chunks are inserted. The builders at the top
 * put these together byte by byte, so most checks are exact: what is removed must leave the plain
 * picture behind. exifOrientation is tested by itself on small TIFF blocks, intact and damaged.
 */
#include "ImageFixtures.h"
#include "ImageMetadata.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>

#include <zlib.h>

using ImageMetadata::Format;

// Lets Format be a column type in the data tables. The macro specialises a Qt template and so has
// to stand outside any namespace.
Q_DECLARE_METATYPE(ImageMetadata::Format)

namespace {

// A file that cannot be read gives an empty array, which then fails the comparison in the calling
// test.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks return from this helper alone. A failure is recorded, but the calling test goes on
// with its next line.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString scratch(const QString& name) {
    return TestSupport::testRoot() + u'/' + name;
}

// Encodes in memory, so the tests can cut and splice the bytes without a file.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// A small picture as Qt writes it: no metadata at all.
QImage plainImage() {
    // A gradient, so that shifted or damaged pixels show up in a comparison. The largest values
    // are 15 * 16 = 240 and 7 * 32 = 224, both within a colour byte.
    QImage image(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 16, y * 32, 128));
    return image;
}

// Takes ints so that values such as 0xff can be listed without a cast; as char they would be
// narrowing. Each value keeps its low eight bits.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// JPEG and PNG store numbers with the high byte first: 0x0112 becomes 01 12.
QByteArray bigEndian16(int value) {
    return bytesOf({value >> 8 & 0xff, value & 0xff});
}

QByteArray bigEndian32(quint32 value) {
    return bigEndian16(int(value >> 16)) + bigEndian16(int(value & 0xffff));
}

// A JPEG marker segment: marker, length, payload.
QByteArray segment(int marker, const QByteArray& payload) {
    // The length field counts itself but not the marker, hence the + 2: a payload of 4 bytes is
    // stored with length 6. A payload may have up to 65533 bytes.
    return bytesOf({0xff, marker}) + bigEndian16(int(payload.size()) + 2) + payload;
}

// A PNG chunk with its CRC, as zlib computes it.
QByteArray chunk(const QByteArray& type, const QByteArray& data) {
    // The CRC covers the type and the data but not the length field, and the length counts the
    // data alone. A tEXt chunk with 10 bytes of data thus has the length 10 and takes 22 bytes in
    // all.
    const QByteArray body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()));
    return bigEndian32(quint32(data.size())) + body + bigEndian32(quint32(crc));
}

// EXIF's TIFF structure with one directory entry of type SHORT.
QByteArray tiffWith(bool littleEndian, int tag, int value) {
    // Writes a number in the block's own byte order; u32 below builds on it and swaps the halves
    // as well.
    const auto u16 = [&](int v) {
        const QByteArray big = bigEndian16(v);
        return littleEndian ? bytesOf({big[1], big[0]}) : big;
    };
    const auto u32 = [&](quint32 v) {
        return littleEndian ? u16(int(v & 0xffff)) + u16(int(v >> 16))
                            : u16(int(v >> 16)) + u16(int(v & 0xffff));
    };
    // 26 bytes in all: the header with the directory's offset 8, the number of entries at 8, the
    // tag at 10, the type at 12 (3 is SHORT), the count at 14, the value at 18 with two bytes of
    // padding, and at 22 a zero for no further directory. The exifOrientation rows change single
    // bytes by these positions.
    return QByteArray(littleEndian ? "II*\0" : "MM\0*", 4) + u32(8) + u16(1) + u16(tag) + u16(3) +
           u32(1) + u16(value) + u16(0) + u32(0);
}

// The length 6 is given because the identifier ends in two NUL bytes, which a plain C string would
// lose.
QByteArray exifSegment(const QByteArray& tiff) {
    return segment(0xe1, QByteArray("Exif\0\0", 6) + tiff);
}

// Where the JPEG's first segment after SOI ends.
qsizetype afterFirstSegment(const QByteArray& jpeg) {
    // SOI and the marker take bytes 0 to 3, and the length at 4 and 5 counts from byte 4: a length
    // of 16 ends the segment at 20. quint8 keeps bytes above 0x7f from turning negative.
    return 4 + (qsizetype(quint8(jpeg[4])) << 8 | quint8(jpeg[5]));
}

// Tells how a viewer would turn the picture, as Qt's own reader understands the EXIF block.
// QImageReader opens the buffer itself.
QImageIOHandler::Transformations transformationOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).transformation();
}

// Brings both sides of a comparison to one pixel format. fromData does not apply the EXIF
// orientation, so a file with one and a file without compare equal when their pixels do.
QImage decoded(const QByteArray& bytes) {
    return QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Taking location and camera data out of JPEG and PNG files without touching their pixels,
// against files written by exiv2 and ImageMagick and against hand-made segments and chunks.
class ImageMetadataTest : public QObject {
    Q_OBJECT

private slots:
    // Warns instead of skipping, because a skip here would also drop the tests with hand-made
    // files, which need no tools.
    void initTestCase() {
        QString missing;
        if (!ImageFixtures::available(&missing))
            qWarning("the cases with real photos need %s", qPrintable(missing));
    }

    // A phone's photo: its GPS position, camera, creator, city and comment go; the orientation
    // alone stays (it is still shown turned), and so do the colour profile and every pixel.
    // Cleaning it again finds nothing more.
    void photoLosesItsMetadata() {
        QString missing;
        if (!ImageFixtures::available(&missing))
            QSKIP(qPrintable(missing + u" missing"_qs));
        const QString original = scratch(u"photo.jpg"_qs);
        QVERIFY(ImageFixtures::writeJpegWithLocation(original));
        // The keys must be there before the cleaning, or their absence afterwards would prove
        // nothing.
        const QStringList before = ImageFixtures::metadataKeys(original);
        for (const QString& key : {u"Exif.GPSInfo.GPSLatitude"_qs, u"Exif.Image.Make"_qs,
                                   u"Xmp.dc.creator"_qs, u"Iptc.Application2.City"_qs})
            QVERIFY2(before.contains(key), qPrintable(key));
        QCOMPARE(ImageFixtures::jpegComment(original), u"Taken at home"_qs);

        const QByteArray bytes = readFile(original);
        const ImageMetadata::Cleaned cleaned = ImageMetadata::clean(bytes);
        QCOMPARE(cleaned.format, Format::jpeg);
        QCOMPARE(cleaned.problem, QString());
        // The names follow the kinds of metadata and not single keys, so the GPS position and the
        // camera are both covered by EXIF.
        QCOMPARE(cleaned.removed, (QStringList{u"EXIF"_qs, u"XMP"_qs, u"IPTC"_qs, u"comment"_qs}));
        const QString result = scratch(u"photo-clean.jpg"_qs);
        writeFile(result, cleaned.bytes);

        QCOMPARE(ImageFixtures::metadataKeys(result), QStringList{u"Exif.Image.Orientation"_qs});
        QCOMPARE(ImageFixtures::jpegComment(result), QString());
        // The pixels are compared as decoded from both files, while the colour profile and the
        // orientation get checks of their own below.
        QCOMPARE(ImageFixtures::pixels(result), ImageFixtures::pixels(original));
        QCOMPARE(QImage(result).colorSpace(), QColorSpace(QColorSpace::DisplayP3));
        QCOMPARE(transformationOf(cleaned.bytes),
                 QImageIOHandler::Transformations(QImageIOHandler::TransformationRotate90));
        QCOMPARE(readFile(original), bytes);

        // Cleaning must be stable: a second pass over its own result reports nothing and returns
        // the same bytes, even though an EXIF block with the orientation is in there.
        const ImageMetadata::Cleaned again = ImageMetadata::clean(cleaned.bytes);
        QCOMPARE(again.removed, QStringList());
        QCOMPARE(again.bytes, cleaned.bytes);
    }

    // The same photo as ImageMagick makes it a PNG: its time, text and EXIF chunks go (the
    // orientation stays, in an eXIf of its own where the old one was); the rest stays in its
    // order, byte for byte.
    void pngLosesItsText() {
        QString missing;
        if (!ImageFixtures::available(&missing))
            QSKIP(qPrintable(missing + u" missing"_qs));
        const QString original = scratch(u"photo.png"_qs);
        QVERIFY(ImageFixtures::writePngWithText(original));
        const QByteArray bytes = readFile(original);
        const QStringList before = ImageFixtures::pngChunks(bytes);
        // If ImageMagick left one of these out, the comparisons below would pass without testing
        // it.
        for (const QString& name : {u"tIME"_qs, u"tEXt"_qs, u"zTXt"_qs, u"eXIf"_qs, u"iCCP"_qs})
            QVERIFY2(before.contains(name), qPrintable(before.join(u' ')));

        const ImageMetadata::Cleaned cleaned = ImageMetadata::clean(bytes);
        QCOMPARE(cleaned.format, Format::png);
        QCOMPARE(cleaned.problem, QString());
        QStringList expected = before;
        // eXIf is not taken out of the expected list, since a new chunk of that name stands where
        // the old one was.
        expected.removeIf([](const QString& name) {
            return name == u"tIME" || name == u"tEXt" || name == u"zTXt";
        });
        QCOMPARE(ImageFixtures::pngChunks(cleaned.bytes), expected);
        QStringList removed;
        // Rebuilds the expected report from the original's chunks: names that vanished, and eXIf
        // because its contents were cut down. Each name appears once, in the order of its first
        // chunk.
        for (const QString& name : before)
            if (!expected.contains(name) || name == u"eXIf")
                if (!removed.contains(name))
                    removed << name;
        QCOMPARE(cleaned.removed, removed);

        const QString result = scratch(u"photo-clean.png"_qs);
        writeFile(result, cleaned.bytes);
        QCOMPARE(ImageFixtures::metadataKeys(result), QStringList{u"Exif.Image.Orientation"_qs});
        QCOMPARE(ImageFixtures::pixels(result), ImageFixtures::pixels(original));
        // The iCCP chunk has to survive, so both files must give the same colour space.
        QCOMPARE(QImage(result).colorSpace(), QImage(original).colorSpace());
        QVERIFY(QImage(result).textKeys().isEmpty());
        QCOMPARE(readFile(original), bytes);
    }

    // Which JPEG segments go and which stay, each put into a plain JPEG after its JFIF header:
    // a segment that goes leaves exactly the plain JPEG behind.
    void jpegSegments_data() {
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<QStringList>("removed");
        // An empty list marks a segment that must stay; jpegSegments chooses the expected bytes by
        // it.
        const QStringList kept;
        // Lengths are spelled out wherever a literal holds a NUL byte. Without one, QByteArray
        // would stop at the first NUL and the identifier would lose its terminator.
        const QByteArray xmp("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 42);
        // 0x010f is a tag other than the orientation, so nothing in the block is worth keeping and
        // the whole segment goes.
        QTest::newRow("EXIF without orientation")
            << exifSegment(tiffWith(false, 0x010f, 7)) << QStringList{u"EXIF"_qs};
        // Orientation 1 means upright, the same as having none, so no block is written back for
        // it.
        QTest::newRow("EXIF with orientation 1")
            << exifSegment(tiffWith(true, 0x0112, 1)) << QStringList{u"EXIF"_qs};
        QTest::newRow("XMP") << segment(0xe1, xmp) << QStringList{u"XMP"_qs};
        QTest::newRow("extended XMP")
            << segment(0xe1, QByteArray("http://ns.adobe.com/xmp/extension/\0ABCD", 39))
            << QStringList{u"XMP"_qs};
        QTest::newRow("IPTC") << segment(0xed, QByteArray("Photoshop 3.0\0008BIM\4\4", 21))
                              << QStringList{u"IPTC"_qs};
        QTest::newRow("comment") << segment(0xfe, "lat 52.5 lon 13.4")
                                 << QStringList{u"comment"_qs};
        QTest::newRow("JFXX thumbnail") << segment(0xe0, QByteArray("JFXX\0\x13\1\1\0\0\0", 11))
                                        << QStringList{u"thumbnail"_qs};
        QTest::newRow("multi-picture index")
            << segment(0xe2, QByteArray("MPF\0II*\0", 8)) << QStringList{u"multi-picture index"_qs};
        QTest::newRow("APP12 picture info")
            << segment(0xec, "Ducky\0\1\0\0") << QStringList{u"APP12"_qs};
        // The same marker as EXIF and XMP, but with an identifier of neither. It is removed and
        // reported under the marker's name.
        QTest::newRow("unknown APP1") << segment(0xe1, "vendor data") << QStringList{u"APP1"_qs};
        // Two comments around an APP12 segment give two names, in the order in which they first
        // appear.
        QTest::newRow("several, one name each")
            << segment(0xfe, "one") + segment(0xec, "x") + segment(0xfe, "two")
            << QStringList{u"comment"_qs, u"APP12"_qs};
        // From here on the segments affect how the image is decoded or its colours are shown, so
        // they must be left in.
        QTest::newRow("ICC profile")
            << segment(0xe2, QByteArray("ICC_PROFILE\0\1\1profile", 21)) << kept;
        QTest::newRow("Adobe colour transform")
            << segment(0xee, QByteArray("Adobe\0\x64\0\0\0\0\1", 12)) << kept;
        QTest::newRow("restart interval") << segment(0xdd, bigEndian16(4)) << kept;
    }
    void jpegSegments() {
        QFETCH(QByteArray, inserted);
        QFETCH(QStringList, removed);
        const QByteArray plain = encoded(plainImage(), "jpeg");
        QByteArray file = plain;
        // Goes in directly after the JFIF header, in front of everything the decoder needs.
        file.insert(afterFirstSegment(plain), inserted);
        const ImageMetadata::Cleaned cleaned = ImageMetadata::clean(file);
        QCOMPARE(cleaned.problem, QString());
        QCOMPARE(cleaned.removed, removed);
        // A removed segment must leave exactly the plain file and a kept one exactly the file as
        // it was given, so a change to any other byte fails as well.
        QCOMPARE(cleaned.bytes, removed.isEmpty() ? file : plain);
    }

    // The JFIF header keeps its version and density and loses its thumbnail; whatever follows
    // the end of the image goes; the orientation of EXIF in either byte order is kept alone.
    void jpegRewrites() {
        const QByteArray plain = encoded(plainImage(), "jpeg");
        // Pins down what the fixed positions below rely on: the payload of the JFIF header starts
        // at byte 6 and the header ends at byte 20. The first 12 bytes of the payload are
        // identifier, version and density; the thumbnail's width and height follow.
        QCOMPARE(plain.mid(6, 5), QByteArray("JFIF\0", 5));
        QCOMPARE(afterFirstSegment(plain), 20);
        // A 1×1 thumbnail (3 bytes of colour) in the JFIF header.
        QByteArray withThumbnail =
            plain.left(2) + segment(0xe0, plain.mid(6, 12) + "\1\1abc") + plain.mid(20);
        ImageMetadata::Cleaned cleaned = ImageMetadata::clean(withThumbnail);
        QCOMPARE(cleaned.removed, QStringList{u"thumbnail"_qs});
        QCOMPARE(cleaned.bytes, plain);

        // The appended text comes after the end marker, where a decoder no longer looks but the
        // bytes would still travel with the file.
        cleaned = ImageMetadata::clean(plain + "trailing secrets");
        QCOMPARE(cleaned.removed, QStringList{u"data after the image"_qs});
        QCOMPARE(cleaned.bytes, plain);

        // The orientation in little-endian EXIF with a comment after it.
        QByteArray file = plain;
        file.insert(20, exifSegment(tiffWith(true, 0x0112, 8)) + segment(0xfe, "x"));
        cleaned = ImageMetadata::clean(file);
        QCOMPARE(cleaned.removed, (QStringList{u"EXIF"_qs, u"comment"_qs}));
        // EXIF's orientation 8 is Qt's Rotate270, so the value itself survived and not just some
        // block.
        QCOMPARE(transformationOf(cleaned.bytes),
                 QImageIOHandler::Transformations(QImageIOHandler::TransformationRotate270));
        QCOMPARE(decoded(cleaned.bytes), decoded(plain));
        // Nothing but the orientation, and such a block has nothing to lose when cleaned again.
        const QByteArray orientationOnly =
            plain.left(20) + exifSegment(tiffWith(false, 0x0112, 8)) + plain.mid(20);
        // The input was little-endian and the block written back is big-endian, so it is built
        // anew and not copied.
        QCOMPARE(cleaned.bytes, orientationOnly);
        cleaned = ImageMetadata::clean(orientationOnly);
        QCOMPARE(cleaned.removed, QStringList());
        QCOMPARE(cleaned.bytes, orientationOnly);
    }

    // Which PNG chunks go and which stay, each put in after IHDR.
    void pngChunks_data() {
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<QStringList>("removed");
        // As in the JPEG table, an empty list stands for a chunk that stays.
        const QStringList kept;
        QTest::newRow("tEXt") << chunk("tEXt", QByteArray("Author\0Ada", 10))
                              << QStringList{u"tEXt"_qs};
        QTest::newRow("zTXt") << chunk("zTXt", QByteArray("Comment\0\0x", 10))
                              << QStringList{u"zTXt"_qs};
        QTest::newRow("iTXt") << chunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0<x/>", 26))
                              << QStringList{u"iTXt"_qs};
        QTest::newRow("tIME") << chunk("tIME", QByteArray("\x07\xea\5\1\x0a\x0b\x0c", 7))
                              << QStringList{u"tIME"_qs};
        QTest::newRow("eXIf without orientation")
            << chunk("eXIf", tiffWith(false, 0x010f, 7)) << QStringList{u"eXIf"_qs};
        // No reader knows this name, and an unknown chunk may hold anything, here a preview. It is
        // removed and reported by its own name.
        QTest::newRow("a private chunk") << chunk("prVW", "preview") << QStringList{u"prVW"_qs};
        QTest::newRow("gAMA") << chunk("gAMA", bigEndian32(45455)) << kept;
        QTest::newRow("pHYs") << chunk("pHYs", QByteArray(9, '\1')) << kept;
        QTest::newRow("sRGB") << chunk("sRGB", QByteArray(1, '\0')) << kept;
    }
    void pngChunks() {
        QFETCH(QByteArray, inserted);
        QFETCH(QStringList, removed);
        const QByteArray plain = encoded(plainImage(), "png");
        // The insertion at byte 33 below is right only if IHDR comes first.
        QCOMPARE(ImageFixtures::pngChunks(plain).first(), u"IHDR"_qs);
        QByteArray file = plain;
        // The signature takes 8 bytes and IHDR 25: a length of 4, a type of 4, 13 bytes of data
        // and a CRC of 4.
        file.insert(33, inserted); // signature and IHDR
        const ImageMetadata::Cleaned cleaned = ImageMetadata::clean(file);
        QCOMPARE(cleaned.problem, QString());
        QCOMPARE(cleaned.removed, removed);
        QCOMPARE(cleaned.bytes, removed.isEmpty() ? file : plain);
    }

    // An eXIf with an orientation is replaced by one with nothing else, in its place and with
    // a sound CRC (the decoder reads the PNG as before); data after IEND goes.
    void pngRewrites() {
        const QByteArray plain = encoded(plainImage(), "png");
        QByteArray file = plain;
        // Little-endian on the way in. The expected chunk below has the same orientation 6 in
        // big-endian form, with its CRC computed afresh.
        file.insert(33, chunk("eXIf", tiffWith(true, 0x0112, 6)));
        ImageMetadata::Cleaned cleaned = ImageMetadata::clean(file + "after the end");
        QCOMPARE(cleaned.removed, (QStringList{u"eXIf"_qs, u"data after the image"_qs}));
        QByteArray expected = plain;
        expected.insert(33, chunk("eXIf", tiffWith(false, 0x0112, 6)));
        QCOMPARE(cleaned.bytes, expected);
        QCOMPARE(decoded(cleaned.bytes), decoded(plain));
    }

    // A file whose structure cannot be followed is not cleaned, and says why: nothing of it
    // may go out as if it had been.
    void damagedFilesAreRefused_data() {
        // The rows give the format as well, because a damaged file must still be recognised as
        // JPEG or PNG and not pass as some other kind.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("problem");
        const QByteArray jpeg = encoded(plainImage(), "jpeg");
        const QByteArray png = encoded(plainImage(), "png");
        // The first segment starts at byte 2 and would end at byte 20, but the file stops after
        // 12.
        QTest::newRow("JPEG cut in its header")
            << jpeg.left(12) << Format::jpeg
            << u"a JPEG segment at byte 2 runs past the end of the file"_qs;
        // ff da starts the image data. Twenty bytes from there the file breaks off, with the
        // segments before it complete.
        QTest::newRow("JPEG cut in its image data")
            << jpeg.left(jpeg.indexOf("\xff\xda") + 20) << Format::jpeg
            << u"the JPEG data ends before the image"_qs;
        QTest::newRow("JPEG without its end marker") << jpeg.left(jpeg.size() - 2) << Format::jpeg
                                                     << u"the JPEG data ends before the image"_qs;
        QTest::newRow("JPEG with a stray byte between segments")
            << jpeg.left(20) + "x" + jpeg.mid(20) << Format::jpeg
            << u"the JPEG data is broken at byte 20"_qs;
        // A length counts its own two bytes, so 1 is impossible. A parser that trusted it would
        // step backwards into the length field.
        QTest::newRow("JPEG with a segment too short for its length")
            << jpeg.left(20) + QByteArray("\xff\xfe\0\1", 4) + jpeg.mid(20) << Format::jpeg
            << u"the JPEG data is broken at byte 20"_qs;
        QTest::newRow("JPEG starting again")
            << jpeg.left(20) + QByteArray("\xff\xd8", 2) + jpeg.mid(20) << Format::jpeg
            << u"the JPEG data is broken at byte 20"_qs;
        // These three bytes are enough to be taken for a JPEG. With two, as in
        // otherFilesAreLeftAlone, the data counts as another format.
        QTest::newRow("JPEG of its signature alone")
            << QByteArray("\xff\xd8\xff", 3) << Format::jpeg
            << u"the JPEG data ends before the image"_qs;
        // Removes the 12 bytes of IEND and the last 8 of the chunk before it. The expected
        // position is where that chunk's length field starts, 4 bytes before its name.
        QTest::newRow("PNG cut in a chunk")
            << png.left(png.size() - 20) << Format::png
            << u"a PNG chunk at byte %1 runs past the end of the file"_qs.arg(png.indexOf("IDAT") -
                                                                              4);
        QTest::newRow("PNG without IEND")
            << png.left(png.size() - 12) << Format::png << u"the PNG data ends before the image"_qs;
        // The CRC is correct, so the digit in the name is the one thing wrong: chunk names consist
        // of letters.
        QTest::newRow("PNG with a chunk name that is none")
            << png.left(33) + chunk("t3Xt", "x") + png.mid(33) << Format::png
            << u"the PNG data is broken at byte 33"_qs;
        // The length 0xfffffff0 tests the arithmetic: added to the position 33 in 32 bits it would
        // wrap around to 17 and seem to fit.
        QTest::newRow("PNG with a chunk longer than the file")
            << png.left(33) + QByteArray("\xff\xff\xff\xf0tEXt", 8) + png.mid(33) << Format::png
            << u"a PNG chunk at byte 33 runs past the end of the file"_qs;
    }
    void damagedFilesAreRefused() {
        QFETCH(QByteArray, file);
        QFETCH(Format, format);
        QFETCH(QString, problem);
        const ImageMetadata::Cleaned cleaned = ImageMetadata::clean(file);
        QCOMPARE(cleaned.format, format);
        QCOMPARE(cleaned.problem, problem);
        // With no bytes in the result, a caller that overlooks the problem has nothing to send.
        QVERIFY(cleaned.bytes.isEmpty());
    }

    // Anything but a JPEG or PNG is left alone, whatever its name.
    void otherFilesAreLeftAlone() {
        // The last two are beginnings of real signatures, JPEG's with two bytes and PNG's with six
        // of its eight. Too short to be recognised, they are no damaged pictures either.
        for (const QByteArray& file :
             {QByteArray("GIF89a\1\0\1\0"), QByteArray("plain text"), QByteArray(),
              QByteArray("\xff\xd8", 2), QByteArray("\x89PNG\r\n", 6)}) {
            const ImageMetadata::Cleaned cleaned = ImageMetadata::clean(file);
            // An unrelated file differs from a refused one by its format and by its empty problem.
            QCOMPARE(cleaned.format, Format::other);
            QVERIFY(cleaned.bytes.isEmpty() && cleaned.removed.isEmpty() &&
                    cleaned.problem.isEmpty());
        }
    }

    // The orientation read from EXIF's TIFF structure; anything doubtful reads as none.
    void exifOrientation_data() {
        // A result of 0 stands for no usable orientation; valid ones run from 1 to 8.
        QTest::addColumn<QByteArray>("tiff");
        QTest::addColumn<int>("orientation");
        QTest::newRow("big-endian") << tiffWith(false, 0x0112, 3) << 3;
        QTest::newRow("little-endian") << tiffWith(true, 0x0112, 5) << 5;
        QTest::newRow("another tag only") << tiffWith(true, 0x010f, 5) << 0;
        QTest::newRow("out of range") << tiffWith(false, 0x0112, 9) << 0;
        QByteArray longType = tiffWith(false, 0x0112, 3);
        // The low byte of the big-endian type field at 12. The value's bytes remain as they were,
        // so the type alone must lead to the refusal.
        longType[13] = 4; // LONG
        QTest::newRow("not a SHORT") << longType << 0;
        QByteArray twoValues = tiffWith(false, 0x0112, 3);
        // The low byte of the count at 14 to 17, so the entry now claims two values where an
        // orientation has one.
        twoValues[17] = 2;
        QTest::newRow("two values") << twoValues << 0;
        QByteArray farDirectory = tiffWith(false, 0x0112, 3);
        // The low byte of the directory's offset, moved from 8 to 200 in a block of 26 bytes.
        // Following it unchecked would read outside the data.
        farDirectory[7] = char(200);
        QTest::newRow("directory beyond the end") << farDirectory << 0;
        // Ends right before the value at byte 18: tag, type and count are all in order, but there
        // is nothing left to read.
        QTest::newRow("entry cut short") << tiffWith(false, 0x0112, 3).left(18) << 0;
        QTest::newRow("no TIFF header") << QByteArray("XX\0*\0\0\0\x08", 8) << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void exifOrientation() {
        QFETCH(QByteArray, tiff);
        QFETCH(int, orientation);
        QCOMPARE(ImageMetadata::exifOrientation(tiff), orientation);
    }
};

// Reading and writing QImage needs no window system, so a main without a GUI is enough here too.
QTEST_GUILESS_MAIN(ImageMetadataTest)
#include "tst_imagemetadata.moc"
