// SFTP uploads through UploadService against sftp and expect run by hand with the same batch
// file, script and arguments, over loopback; then 20 uploads at once through one service while
// the event loop's ticks are timed. Run by benchmarks/transport.sh inside the test harness (root:
// the test server and the private account database need it). Figures go to standard error;
// standard output carries the service's log.
#include "AwaitTask.h"
#include "KeychainHelper.h"
#include "PrivateTempDir.h"
#include "SftpCommands.h"
#include "SshTestServer.h"
#include "TestSupport.h"
#include "UploadBenchmark.h"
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

using namespace UploadBenchmark;

constexpr int runsPerFigure = 41;

TemporaryFile batchFor(const UploadSettings& settings, const QString& path) {
    return TemporaryFile(
        QStringLiteral("bench_batch_") + TemporaryFile::freshUuid(),
        SftpCommands::batchFileText(path, settings.remotePath, QFileInfo(path).fileName(),
                                    QStringLiteral("bench-") + TemporaryFile::freshUuid() +
                                        QStringLiteral(".part"))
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

    reportHeading(QStringLiteral("SFTP uploads over loopback"), runsPerFigure);
    // "--normal-use" measures that case alone.
    const bool normalUseOnly = app.arguments().contains(QStringLiteral("--normal-use"));
    for (const auto& [megabytes, name] :
         {std::pair{1, QStringLiteral("one.bin")}, std::pair{50, QStringLiteral("fifty.bin")}}) {
        if (normalUseOnly)
            break;
        const QString path = makeFile(files, name, qint64(megabytes) << 20);
        withKey();
        compare(
            QStringLiteral("sftp keys, %1 MB").arg(megabytes), runsPerFigure,
            [&] { return uploadThroughService(settings, path); },
            [&] { return sftpWithKeysByHand(settings, path); });
        compare(
            QStringLiteral("expect + sftp password, %1 MB").arg(megabytes), runsPerFigure,
            [&] {
                withoutSsh();
                return uploadThroughService(settings, path);
            },
            [&] {
                withoutSsh();
                return expectWithPasswordByHand(settings, path, password);
            });
    }

    // In normal use ssh has made ~/.ssh with known_hosts at the first upload, and there is no
    // key: the service is the program's one for the session; by hand, expect and sftp alone.
    {
        const QString path = makeFile(files, QStringLiteral("normal.bin"), qint64(1) << 20);
        withoutSsh();
        expectWithPasswordByHand(settings, path, password); // records the host key
        const UploadService session;
        compare(
            QStringLiteral("expect + sftp password, 1 MB, known_hosts there and no key"),
            runsPerFigure,
            [&] {
                try {
                    TestSupport::await(
                        session.upload(path, settings, QStringLiteral("normal.bin")));
                    return true;
                } catch (...) {
                    return false;
                }
            },
            [&] { return expectWithPasswordByHand(settings, path, password); });
    }
    if (normalUseOnly)
        return 0;

    report(QString());
    report(QStringLiteral("20 uploads of 1 MB at once through one service"));
    withKey();
    uploadThroughService(settings, makeFile(files, QStringLiteral("warm.bin"), 1));
    concurrentUploads(QStringLiteral("sftp keys"), settings, files, accountHome);
    withoutSsh();
    concurrentUploads(QStringLiteral("expect + sftp password"), settings, files, accountHome);
    return 0;
}
