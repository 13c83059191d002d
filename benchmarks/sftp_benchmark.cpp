// SFTP uploads through UploadService against sftp and expect run by hand with the same batch
// file, script and arguments, over loopback; then 20 uploads at once through one service while
// the event loop's ticks are timed. Run by benchmarks/sftp.sh inside the test harness (root:
// the test server and the private account database need it). Figures go to standard error;
// standard output carries the service's log.
#include "AwaitTask.h"
#include "KeychainHelper.h"
#include "PrivateTempDir.h"
#include "SftpCommands.h"
#include "SshTestServer.h"
#include "TestSupport.h"
#include "UploadService.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int runsPerFigure = 7;

void report(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

QString makeFile(const QString& folder, const QString& name, qint64 bytes) {
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const QByteArray block(1 << 20, 'p');
    for (qint64 written = 0; written < bytes; written += block.size())
        file.write(block.constData(), std::min<qint64>(block.size(), bytes - written));
    return path;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double millisecondsOf(const std::function<bool()>& run) {
    QElapsedTimer clock;
    clock.start();
    if (!run())
        report(QStringLiteral("  (a run failed)"));
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void compare(const QString& label, const std::function<bool()>& throughService,
             const std::function<bool()>& byHand) {
    std::vector<double> service;
    std::vector<double> hand;
    throughService();
    for (int i = 0; i < runsPerFigure; ++i) {
        if (i % 2 == 0) {
            hand.push_back(millisecondsOf(byHand));
            service.push_back(millisecondsOf(throughService));
        } else {
            service.push_back(millisecondsOf(throughService));
            hand.push_back(millisecondsOf(byHand));
        }
    }
    const double s = median(service);
    const double h = median(hand);
    report(QStringLiteral("%1 %2 %3 %4")
               .arg(label, -26)
               .arg(s, 10, 'f', 1)
               .arg(h, 10, 'f', 1)
               .arg(s / h, 7, 'f', 3));
}

bool uploadThroughService(const UploadSettings& settings, const QString& path) {
    try {
        const UploadService service;
        TestSupport::await(service.upload(path, settings, QFileInfo(path).fileName()));
        return true;
    } catch (const std::exception& error) {
        report(QStringLiteral("  service: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

// Started as plainly as a shell would: posix_spawn, output to /dev/null, waitpid.
bool runByHand(const QString& program, const QStringList& arguments) {
    std::vector<QByteArray> storage{program.toUtf8()};
    for (const QString& argument : arguments)
        storage.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, storage.front().constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TemporaryFile batchFor(const UploadSettings& settings, const QString& path) {
    return TemporaryFile(
        QStringLiteral("bench_batch_") + TemporaryFile::freshUuid(),
        SftpCommands::batchFileText(path, settings.remotePath, QFileInfo(path).fileName())
            .toUtf8());
}

bool sftpWithKeysByHand(const UploadSettings& settings, const QString& path) {
    const TemporaryFile batch = batchFor(settings, path);
    return runByHand(QStringLiteral("/usr/bin/sftp"),
                     SftpCommands::keyArguments(batch.path(), settings, {}));
}

bool expectWithPasswordByHand(const UploadSettings& settings, const QString& path,
                              const QString& password) {
    const TemporaryFile batch = batchFor(settings, path);
    const TemporaryFile script(
        QStringLiteral("bench_expect_") + TemporaryFile::freshUuid(),
        SftpCommands::expectScriptText(batch.path(), settings, password, {}).toUtf8(), 0700);
    return runByHand(QStringLiteral("/usr/bin/expect"), {QStringLiteral("-f"), script.path()});
}

void concurrentUploads(const QString& label, const UploadSettings& settings, const QString& folder,
                       const QString& arrivals) {
    constexpr int count = 20;
    constexpr qint64 size = 1 << 20;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("concurrent-%1.bin").arg(i);
    for (const QString& name : names) {
        makeFile(folder, name, size);
        QFile::remove(QDir(arrivals).filePath(name));
    }

    const UploadService service;
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(10);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.elapsed());
        sinceTick.restart();
    });

    int failures = 0;
    const auto all = [&]() -> QCoro::Task<void> {
        std::vector<QCoro::Task<void>> uploads;
        for (const QString& name : names)
            uploads.push_back(service.upload(QDir(folder).filePath(name), settings, name));
        for (auto& upload : uploads) {
            try {
                co_await std::move(upload);
            } catch (const std::exception& error) {
                ++failures;
                report(QStringLiteral("  failed: ") + QString::fromUtf8(error.what()));
            }
        }
    };
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticker.start();
    TestSupport::await(all());
    ticker.stop();
    const qint64 elapsed = clock.elapsed();

    int arrived = 0;
    for (const QString& name : names)
        arrived += QFileInfo(QDir(arrivals).filePath(name)).size() == size ? 1 : 0;
    report(QStringLiteral("%1 %2 of %3 arrived (%4 failed) in %5 ms; longest event-loop gap %6 ms")
               .arg(label, -26)
               .arg(arrived)
               .arg(count)
               .arg(failures)
               .arg(elapsed)
               .arg(longestGap));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!TestSupport::hasPrivateNamespace()) {
        report(QStringLiteral("skipped: needs the harness's private namespace (run as root)"));
        return 0;
    }
    const QString root = TestSupport::testRoot();
    const QString account = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT");
    const QString password = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD");
    const QString accountHome = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME");
    const QString files = QDir(root).filePath(QStringLiteral("files"));
    QDir().mkpath(files);
    const SshTestServer server(QDir(root).filePath(QStringLiteral("sshd")), account);
    if (!server.isRunning()) {
        report(QStringLiteral("sshd did not start: ") + server.errorText());
        return 1;
    }
    const QString clientSsh = QDir::homePath() + QStringLiteral("/.ssh");
    QDir().mkpath(clientSsh);
    const QString key = SshTestServer::generateKey(clientSsh + QStringLiteral("/id_ed25519"));
    if (key.isEmpty() || !SshTestServer::authorizeKey(account, accountHome, key) ||
        !KeychainHelper::savePassword(password)) {
        report(QStringLiteral("could not set up the key or the stored password"));
        return 1;
    }

    UploadSettings settings;
    settings.serverType = UploadSettings::ServerType::sftp;
    settings.hostname = QStringLiteral("127.0.0.1");
    settings.port = server.port();
    settings.username = account;
    settings.remotePath = accountHome;

    // The password path runs when the home has no .ssh entry; ssh makes one on every first
    // contact, so each password run (by hand as well) starts without it.
    const QString keyCopy = QDir(root).filePath(QStringLiteral("client_key"));
    QFile::copy(clientSsh + QStringLiteral("/id_ed25519"), keyCopy);
    const auto withoutSsh = [&] { QDir(clientSsh).removeRecursively(); };
    const auto withKey = [&] {
        if (QFile::exists(clientSsh + QStringLiteral("/id_ed25519")))
            return;
        QDir().mkpath(clientSsh);
        QFile::copy(keyCopy, clientSsh + QStringLiteral("/id_ed25519"));
        QFile::setPermissions(clientSsh + QStringLiteral("/id_ed25519"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };

    report(QStringLiteral("SFTP uploads over loopback, median of %1 (ms)").arg(runsPerFigure));
    report(QStringLiteral("%1 %2 %3 %4")
               .arg(QStringLiteral("path, size"), -26)
               .arg(QStringLiteral("service"), 10)
               .arg(QStringLiteral("by hand"), 10)
               .arg(QStringLiteral("ratio"), 7));
    for (const auto& [megabytes, name] :
         {std::pair{1, QStringLiteral("one.bin")}, std::pair{50, QStringLiteral("fifty.bin")}}) {
        const QString path = makeFile(files, name, qint64(megabytes) << 20);
        withKey();
        compare(
            QStringLiteral("sftp keys, %1 MB").arg(megabytes),
            [&] { return uploadThroughService(settings, path); },
            [&] { return sftpWithKeysByHand(settings, path); });
        compare(
            QStringLiteral("expect + sftp password, %1 MB").arg(megabytes),
            [&] {
                withoutSsh();
                return uploadThroughService(settings, path);
            },
            [&] {
                withoutSsh();
                return expectWithPasswordByHand(settings, path, password);
            });
    }

    report(QString());
    report(QStringLiteral("20 uploads of 1 MB at once through one service"));
    withKey();
    uploadThroughService(settings, makeFile(files, QStringLiteral("warm.bin"), 1));
    concurrentUploads(QStringLiteral("sftp keys"), settings, files, accountHome);
    withoutSsh();
    concurrentUploads(QStringLiteral("expect + sftp password"), settings, files, accountHome);
    return 0;
}
