// The screenshot-name test judges by canonical equivalence: a name, its composed (NFC) and its
// decomposed (NFD) form get one verdict, and the logging test agrees with it.
#include "FuzzCheck.h"
#include "ScreenshotName.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ScreenshotName::Kind kind = ScreenshotName::classify(name);
    FUZZ_CHECK(ScreenshotName::classify(name.normalized(QString::NormalizationForm_C)) == kind);
    FUZZ_CHECK(ScreenshotName::classify(name.normalized(QString::NormalizationForm_D)) == kind);
    return 0;
}
