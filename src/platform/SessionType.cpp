#include "SessionType.h"

#include <QByteArray>
#include <QtGlobal>

namespace SessionType {

bool isWayland() {
    return qgetenv("XDG_SESSION_TYPE") == "wayland" ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace SessionType
