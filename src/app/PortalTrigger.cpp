#include "PortalTrigger.h"

#include <array>
#include <utility>

namespace {

using Modifier = UploadSettings::KeyModifier;

// In the order the desktop names them to the user (Shift, Ctrl, Super, Alt).
constexpr std::array<std::pair<Modifier, const char*>, 4> modifierNames{{
    {Modifier::shift, "SHIFT"},
    {Modifier::control, "CTRL"},
    {Modifier::command, "LOGO"},
    {Modifier::option, "ALT"},
}};

// The XKB names of the punctuation keys a shortcut can have.
constexpr std::array<std::pair<char16_t, const char*>, 11> keyNames{{
    {u'-', "minus"},
    {u'=', "equal"},
    {u'[', "bracketleft"},
    {u']', "bracketright"},
    {u';', "semicolon"},
    {u'\'', "apostrophe"},
    {u',', "comma"},
    {u'.', "period"},
    {u'/', "slash"},
    {u'\\', "backslash"},
    {u'`', "grave"},
}};

QString keyName(const QString& key) {
    const QString lower = key.toLower();
    if (lower.size() != 1)
        return {};
    const QChar c = lower.at(0);
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return lower;
    for (const auto& [character, name] : keyNames)
        if (c == QChar(character))
            return QString::fromLatin1(name);
    return {};
}

} // namespace

QString portalTrigger(const UploadSettings::KeyboardShortcut& shortcut) {
    const QString key = keyName(shortcut.key);
    if (key.isEmpty())
        return {};
    QStringList parts;
    for (const auto& [modifier, name] : modifierNames)
        if (shortcut.modifiers.contains(modifier))
            parts.append(QString::fromLatin1(name));
    parts.append(key);
    return parts.join(u'+');
}
