#pragma once

#include "TestSupport.h"

#include <QList>
#include <QSize>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Top-level windows of any process on the test's X server, found by title with xdotool, and
// closed as a window manager's close button closes them (WM_DELETE_WINDOW).
namespace TopLevelWindows {

// The visible windows whose title is `title` exactly.
inline QList<unsigned long> titled(const QString& title) {
    QByteArray out;
    TestSupport::runProgram(QStringLiteral("/usr/bin/xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), u'^' + title + u'$'},
                            &out);
    QList<unsigned long> windows;
    for (const QByteArray& line : out.split('\n'))
        if (bool ok = false; !line.trimmed().isEmpty()) {
            const unsigned long id = line.trimmed().toULong(&ok);
            if (ok)
                windows.append(id);
        }
    return windows;
}

// The process that made the window (its _NET_WM_PID), or 0.
inline qint64 processOf(unsigned long window) {
    QByteArray out;
    TestSupport::runProgram(QStringLiteral("/usr/bin/xdotool"),
                            {QStringLiteral("getwindowpid"), QString::number(window)}, &out);
    return out.trimmed().toLongLong();
}

inline QSize sizeOf(unsigned long window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, xcb_window_t(window)), nullptr);
    const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
    std::free(reply);
    xcb_disconnect(connection);
    return size;
}

inline bool close(unsigned long window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&event));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    std::free(error);
    xcb_disconnect(connection);
    return error == nullptr;
}

} // namespace TopLevelWindows
