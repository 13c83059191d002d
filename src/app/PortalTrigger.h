#pragma once

#include "UploadSettings.h"

#include <QString>

// A shortcut in the notation of the desktop portal's global shortcuts (freedesktop's shortcut
// notation): the modifiers SHIFT, CTRL, LOGO and ALT joined by "+", then the key by its
// XKB name ("SHIFT+LOGO+u", "CTRL+ALT+minus"). Empty for a key that has no name there.
QString portalTrigger(const UploadSettings::KeyboardShortcut& shortcut);
