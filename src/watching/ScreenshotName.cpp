#include "ScreenshotName.h"

#include "Log.h"

#include <QLatin1String>

#include <algorithm>

namespace ScreenshotName {

namespace {

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

struct ComparablePrefix {
    QString text; // lower-case, NFC
    bool ascii;
};

// The prefixes as the comparison needs them, made once: lower-case and NFC, whatever the
// table's own spelling.
const std::array<ComparablePrefix, prefixes.size()>& comparablePrefixes() {
    static const std::array<ComparablePrefix, prefixes.size()> table = [] {
        std::array<ComparablePrefix, prefixes.size()> result;
        for (std::size_t i = 0; i < prefixes.size(); ++i) {
            QString text = QString::fromUtf8(prefixes[i].data(), qsizetype(prefixes[i].size()))
                               .toLower()
                               .normalized(QString::NormalizationForm_C);
            const bool ascii = isAscii(text);
            result[i] = {std::move(text), ascii};
        }
        return result;
    }();
    return table;
}

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// `name` is ASCII, `lowered` lower-case ASCII: whether the lower-cased name begins with it.
bool asciiStartsWith(QStringView name, QStringView lowered) {
    if (name.size() < lowered.size())
        return false;
    for (qsizetype i = 0; i < lowered.size(); ++i) {
        if (asciiLower(name[i].unicode()) != lowered[i].unicode())
            return false;
    }
    return true;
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

bool hasScreenshotPrefix(const QString& loweredName) {
    const QString normalized = loweredName.normalized(QString::NormalizationForm_C);
    const QStringView name(normalized);
    for (const ComparablePrefix& prefix : comparablePrefixes()) {
        // The first letter rules out nearly every entry before a whole comparison.
        if (name.size() >= prefix.text.size() && name.front() == prefix.text.front() &&
            name.first(prefix.text.size()) == prefix.text)
            return true;
    }
    return false;
}

// An ASCII name lower-cases to ASCII and is already NFC, so only the ASCII prefixes can begin
// it, and comparing letter by letter is exact. Most names are ASCII; they need no copy.
bool asciiHasScreenshotPrefix(QStringView name) {
    for (const ComparablePrefix& prefix : comparablePrefixes()) {
        if (prefix.ascii && asciiStartsWith(name, prefix.text))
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

QString lowerCase(QStringView text) {
    // Written straight into one buffer of the largest size the mapping can need (only the
    // dotted capital I grows, by one unit), then cut to length.
    QString result(text.size() * 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const char16_t* const begin = out;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) { // most letters of most names: no table needed
            *out++ = asciiLower(unit);
            ++i;
            continue;
        }
        const char32_t c = codePointAt(text, i);
        if (c == U'\u0130') { // capital I with dot above: the one unconditional expansion
            *out++ = u'i';
            *out++ = u'\u0307';
        } else if (c == U'\u03A3') {
            *out++ = isFinalSigma(text, i) ? u'\u03C2' : u'\u03C3';
        } else {
            const char32_t lower = QChar::toLower(c);
            if (QChar::requiresSurrogates(lower)) {
                *out++ = QChar::highSurrogate(lower);
                *out++ = QChar::lowSurrogate(lower);
            } else {
                *out++ = char16_t(lower);
            }
        }
        i += QChar::requiresSurrogates(c) ? 2 : 1;
    }
    result.truncate(out - begin);
    return result;
}

Kind classify(QStringView fileName) {
    if (isAscii(fileName)) {
        const qsizetype dot = fileName.lastIndexOf(u'.');
        const QStringView extension = dot < 0 ? QStringView() : fileName.sliced(dot + 1);
        const bool image = std::any_of(
            imageExtensions.begin(), imageExtensions.end(), [&](std::string_view candidate) {
                return extension.compare(
                           QLatin1String(candidate.data(), qsizetype(candidate.size())),
                           Qt::CaseInsensitive) == 0;
            });
        if (!image)
            return Kind::notImage;
        return asciiHasScreenshotPrefix(fileName) ? Kind::screenshot : Kind::otherImage;
    }
    // The name and its extension are lower-cased apart: a capital sigma that ends the name
    // ends its last word, whatever extension follows the dot.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : lowerCase(fileName.sliced(dot + 1));
    if (dot < 0 || !isImageExtension(extension))
        return Kind::notImage;
    const QString lowered = lowerCase(fileName.first(dot)) + u'.' + extension;
    return hasScreenshotPrefix(lowered) ? Kind::screenshot : Kind::otherImage;
}

bool hasImageExtension(QByteArrayView encodedName) {
    const qsizetype dot = encodedName.lastIndexOf('.');
    if (dot < 0)
        return false;
    const QByteArrayView extension = encodedName.sliced(dot + 1);
    return std::any_of(
        imageExtensions.begin(), imageExtensions.end(), [&](std::string_view candidate) {
            return extension.compare(QByteArrayView(candidate.data(), qsizetype(candidate.size())),
                                     Qt::CaseInsensitive) == 0;
        });
}

QString otherImageLine(QStringView fileName) {
    return QStringLiteral("⚠️ File '") + fileName.toString() +
           QStringLiteral("' has image extension but doesn't match screenshot pattern");
}

bool isScreenshot(QStringView fileName) {
    const Kind kind = classify(fileName);
    if (kind == Kind::otherImage)
        Log::write(otherImageLine(fileName));
    return kind == Kind::screenshot;
}

} // namespace ScreenshotName
