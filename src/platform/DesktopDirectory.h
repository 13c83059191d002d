#pragma once

#include <QString>

// The desktop folder that the desktop environment names for this user.
namespace DesktopDirectory {

// The user's desktop folder from the XDG user directories (XDG_DESKTOP_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs, otherwise ~/Desktop); empty when none can be named.
// The folder need not exist.
QString platformPath();

} // namespace DesktopDirectory
