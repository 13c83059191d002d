#include "ScreenshotName.h"

#include "Log.h"

#include <QLatin1String>

namespace ScreenshotName {

namespace {

// The prefixes as the comparison needs them, made once: lower-case and NFC, whatever the
// table's own spelling.
const std::array<QString, prefixes.size()>& comparablePrefixes() {
    static const std::array<QString, prefixes.size()> table = [] {
        std::array<QString, prefixes.size()> result;
        for (std::size_t i = 0; i < prefixes.size(); ++i)
            result[i] = QString::fromUtf8(prefixes[i].data(), qsizetype(prefixes[i].size()))
                            .toLower()
                            .normalized(QString::NormalizationForm_C);
        return result;
    }();
    return table;
}

bool hasScreenshotPrefix(const QString& loweredName) {
    const QString name = loweredName.normalized(QString::NormalizationForm_C);
    for (const QString& prefix : comparablePrefixes()) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

bool isImageExtension(QStringView loweredExtension) {
    for (const std::string_view extension : imageExtensions) {
        if (loweredExtension == QLatin1String(extension.data(), qsizetype(extension.size())))
            return true;
    }
    return false;
}

} // namespace

Kind classify(QStringView fileName) {
    const QString lowered = fileName.toString().toLower();
    const qsizetype dot = lowered.lastIndexOf(u'.');
    const QStringView extension = dot < 0 ? QStringView() : QStringView(lowered).sliced(dot + 1);
    if (!isImageExtension(extension))
        return Kind::notImage;
    return hasScreenshotPrefix(lowered) ? Kind::screenshot : Kind::otherImage;
}

bool isScreenshot(QStringView fileName) {
    const Kind kind = classify(fileName);
    if (kind == Kind::otherImage)
        Log::write(QStringLiteral("⚠️ File '") + fileName.toString() +
                   QStringLiteral("' has image extension but doesn't match screenshot pattern"));
    return kind == Kind::screenshot;
}

} // namespace ScreenshotName
