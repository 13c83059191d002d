#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>

// dbus-monitor on the session bus for one match rule, its output handed on line by line (without
// the line break) as it comes.
class DbusMonitor : public QObject {
    Q_OBJECT

public:
    // Starts the monitor and waits until its rule is in place; isWatching() is false when
    // dbus-monitor could not start. `onLine` may already be called while this runs.
    DbusMonitor(const QString& rule, std::function<void(const QByteArray&)> onLine);
    ~DbusMonitor() override;

    bool isWatching() const { return m_watching; }

private:
    QProcess m_process;
    QByteArray m_partial;
    std::function<void(const QByteArray&)> m_onLine;
    bool m_ready = false;
    bool m_watching = false;
};
