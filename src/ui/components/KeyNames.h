#pragma once

#include "UploadSettings.h"

#include <QString>
#include <QStringList>

// How the desktop names keys, for what the user reads: Shift, Ctrl, Super and Alt (the
// record's shift, control, command and option), always in that order, then the key upper-cased,
// joined by "+": the default shortcut reads "Shift+Super+U".
namespace KeyNames {

QString modifierName(UploadSettings::KeyModifier modifier);
// The names one by one: the modifiers in that order, then the key.
QStringList keyCaps(const UploadSettings::KeyboardShortcut& shortcut);
QString shortcutText(const UploadSettings::KeyboardShortcut& shortcut);

} // namespace KeyNames
