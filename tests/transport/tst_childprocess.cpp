#include "AwaitTask.h"
#include "ChildProcess.h"
#include "PrivateTempDir.h"
#include "SystemError.h"
#include "UploadError.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include <vector>

using TestSupport::await;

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
        const auto running = [](const QByteArray& marker) {
            for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
                if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(marker))
                    return true;
            }
            return false;
        };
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
