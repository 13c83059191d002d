// The screenshot-name test: known names get their known verdicts; a name, its composed (NFC)
// and its decomposed (NFD) form get one verdict; and any text between a screenshot prefix
// and an image extension still makes a screenshot's name.
#include "FuzzCheck.h"
#include "ScreenshotName.h"

#include <QChar>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

using Kind = ScreenshotName::Kind;

// Names as the desktops write them, and a few that only look alike.
const std::pair<const char*, Kind> knownNames[] = {
    {"Screenshot from 2026-12-18 15-00-00.png", Kind::screenshot},
    {"Screenshot_20261218_150000.png", Kind::screenshot},
    {"Screen Shot 2026-12-18 at 15.00.00.png", Kind::screenshot},
    {"SCREENSHOT.PNG", Kind::screenshot},
    {"Bildschirmfoto vom 2026-12-18 15-00-00.png", Kind::screenshot},
    {"Capture d'\u00e9cran du 2026-12-18 15-00-00.png", Kind::screenshot},
    {"Capture d'e\u0301cran du 2026-12-18.png", Kind::screenshot},
    {"\u30b9\u30af\u30ea\u30fc\u30f3\u30b7\u30e7\u30c3\u30c8 2026-12-18.png", Kind::screenshot},
    {"\u0395\u039a\u03a4\u03a5\u03a0\u03a9\u03a3\u0397.png", Kind::otherImage},
    {"\u03a3\u03a4\u0399\u0393\u039c\u0399\u038c\u03a4\u03a5\u03a0\u039f "
     "\u039f\u0398\u038c\u039d\u0397\u03a3.png",
     Kind::screenshot},
    {"Ekran g\u00f6r\u00fcnt\u00fcs\u00fc 2026-12-18.heic", Kind::screenshot},
    {"Screenshot.jpeg", Kind::screenshot},
    {"Screenshot.txt", Kind::notImage},
    {"Screenshot", Kind::notImage},
    {"Screenshot.png.txt", Kind::notImage},
    {"holiday.png", Kind::otherImage},
    {"my Screenshot.png", Kind::otherImage},
    {".png", Kind::otherImage},
    {"", Kind::notImage},
};

bool startsWithCombining(const QString& text) {
    if (text.isEmpty())
        return false;
    const char32_t first = text.at(0).isHighSurrogate() && text.size() > 1
                               ? QChar::surrogateToUcs4(text.at(0), text.at(1))
                               : text.at(0).unicode();
    const QChar::Category category = QChar::category(first);
    // Marks join the letter before them, and Hangul vowel and final jamo the syllable.
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing || (first >= 0x1160 && first <= 0x11ff) ||
           QChar::combiningClass(first) != 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const auto& [name, kind] : knownNames) {
        const QString decoded = QString::fromUtf8(name);
        if (ScreenshotName::classify(decoded) != kind) {
            std::fprintf(stderr, "known name judged wrong: %s\n", qPrintable(decoded));
            std::abort();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ScreenshotName::Kind kind = ScreenshotName::classify(name);
    FUZZ_CHECK(ScreenshotName::classify(name.normalized(QString::NormalizationForm_C)) == kind);
    FUZZ_CHECK(ScreenshotName::classify(name.normalized(QString::NormalizationForm_D)) == kind);

    // Some prefix, the fuzzed text, some extension: a screenshot, unless the text begins with
    // a mark that joins the prefix's last letter (that is a different word then).
    if (size > 0 && !startsWithCombining(name)) {
        const auto& prefix = ScreenshotName::prefixes[data[0] % ScreenshotName::prefixes.size()];
        const auto& extension =
            ScreenshotName::imageExtensions[data[0] % ScreenshotName::imageExtensions.size()];
        const QString built = QString::fromUtf8(prefix.data(), qsizetype(prefix.size())) + name +
                              u'.' +
                              QString::fromUtf8(extension.data(), qsizetype(extension.size()));
        FUZZ_CHECK(ScreenshotName::classify(built) == Kind::screenshot);
    }
    return 0;
}
