#pragma once

#include "DbusMonitor.h"

#include <QObject>
#include <QStringList>

// The notifications every program of the session sends to the real notification server, as
// dbus-monitor sees them pass on the bus, in order.
class NotificationLog : public QObject {
    Q_OBJECT

public:
    struct Notification {
        QString appName;
        QString summary;
        QString body;
    };

    // Starts watching; isWatching() is false when dbus-monitor could not start.
    NotificationLog();
    ~NotificationLog() override;

    bool isWatching() const { return m_monitor.isWatching(); }
    const QList<Notification>& notifications() const { return m_notifications; }
    // The summaries from index `from` on.
    QStringList summariesFrom(qsizetype from = 0) const;

private:
    void parse(const QByteArray& line);

    int m_argument = -1; // index of the next string argument of a Notify call, -1 outside one
    QList<Notification> m_notifications;
    // Last: it may hand over lines while it is made.
    DbusMonitor m_monitor;
};
