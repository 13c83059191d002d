#pragma once

class QApplication;

namespace DesktopApplication {

// What the tray program and the settings window's program both are to the desktop: Pellidor
// by name and desktop entry, its icon (the icon theme's, else our own pictures), running on
// with no window shown, in the user's language.
void present(QApplication& application);

} // namespace DesktopApplication
