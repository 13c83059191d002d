#pragma once

#include "DbusMonitor.h"

#include <QObject>
#include <QStringList>

// The signals and method calls that pass on the session bus and match a rule, as dbus-monitor
// sees them, in order: each as its member name followed by its string arguments
// ("NewStatus Active").
class BusMessageLog : public QObject {
    Q_OBJECT

public:
    // Starts watching for messages matching `rule` ("type='signal',interface='…'");
    // isWatching() is false when dbus-monitor could not start.
    explicit BusMessageLog(const QString& rule);
    ~BusMessageLog() override;

    bool isWatching() const { return m_monitor.isWatching(); }
    const QStringList& messages() const { return m_messages; }

private:
    void parse(const QByteArray& line);

    bool m_inMessage = false;
    QStringList m_messages;
    // Last: it may hand over lines while it is made.
    DbusMonitor m_monitor;
};
