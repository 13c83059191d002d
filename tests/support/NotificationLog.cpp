#include "NotificationLog.h"

#include <QTest>

NotificationLog::NotificationLog() {
    connect(&m_monitor, &QProcess::readyReadStandardOutput, this, [this] {
        m_partial += m_monitor.readAllStandardOutput();
        m_ready = true;
        qsizetype end = 0;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            parse(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
    });
    m_monitor.start(QStringLiteral("/usr/bin/dbus-monitor"),
                    {QStringLiteral("--session"),
                     QStringLiteral("type='method_call',interface='org.freedesktop.Notifications',"
                                    "member='Notify'")});
    // The monitor reports the name it was given once its rules are in place.
    m_watching =
        m_monitor.waitForStarted(5000) && QTest::qWaitFor([this] { return m_ready; }, 5000);
}

NotificationLog::~NotificationLog() {
    m_monitor.kill();
    m_monitor.waitForFinished(5000);
}

QStringList NotificationLog::summariesFrom(qsizetype from) const {
    QStringList summaries;
    for (qsizetype i = from; i < m_notifications.size(); ++i)
        summaries << m_notifications.at(i).summary;
    return summaries;
}

void NotificationLog::parse(const QByteArray& line) {
    if (line.startsWith("method call ")) {
        m_argument = line.contains("member=Notify") ? 0 : -1;
        if (m_argument == 0)
            m_notifications.append(Notification{});
        return;
    }
    // Top-level arguments are indented by three blanks: app_name, app_icon, summary, body are
    // the string ones, in that order.
    if (m_argument < 0 || !line.startsWith("   string \""))
        return;
    const QString text = QString::fromUtf8(line.mid(11, line.size() - 12));
    Notification& last = m_notifications.last();
    switch (m_argument++) {
    case 0:
        last.appName = text;
        break;
    case 2:
        last.summary = text;
        break;
    case 3:
        last.body = text;
        break;
    default:
        break;
    }
}
