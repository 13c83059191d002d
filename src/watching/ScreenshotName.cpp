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

// Code points of a UTF-16 text, read at a position forwards or backwards.
char32_t codePointAt(QStringView text, qsizetype i) {
    if (QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode()))
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

char32_t codePointBefore(QStringView text, qsizetype& i) {
    --i;
    if (QChar::isLowSurrogate(text[i].unicode()) && i > 0 &&
        QChar::isHighSurrogate(text[i - 1].unicode())) {
        --i;
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    }
    return text[i].unicode();
}

bool isCased(char32_t c) {
    return QChar::isLower(c) || QChar::isUpper(c) || QChar::isTitleCase(c);
}

bool isCaseIgnorable(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        break;
    }
    switch (c) { // the word-internal punctuation of the Unicode word-break rules
    case U'\'':
    case U'.':
    case U':':
    case U'\u00B7':
    case U'\u0387':
    case U'\u05F4':
    case U'\u2018':
    case U'\u2019':
    case U'\u2024':
    case U'\u2027':
    case U'\uFE13':
    case U'\uFE52':
    case U'\uFE55':
    case U'\uFF07':
    case U'\uFF0E':
    case U'\uFF1A':
        return true;
    default:
        return false;
    }
}

// Whether the capital sigma at `at` ends a word (the Final_Sigma context of the Unicode
// special casing): a cased letter before it and none after it, case-ignorable ones skipped.
bool isFinalSigma(QStringView text, qsizetype at) {
    bool casedBefore = false;
    for (qsizetype i = at; i > 0;) {
        const char32_t c = codePointBefore(text, i);
        if (!isCaseIgnorable(c)) {
            casedBefore = isCased(c);
            break;
        }
    }
    if (!casedBefore)
        return false;
    for (qsizetype i = at + 1; i < text.size();) {
        const char32_t c = codePointAt(text, i);
        i += QChar::requiresSurrogates(c) ? 2 : 1;
        if (!isCaseIgnorable(c))
            return !isCased(c);
    }
    return true;
}

// The full Unicode lower-case mapping. Qt maps every capital sigma to the medial form; the
// final form is put in here, so that ΟΘΌΝΗΣ becomes οθόνης as the Greek prefix spells it.
QString lowerCase(QStringView text) {
    constexpr char16_t capitalSigma = u'\u03A3';
    if (!text.contains(QChar(capitalSigma)))
        return text.toString().toLower();
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QChar(capitalSigma))
            continue;
        result += text.sliced(start, i - start).toString().toLower();
        result += isFinalSigma(text, i) ? QChar(u'\u03C2') : QChar(u'\u03C3');
        start = i + 1;
    }
    result += text.sliced(start).toString().toLower();
    return result;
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
    const QString lowered = lowerCase(fileName);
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
