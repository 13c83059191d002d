#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Translations from another program's gettext message catalogues (the compiled .mo files under
// locale/<language>/LC_MESSAGES in the XDG data folders), looked up the way gettext itself
// chooses a language: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, nothing in the C locale.
// The catalogues are read directly, so the languages need not be installed as locales.
namespace MessageCatalog {

// The catalogue names to try for the user's language, best first (for "de_AT.UTF-8@euro":
// "de_AT.UTF-8@euro", "de_AT@euro", "de_AT", "de@euro", "de"); empty in the C locale.
QStringList languages();

// The translation of `msgid` in one .mo file (its first form when it has plural forms);
// nothing when the file cannot be read, is not a catalogue or lacks the message.
std::optional<QString> lookup(const QString& moFile, const QByteArray& msgid);

// `msgid` translated through the text domain `domain` for the user's language, or `msgid`
// itself when no catalogue has it.
QString translate(const QString& domain, const QByteArray& msgid);

} // namespace MessageCatalog
