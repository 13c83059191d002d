#include "DbusMonitor.h"

#include <QTest>

DbusMonitor::DbusMonitor(const QString& rule, std::function<void(const QByteArray&)> onLine)
    : m_onLine(std::move(onLine)) {
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
        m_partial += m_process.readAllStandardOutput();
        m_ready = true;
        qsizetype end = 0;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            m_onLine(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
    });
    m_process.start(QStringLiteral("/usr/bin/dbus-monitor"), {QStringLiteral("--session"), rule});
    // The monitor reports the name it was given once its rules are in place.
    m_watching =
        m_process.waitForStarted(5000) && QTest::qWaitFor([this] { return m_ready; }, 5000);
}

DbusMonitor::~DbusMonitor() {
    m_process.kill();
    m_process.waitForFinished(5000);
}
