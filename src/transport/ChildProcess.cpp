#include "ChildProcess.h"

#include "UploadError.h"

#include <QCoreApplication>
#include <QCoro/QCoroProcess>
#include <QCoro/QCoroSignal>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QTimer>

#include <signal.h>
#include <unistd.h>

#include <memory>
#include <unordered_set>

namespace {

// The programs under way, and whether the program is quitting: the one piece of process-wide
// state of this file, touched on the main thread only.
struct RunningPrograms {
    std::unordered_set<QProcess*> processes;
    bool stopped = false;
};

RunningPrograms& runningPrograms() {
    static RunningPrograms programs;
    return programs;
}

// Keeps `process` in the set of running programs for its life.
class Registration {
public:
    explicit Registration(QProcess* process)
        : m_process(process) {
        runningPrograms().processes.insert(process);
    }
    ~Registration() { runningPrograms().processes.erase(m_process); }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    QProcess* m_process;
};

void signalGroup(QProcess* process, int signalNumber) {
    const qint64 pid = process->processId();
    // Before the child has made its group, only the child itself can be reached.
    if (pid > 0 && ::kill(-pid_t(pid), signalNumber) != 0)
        ::kill(pid_t(pid), signalNumber);
}

QString stoppedText(const QString& program) {
    return QStringLiteral("The program %1 was stopped because Pellidor is quitting").arg(program);
}

// A program still running after SIGTERM gets this long before it is killed.
constexpr auto terminateGrace = std::chrono::seconds(5);

// Lets a terminated process end on its own time: it is deleted once it has exited, or killed
// and deleted when it ignores the termination request.
void abandon(std::unique_ptr<QProcess> process) {
    QProcess* orphan = process.release();
    orphan->setParent(QCoreApplication::instance());
    runningPrograms().processes.insert(orphan);
    QObject::connect(orphan, &QObject::destroyed,
                     [orphan] { runningPrograms().processes.erase(orphan); });
    QObject::connect(orphan, &QProcess::finished, orphan, &QObject::deleteLater);
    QTimer::singleShot(terminateGrace, orphan, [orphan] {
        orphan->kill();
        orphan->deleteLater();
    });
    orphan->terminate();
}

} // namespace

QCoro::Task<ChildProcessResult> runChildProcess(QString program, QStringList arguments,
                                                std::chrono::milliseconds limit) {
    if (runningPrograms().stopped)
        throw SystemError(stoppedText(program));
    if (!QFileInfo(program).isExecutable())
        throw SystemError(QStringLiteral("The program %1 cannot be run").arg(program));

    auto process = std::make_unique<QProcess>();
    // A group of its own, so that quitting ends whatever the program has started as well.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
    const Registration registration(process.get());
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::SeparateChannels);

    // Noted before the start, so that a program which exits at once is never taken for one
    // that is still running.
    bool finished = false;
    const auto noteFinished = QObject::connect(process.get(), &QProcess::finished, process.get(),
                                               [&finished] { finished = true; });

    const auto started = std::chrono::steady_clock::now();
    if (!co_await qCoro(*process).start()) {
        throw SystemError(QStringLiteral("The program %1 could not be started: %2")
                              .arg(program, process->errorString()));
    }
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    const auto left = std::max(limit - spent, std::chrono::milliseconds(0));

    if (!finished)
        co_await qCoro(process.get(), &QProcess::finished, left);
    if (!finished) {
        QObject::disconnect(noteFinished);
        abandon(std::move(process));
        throw UploadError::timeout();
    }

    if (runningPrograms().stopped)
        throw SystemError(stoppedText(program));

    ChildProcessResult result;
    result.exitStatus = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    result.standardOutput = process->readAllStandardOutput();
    result.standardError = process->readAllStandardError();
    co_return result;
}

void stopAllChildProcesses(std::chrono::milliseconds grace) {
    RunningPrograms& programs = runningPrograms();
    programs.stopped = true;
    for (QProcess* process : programs.processes) {
        signalGroup(process, SIGTERM);
        QTimer::singleShot(grace, process, [process] {
            signalGroup(process, SIGKILL);
            process->kill();
        });
    }
}

void allowChildProcesses() {
    runningPrograms().stopped = false;
}

QString decodeOutput(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}
