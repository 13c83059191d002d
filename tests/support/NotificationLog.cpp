#include "NotificationLog.h"

NotificationLog::NotificationLog()
    : m_monitor(QStringLiteral("type='method_call',interface='org.freedesktop.Notifications',"
                               "member='Notify'"),
                [this](const QByteArray& line) { parse(line); }) {}

NotificationLog::~NotificationLog() = default;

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
