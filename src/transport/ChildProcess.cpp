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

#include <coroutine>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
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

// The turns to start a program: one per pass of the event loop. The first program asked for in
// a pass starts at once; the others wait in order, each for a pass of its own, so that a burst
// of uploads never forks all its programs in one go. Main thread only.
class StartTurns {
public:
    // Suspends the caller until its turn has come.
    struct Turn {
        bool await_ready() const { return startTurns().takeFreeTurn(); }
        void await_suspend(std::coroutine_handle<> waiting) const {
            startTurns().m_waiting.push_back(waiting);
            startTurns().schedulePassEnd();
        }
        void await_resume() const {}
    };

    // Lets every caller waiting for a turn go on at once (they then find the program quitting).
    void releaseAll() {
        std::deque<std::coroutine_handle<>> waiting;
        waiting.swap(m_waiting);
        for (const std::coroutine_handle<> handle : waiting)
            handle.resume();
    }

    static StartTurns& startTurns() {
        static StartTurns turns;
        return turns;
    }

private:
    bool takeFreeTurn() {
        if (m_turnTaken || !m_waiting.empty())
            return false;
        m_turnTaken = true;
        schedulePassEnd();
        return true;
    }

    // A call queued for the next pass ends this one; it gives the next caller its turn.
    void schedulePassEnd() {
        if (m_passEndQueued)
            return;
        m_passEndQueued = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this] { passEnded(); }, Qt::QueuedConnection);
    }

    void passEnded() {
        m_passEndQueued = false;
        m_turnTaken = false;
        if (m_waiting.empty())
            return;
        const std::coroutine_handle<> next = m_waiting.front();
        m_waiting.pop_front();
        m_turnTaken = true;
        schedulePassEnd();
        next.resume();
    }

    std::deque<std::coroutine_handle<>> m_waiting;
    bool m_turnTaken = false;
    bool m_passEndQueued = false;
};

void signalGroup(QProcess* process, int signalNumber) {
    const qint64 pid = process->processId();
    // Before the child has made its group, only the child itself can be reached.
    if (pid > 0 && ::kill(-pid_t(pid), signalNumber) != 0)
        ::kill(pid_t(pid), signalNumber);
}

TranslatableText stoppedText(const QString& program) {
    return TranslatableText("ChildProcess",
                            QT_TRANSLATE_NOOP("ChildProcess",
                                              "The program %1 was stopped because Pellidor is "
                                              "quitting"))
        .arg(program);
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

// How long a program killed because its input failed gets to end before it is left behind.
constexpr auto killWait = std::chrono::seconds(2);

QCoro::Task<QByteArray> atHand(QByteArray bytes) {
    co_return bytes;
}

// Runs the program; `input`, when there is one, is written to its standard input once it has
// come (see runChildProcess with later input for the order of failures).
QCoro::Task<ChildProcessResult> run(QString program, QStringList arguments,
                                    std::chrono::milliseconds limit,
                                    std::optional<QCoro::Task<QByteArray>> input) {
    std::optional<SystemError> cannotRun;
    if (runningPrograms().stopped) {
        cannotRun.emplace(stoppedText(program));
    } else if (!QFileInfo(program).isExecutable()) {
        cannotRun.emplace(
            TranslatableText("ChildProcess",
                             QT_TRANSLATE_NOOP("ChildProcess", "The program %1 cannot be run"))
                .arg(program));
    } else {
        co_await StartTurns::Turn{};
        if (runningPrograms().stopped)
            cannotRun.emplace(stoppedText(program));
    }
    if (cannotRun) {
        if (input)
            co_await std::move(*input);
        throw *cannotRun;
    }

    auto process = std::make_unique<QProcess>();
    // A group of its own, so that quitting ends whatever the program has started as well.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
    const Registration registration(process.get());
    process->setProgram(program);
    process->setArguments(arguments);
    if (!input)
        process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::SeparateChannels);

    // Noted before the start, so that a program which exits at once is never taken for one
    // that is still running.
    bool finished = false;
    const auto noteFinished = QObject::connect(process.get(), &QProcess::finished, process.get(),
                                               [&finished] { finished = true; });

    const auto started = std::chrono::steady_clock::now();
    if (!co_await qCoro(*process).start()) {
        const SystemError notStarted(
            TranslatableText("ChildProcess",
                             QT_TRANSLATE_NOOP("ChildProcess", "The program %1 could not be "
                                                               "started: %2"))
                .arg(program)
                .arg(process->errorString()));
        if (input)
            co_await std::move(*input);
        throw notStarted;
    }
    if (input) {
        std::optional<QByteArray> bytes;
        std::exception_ptr failure;
        try {
            bytes = co_await std::move(*input);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // Nothing has been written and the pipe stays open until the program is gone, so
            // it never reads a byte, not even the end of its input.
            if (!finished) {
                signalGroup(process.get(), SIGKILL);
                co_await qCoro(process.get(), &QProcess::finished, killWait);
            }
            if (!finished) {
                QObject::disconnect(noteFinished);
                abandon(std::move(process));
            }
            std::rethrow_exception(failure);
        }
        // Written as the pipe takes it; the end of input follows the last byte. A program
        // ended for quitting while the input was awaited is given nothing.
        if (!finished && !runningPrograms().stopped) {
            process->write(*bytes);
            process->closeWriteChannel();
        }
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

} // namespace

QCoro::Task<ChildProcessResult> runChildProcess(QString program, QStringList arguments,
                                                std::chrono::milliseconds limit,
                                                std::optional<QByteArray> standardInput) {
    std::optional<QCoro::Task<QByteArray>> input;
    if (standardInput)
        input.emplace(atHand(std::move(*standardInput)));
    return run(std::move(program), std::move(arguments), limit, std::move(input));
}

QCoro::Task<ChildProcessResult> runChildProcess(QString program, QStringList arguments,
                                                std::chrono::milliseconds limit,
                                                QCoro::Task<QByteArray> laterInput) {
    return run(std::move(program), std::move(arguments), limit, std::move(laterInput));
}

void stopAllChildProcesses(std::chrono::milliseconds grace) {
    RunningPrograms& programs = runningPrograms();
    programs.stopped = true;
    StartTurns::startTurns().releaseAll();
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
