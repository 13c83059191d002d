#pragma once

// What kind of graphical session Pellidor runs in. It always draws through X11 (XWayland in a
// Wayland session), but a few services differ in a Wayland session: the global shortcut and
// the clipboard as Wayland applications see it.
namespace SessionType {

// XDG_SESSION_TYPE says "wayland", or WAYLAND_DISPLAY is set.
bool isWayland();

} // namespace SessionType
