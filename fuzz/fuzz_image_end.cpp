// The end-marker test for images being written: on the file as it lies on disk and on the
// head and tail alone, the verdict is the one the whole contents give. A PNG is complete with
// its IEND chunk last, a JPEG with its EOI marker last, the first bytes of either signature
// are never complete, and anything else is complete once it is not empty.
#include "FuzzCheck.h"
#include "ImageCompleteness.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace {

const QByteArray png("\x89PNG\r\n\x1a\n", 8);
const QByteArray pngEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);
const QByteArray jpeg("\xff\xd8\xff", 3);
const QByteArray jpegEnd("\xff\xd9", 2);

bool complete(const QByteArray& all) {
    if (all.isEmpty())
        return false;
    if (all.size() < png.size() && png.startsWith(all))
        return false;
    if (all.size() < jpeg.size() && jpeg.startsWith(all))
        return false;
    if (all.startsWith(png))
        return all.endsWith(pngEnd);
    if (all.startsWith(jpeg))
        return all.endsWith(jpegEnd);
    return true;
}

QString scratchPath() {
    static const QString path =
        QDir::tempPath() + QStringLiteral("/fuzz_image_end_%1.img").arg(::getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Most inputs start as an image would: a signature in front of the fuzzed bytes.
    QByteArray all(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!all.isEmpty() && all.at(0) == 'P')
        all = png + all.mid(1);
    else if (!all.isEmpty() && all.at(0) == 'J')
        all = jpeg + all.mid(1);
    const bool expected = complete(all);
    FUZZ_CHECK(ImageCompleteness::hasEnd(all.left(8), all.right(12)) == expected);

    QFile file(scratchPath());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(all) == all.size());
    file.close();
    FUZZ_CHECK(ImageCompleteness::fileHasEnd(scratchPath()) == expected);
    return 0;
}
