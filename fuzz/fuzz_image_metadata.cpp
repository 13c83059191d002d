// Taking location and camera data out of JPEG and PNG files: whatever the bytes, the format is
// the one the signature announces, anything else comes back untouched, a file that cannot be
// followed gives a reason and no bytes, and a cleaned file starts as its format does, has grown
// by one orientation block at most and has nothing left to lose: cleaning it again changes
// nothing.
#include "FuzzCheck.h"
#include "ImageMetadata.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

const QByteArray png("\x89PNG\r\n\x1a\n", 8);
const QByteArray jpeg("\xff\xd8\xff", 3);
// An EXIF block (APP1) or eXIf chunk that holds the orientation alone.
constexpr qsizetype orientationBlock = 38;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Most inputs start as an image would: a signature in front of the fuzzed bytes.
    QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!file.isEmpty() && file.at(0) == 'P')
        file = png + file.mid(1);
    else if (!file.isEmpty() && file.at(0) == 'J')
        file = jpeg + file.mid(1);

    const ImageMetadata::Cleaned cleaned = ImageMetadata::clean(file);
    FUZZ_CHECK(cleaned.format == ImageMetadata::formatOf(file));
    if (cleaned.format == ImageMetadata::Format::other) {
        FUZZ_CHECK(cleaned.bytes.isEmpty() && cleaned.removed.isEmpty() &&
                   cleaned.problem.isEmpty());
        return 0;
    }
    if (!cleaned.problem.isEmpty()) {
        FUZZ_CHECK(cleaned.bytes.isEmpty());
        return 0;
    }
    FUZZ_CHECK(cleaned.bytes.startsWith(
        cleaned.format == ImageMetadata::Format::png ? png : QByteArray("\xff\xd8", 2)));
    FUZZ_CHECK(cleaned.bytes.size() <= file.size() + orientationBlock);
    FUZZ_CHECK(cleaned.removed.isEmpty() == (cleaned.bytes == file));
    QStringList names = cleaned.removed;
    FUZZ_CHECK(names.removeDuplicates() == 0);

    const ImageMetadata::Cleaned again = ImageMetadata::clean(cleaned.bytes);
    FUZZ_CHECK(again.problem.isEmpty());
    FUZZ_CHECK(again.removed.isEmpty());
    FUZZ_CHECK(again.bytes == cleaned.bytes);
    return 0;
}
