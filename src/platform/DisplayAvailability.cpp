#include "DisplayAvailability.h"

#include <QtGlobal>

#include <xcb/xcb.h>

namespace DisplayAvailability {

std::optional<QString> prepare() {
    // A platform the user chose (offscreen, wayland…) is theirs to answer for.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && !chosen.startsWith("xcb"))
        return std::nullopt;

    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return QStringLiteral("❌ Pellidor needs XWayland in this Wayland session: DISPLAY "
                                  "is not set");
        return QStringLiteral("❌ Pellidor needs a graphical session: no X display (DISPLAY is "
                              "not set)");
    }
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error != 0)
        return QStringLiteral("❌ Pellidor cannot connect to the X display %1")
            .arg(QString::fromLocal8Bit(display));
    if (chosen.isEmpty())
        qputenv("QT_QPA_PLATFORM", "xcb");
    return std::nullopt;
}

} // namespace DisplayAvailability
