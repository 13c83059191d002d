#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

// The built program run as a separate process of this session, as a desktop starts it: its log
// lines (standard output) gathered as they come, its child processes looked up in /proc.
// Killed, if still running, when the object goes.
class PellidorProcess : public QObject {
    Q_OBJECT

public:
    explicit PellidorProcess(const QString& program);
    ~PellidorProcess() override;

    // Starts it; false when it could not start.
    bool start();
    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    QProcess& process() { return m_process; }

    // Every whole log line so far, and those since `from` (an index into lines()).
    const QStringList& lines() const { return m_lines; }
    QStringList linesFrom(qsizetype from) const { return m_lines.mid(from); }
    // When each line of lines() was read from the program's output.
    const QList<std::chrono::steady_clock::time_point>& lineTimes() const { return m_lineTimes; }
    QString errorOutput() const { return m_errors; }
    // Waits (running the event loop) until a line equal to `line` appears at or after `from`.
    bool waitForLine(const QString& line, qsizetype from = 0, int timeoutMs = 20000);
    // The process ids of its children (the transfer programs while an upload runs).
    QList<qint64> children() const;

private:
    QProcess m_process;
    QString m_program;
    QByteArray m_partial;
    QStringList m_lines;
    QList<std::chrono::steady_clock::time_point> m_lineTimes;
    QString m_errors;
};
