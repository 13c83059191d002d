#include "MessageCatalog.h"

#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

#include <cstdint>

namespace MessageCatalog {

namespace {

// Catalogues larger than this are not read (the biggest desktop ones are a few MB).
constexpr qint64 maxCatalogueSize = 32 * 1024 * 1024;

bool isCLocale(const QString& locale) {
    return locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

void addVariants(const QString& name, QStringList& out) {
    // language[_territory][.codeset][@modifier]
    QString rest = name;
    QString modifier;
    if (const qsizetype at = rest.indexOf(u'@'); at >= 0) {
        modifier = rest.mid(at);
        rest.truncate(at);
    }
    QString codeset;
    if (const qsizetype dot = rest.indexOf(u'.'); dot >= 0) {
        codeset = rest.mid(dot);
        rest.truncate(dot);
    }
    QString language = rest;
    QString territory;
    if (const qsizetype underscore = rest.indexOf(u'_'); underscore >= 0) {
        territory = rest.mid(underscore);
        language.truncate(underscore);
    }
    if (language.isEmpty())
        return;
    const QStringList candidates{name, language + territory + modifier, language + territory,
                                 language + modifier, language};
    for (const QString& candidate : candidates) {
        if (!out.contains(candidate))
            out.append(candidate);
    }
}

} // namespace

QStringList languages() {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    if (isCLocale(locale))
        return {};
    QStringList names = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (names.isEmpty())
        names.append(locale);
    QStringList result;
    for (const QString& name : names)
        addVariants(name, result);
    return result;
}

std::optional<QString> lookup(const QString& moFile, const QByteArray& msgid) {
    QFile file(moFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxCatalogueSize)
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (data.size() < 28)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const std::uint32_t magic = qFromLittleEndian<std::uint32_t>(bytes);
    bool little = false;
    if (magic == 0x950412deU)
        little = true;
    else if (magic != 0xde120495U)
        return std::nullopt;
    const auto word = [&](qsizetype offset) -> std::optional<std::uint32_t> {
        if (offset < 0 || offset + 4 > data.size())
            return std::nullopt;
        return little ? qFromLittleEndian<std::uint32_t>(bytes + offset)
                      : qFromBigEndian<std::uint32_t>(bytes + offset);
    };
    // A string table entry: its length and offset; the text must lie inside the file.
    const auto text = [&](qsizetype table, std::uint32_t index) -> std::optional<QByteArray> {
        const qsizetype entry = table + qsizetype(index) * 8;
        const std::optional<std::uint32_t> length = word(entry);
        const std::optional<std::uint32_t> offset = word(entry + 4);
        if (!length || !offset || qsizetype(*offset) + qsizetype(*length) > data.size())
            return std::nullopt;
        return data.mid(*offset, *length);
    };
    const std::optional<std::uint32_t> count = word(8);
    const std::optional<std::uint32_t> originals = word(12);
    const std::optional<std::uint32_t> translations = word(16);
    if (!count || !originals || !translations)
        return std::nullopt;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::optional<QByteArray> original = text(*originals, i);
        if (!original)
            return std::nullopt;
        // A message with plural forms holds its singular and plural ids separated by a NUL.
        if (original->left(original->indexOf('\0') < 0 ? original->size()
                                                       : original->indexOf('\0')) != msgid)
            continue;
        const std::optional<QByteArray> translation = text(*translations, i);
        if (!translation)
            return std::nullopt;
        const qsizetype nul = translation->indexOf('\0');
        return QString::fromUtf8(nul < 0 ? *translation : translation->left(nul));
    }
    return std::nullopt;
}

QString translate(const QString& domain, const QByteArray& msgid) {
    for (const QString& language : languages()) {
        const QStringList files = QStandardPaths::locateAll(
            QStandardPaths::GenericDataLocation,
            QStringLiteral("locale/%1/LC_MESSAGES/%2.mo").arg(language, domain));
        for (const QString& file : files) {
            if (const std::optional<QString> found = lookup(file, msgid);
                found && !found->isEmpty())
                return *found;
        }
    }
    return QString::fromUtf8(msgid);
}

} // namespace MessageCatalog
