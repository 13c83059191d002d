#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The desktop's notification service (org.freedesktop.Notifications on the session bus).
// Every notification is posted as a new one, so none replaces another. The calls never block
// the event loop and are bounded in time, so a server that hangs cannot keep a caller waiting
// for long.
class NotificationCenter {
public:
    // What asking for permission gave: granted when a notification server answers; denied when
    // none is there; otherwise the error, in the bus's own words (name and message).
    struct Permission {
        bool granted = false;
        QString error;
    };

    // Asks whether notifications can be shown.
    static QCoro::Task<Permission> requestPermission();

    // Posts one notification at once. Errors are shown with critical urgency and a warning
    // sound, everything else with normal urgency and a message sound. Returns the server's id
    // of the new notification, or the error (name and message) as `error`.
    struct Posted {
        std::optional<quint32> id;
        QString error;
    };
    static QCoro::Task<Posted> post(QString title, QString body, bool isError);
};
