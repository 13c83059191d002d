#include "PellidorProcess.h"

#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

PellidorProcess::PellidorProcess(const QString& program)
    : m_program(program) {
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
        m_partial += m_process.readAllStandardOutput();
        const auto now = std::chrono::steady_clock::now();
        qsizetype end = 0;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_partial.left(end));
            m_lineTimes << now;
            m_partial.remove(0, end + 1);
        }
    });
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { m_errors += QString::fromUtf8(m_process.readAllStandardError()); });
}

PellidorProcess::~PellidorProcess() {
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool PellidorProcess::start() {
    m_process.start(m_program, QStringList());
    return m_process.waitForStarted(10000);
}

bool PellidorProcess::waitForLine(const QString& line, qsizetype from, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!linesFrom(from).contains(line)) {
        if (deadline.hasExpired() || !isRunning())
            return linesFrom(from).contains(line);
        QTest::qWait(20);
    }
    return true;
}

QList<qint64> PellidorProcess::children() const {
    return TestSupport::childProcesses(pid());
}
