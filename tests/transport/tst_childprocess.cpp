#include "AwaitTask.h"
#include "ChildProcess.h"
#include "PrivateTempDir.h"
#include "SystemError.h"
#include "UploadError.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include <vector>

using TestSupport::await;

namespace {

// Whether a process whose command line holds `marker` is running.
bool running(const QByteArray& marker) {
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(marker))
            return true;
    }
    return false;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Input that comes only once the program has made the file `started`: the program runs while
// it is awaited. With `quitFirst`, quitting stops the program before the input comes.
QCoro::Task<QByteArray> inputOnceStarted(QString started, bool quitFirst,
                                         std::optional<UploadError> failure) {
    const QDeadlineTimer deadline(20000);
    while (!QFile::exists(started) && !deadline.hasExpired())
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    if (!QFile::exists(started))
        co_return QByteArray("the program was not started before its input came");
    if (quitFirst) {
        stopAllChildProcesses(std::chrono::milliseconds(200));
        while (running("34.25") && !deadline.hasExpired())
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    }
    if (failure)
        throw *failure;
    co_return QByteArray("machine h\nlogin u\npassword p");
}

} // namespace

class ChildProcessTest : public QObject {
    Q_OBJECT

private slots:
    void outputAndStatusOfAProgramThatExitsAtOnce() {
        const auto result = await(runChildProcess(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("printf 'out %s' \"$1\"; printf err >&2; exit 3"),
             QStringLiteral("sh"), QStringLiteral("two words")},
            std::chrono::seconds(10)));
        QCOMPARE(result.exitStatus, 3);
        QCOMPARE(result.standardOutput, QByteArray("out two words"));
        QCOMPARE(result.standardError, QByteArray("err"));
    }

    void largeOutputIsDrainedWhileTheProgramRuns() {
        // Far more than a pipe holds: a program whose output is not read would never exit.
        const auto result = await(runChildProcess(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("head -c 4000000 /dev/zero; head -c 3000000 /dev/zero >&2")},
            std::chrono::seconds(20)));
        QCOMPARE(result.exitStatus, 0);
        QCOMPARE(result.standardOutput.size(), 4000000);
        QCOMPARE(result.standardError.size(), 3000000);
    }

    void aProgramPastItsLimitIsTerminatedAndTheCallReturnsAtOnce() {
        const QString marker = QDir::temp().filePath(QStringLiteral("terminated"));
        QElapsedTimer clock;
        clock.start();
        bool timedOut = false;
        try {
            // The program notes SIGTERM in a file and then lingers a little before exiting.
            await(runChildProcess(QStringLiteral("/bin/sh"),
                                  {QStringLiteral("-c"),
                                   QStringLiteral("trap 'touch \"$1\"; sleep 1; exit 0' TERM; "
                                                  "sleep 30 & wait"),
                                   QStringLiteral("sh"), marker},
                                  std::chrono::milliseconds(300)));
        } catch (const UploadError& error) {
            timedOut = error == UploadError::timeout();
        }
        QVERIFY(timedOut);
        QVERIFY2(clock.elapsed() < 1000, "the call waited for the program to end");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
    }

    // Quitting: every program under way ends with the programs it started, also one that
    // ignores SIGTERM; its caller resumes with a SystemError; nothing starts afterwards until
    // programs are allowed again.
    void stoppingForQuitEndsEveryProgramAndItsGroup() {
        // Each starts a grandchild that is named by its marker; the second ignores SIGTERM.
        const QList<std::pair<QString, QByteArray>> programs{
            {QStringLiteral("sleep 31.25 & wait"), "31.25"},
            {QStringLiteral("trap '' TERM; sleep 32.25 & wait"), "32.25"},
        };
        std::vector<QCoro::Task<ChildProcessResult>> tasks;
        for (const auto& [script, marker] : programs)
            tasks.push_back(runChildProcess(QStringLiteral("/bin/sh"),
                                            {QStringLiteral("-c"), script},
                                            std::chrono::seconds(60)));
        QTRY_VERIFY(running("31.25") && running("32.25"));

        stopAllChildProcesses(std::chrono::milliseconds(200));
        for (auto& task : tasks) {
            bool stopped = false;
            try {
                await(std::move(task));
            } catch (const SystemError& error) {
                stopped = error.description().contains(QStringLiteral("quitting"));
            }
            QVERIFY(stopped);
        }
        QVERIFY(!running("31.25"));
        QVERIFY(!running("32.25"));

        QVERIFY_THROWS_EXCEPTION(SystemError, await(runChildProcess(QStringLiteral("/bin/true"), {},
                                                                    std::chrono::seconds(5))));
        allowChildProcesses();
        QCOMPARE(await(runChildProcess(QStringLiteral("/bin/true"), {}, std::chrono::seconds(5)))
                     .exitStatus,
                 0);
    }

    // Input still to come: the program starts at once and reads it whole when it comes. When
    // the input fails, or quitting stops the program first, the program and its group are gone
    // by the time the call returns and it has read nothing, not even the end of its input;
    // the input's failure is thrown unchanged.
    void inputThatComesLater_data() {
        QTest::addColumn<bool>("inputFails");
        QTest::addColumn<bool>("quitFirst");
        QTest::newRow("input comes") << false << false;
        QTest::newRow("input fails") << true << false;
        QTest::newRow("quitting while the input is awaited") << false << true;
    }
    void inputThatComesLater() {
        QFETCH(bool, inputFails);
        QFETCH(bool, quitFirst);
        const QDir folder = QDir::temp();
        const QString started = folder.filePath(QStringLiteral("started"));
        const QString read = folder.filePath(QStringLiteral("read"));
        const QString endOfInput = folder.filePath(QStringLiteral("end of input"));
        for (const QString& path : {started, read, endOfInput})
            QFile::remove(path);
        const UploadError failure = UploadError::uploadFailed(QStringLiteral("no password"));
        auto task = runChildProcess(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("sleep 34.25 & touch \"$1\"; cat > \"$2\"; touch \"$3\"; kill $!"),
             QStringLiteral("sh"), started, read, endOfInput},
            std::chrono::seconds(30),
            inputOnceStarted(started, quitFirst,
                             inputFails ? std::optional(failure) : std::nullopt));

        std::optional<ChildProcessResult> result;
        std::optional<UploadError> uploadError;
        QString systemError;
        try {
            result = await(std::move(task));
        } catch (const UploadError& error) {
            uploadError = error;
        } catch (const SystemError& error) {
            systemError = error.description();
        }
        allowChildProcesses();
        QVERIFY(!running("34.25"));
        if (!inputFails && !quitFirst) {
            QVERIFY(result);
            QCOMPARE(result->exitStatus, 0);
            QCOMPARE(contents(read), QByteArray("machine h\nlogin u\npassword p"));
            QVERIFY(QFile::exists(endOfInput));
            return;
        }
        if (inputFails)
            QCOMPARE(uploadError, std::optional(failure));
        else
            QVERIFY2(systemError.contains(QStringLiteral("quitting")), qPrintable(systemError));
        QVERIFY(QFile::exists(started));
        QCOMPARE(contents(read), QByteArray());
        QVERIFY(!QFile::exists(endOfInput));
    }

    void aProgramThatCannotRunIsASystemError() {
        QVERIFY_THROWS_EXCEPTION(SystemError,
                                 await(runChildProcess(QStringLiteral("/nonexistent/program"), {},
                                                       std::chrono::seconds(1))));
    }

    void undecodableOutputReadsAsEmptyText() {
        QCOMPARE(decodeOutput(QByteArray("caf\xc3\xa9")), QStringLiteral("café"));
        QCOMPARE(decodeOutput(QByteArray("caf\xe9 ok")), QString());
    }

    void temporaryFilesHaveTheirModeFromTheStartAndGoAway() {
        QString path;
        {
            const TemporaryFile file(TemporaryFile::freshUuid() + QStringLiteral(".netrc"),
                                     QByteArray("secret"), 0600);
            path = file.path();
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            QCOMPARE(info.st_mode & 07777, 0600u);
            QFile read(path);
            QVERIFY(read.open(QIODevice::ReadOnly));
            QCOMPARE(read.readAll(), QByteArray("secret"));
        }
        QVERIFY(!path.isEmpty());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(TemporaryFile::freshUuid().size(), 36);
        const QString uuid = TemporaryFile::freshUuid();
        QCOMPARE(uuid, uuid.toUpper());
        QVERIFY(uuid != TemporaryFile::freshUuid());
    }

    void privateTempDirRefusesADirectoryOthersCanEnter() {
        const auto dir = PrivateTempDir::path();
        QVERIFY(dir);
        QVERIFY(dir->startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
        QVERIFY(QFile::setPermissions(*dir, QFile::permissions(*dir) | QFile::ReadOther |
                                                QFile::ExeOther));
        QString error;
        QVERIFY(!PrivateTempDir::path(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY_THROWS_EXCEPTION(SystemError, TemporaryFile(QStringLiteral("x"), QByteArray("y")));
        QVERIFY(
            QFile::setPermissions(*dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(PrivateTempDir::path());
    }
};

QTEST_GUILESS_MAIN(ChildProcessTest)
#include "tst_childprocess.moc"
