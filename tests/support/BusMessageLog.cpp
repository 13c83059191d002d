#include "BusMessageLog.h"

BusMessageLog::BusMessageLog(const QString& rule)
    : m_monitor(rule, [this](const QByteArray& line) { parse(line); }) {}

BusMessageLog::~BusMessageLog() = default;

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
