#include "BusMessageLog.h"

#include <QTest>

BusMessageLog::BusMessageLog(const QString& rule) {
    connect(&m_monitor, &QProcess::readyReadStandardOutput, this, [this] {
        m_partial += m_monitor.readAllStandardOutput();
        m_ready = true;
        qsizetype end = 0;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            parse(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
    });
    m_monitor.start(QStringLiteral("/usr/bin/dbus-monitor"), {QStringLiteral("--session"), rule});
    // The monitor reports the name it was given once its rules are in place.
    m_watching =
        m_monitor.waitForStarted(5000) && QTest::qWaitFor([this] { return m_ready; }, 5000);
}

BusMessageLog::~BusMessageLog() {
    m_monitor.kill();
    m_monitor.waitForFinished(5000);
}

void BusMessageLog::parse(const QByteArray& line) {
    if (!line.startsWith("   ")) {
        // A message's header line: "signal time=… interface=…; member=NewStatus".
        // The bus's own word to the monitor (NameAcquired, NameLost) is left out.
        const qsizetype member = line.indexOf("member=");
        m_inMessage = (line.startsWith("signal ") || line.startsWith("method call ")) &&
                      member >= 0 && !line.contains("interface=org.freedesktop.DBus;");
        if (m_inMessage)
            m_messages << QString::fromUtf8(line.mid(member + 7)).trimmed();
        return;
    }
    // Top-level arguments are indented by three blanks.
    if (m_inMessage && line.startsWith("   string \""))
        m_messages.last() += u' ' + QString::fromUtf8(line.mid(11, line.size() - 12));
}
