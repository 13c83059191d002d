#include "KeyNames.h"

#include <QStringList>

#include <array>

namespace KeyNames {

namespace {

using Modifier = UploadSettings::KeyModifier;

constexpr std::array<Modifier, 4> displayOrder{Modifier::shift, Modifier::control,
                                               Modifier::command, Modifier::option};

} // namespace

QString modifierName(UploadSettings::KeyModifier modifier) {
    switch (modifier) {
    case Modifier::command:
        return QStringLiteral("Super");
    case Modifier::shift:
        return QStringLiteral("Shift");
    case Modifier::option:
        return QStringLiteral("Alt");
    case Modifier::control:
        return QStringLiteral("Ctrl");
    }
    return {};
}

QStringList keyCaps(const UploadSettings::KeyboardShortcut& shortcut) {
    QStringList parts;
    for (const Modifier modifier : displayOrder)
        if (shortcut.modifiers.contains(modifier))
            parts << modifierName(modifier);
    parts << shortcut.key.toUpper();
    return parts;
}

QString shortcutText(const UploadSettings::KeyboardShortcut& shortcut) {
    return keyCaps(shortcut).join(u'+');
}

} // namespace KeyNames
