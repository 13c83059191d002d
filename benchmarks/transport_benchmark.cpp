// Uploads through UploadService against the same transfer program run by hand, over loopback,
// and 20 uploads at once through one service while the event loop's ticks are timed. Run by
// benchmarks/transport.sh inside the test harness (root: the test servers need it). Figures go
// to standard error; standard output carries the service's log.
#include "AwaitTask.h"
#include "FtpTestServer.h"
#include "FtpUpload.h"
#include "KeychainHelper.h"
#include "PrivateTempDir.h"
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

constexpr int runsPerFigure = 9;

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

// One row: the service's median time, the program's by hand, and their ratio.
void compare(const QString& label, const std::function<bool()>& throughService,
             const std::function<bool()>& byHand) {
    std::vector<double> service;
    std::vector<double> hand;
    throughService(); // warm caches and the server's first fork
    for (int i = 0; i < runsPerFigure; ++i) {
        // Alternating which goes first keeps a warm-up or a slow patch from favouring one.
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
               .arg(label, -22)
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

// curl with the argument list the service builds, and a netrc file of the same form.
bool uploadWithCurlByHand(const UploadSettings& settings, const QString& path,
                          const QString& password) {
    const TemporaryFile netrc(QStringLiteral(".netrc_") + TemporaryFile::freshUuid(),
                              FtpUpload::netrcContents(FtpUpload::cleanHost(settings.hostname),
                                                       settings.username, password),
                              0600);
    const QStringList arguments = FtpUpload::curlArguments(
        settings, path, netrc.path(), FtpUpload::targetUrl(settings, QFileInfo(path).fileName()),
        TransferLimits{});
    // Started as plainly as a shell would: posix_spawn, output to /dev/null, waitpid.
    std::vector<QByteArray> storage{QByteArray(FtpUpload::curlProgram)};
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
        posix_spawn(&pid, FtpUpload::curlProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// 20 uploads at once through one service; a 10 ms timer notes the longest gap between ticks.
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
               .arg(label, -22)
               .arg(arrived)
               .arg(count)
               .arg(failures)
               .arg(elapsed)
               .arg(longestGap));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString reason;
    if (!FtpTestServer::canRun(&reason)) {
        report(QStringLiteral("skipped: ") + reason);
        return 0;
    }
    const QString root = TestSupport::testRoot();
    const QString files = QDir(root).filePath(QStringLiteral("files"));
    QDir().mkpath(files);
    const FtpTestServer plain(FtpTestServer::Security::plain,
                              QDir(root).filePath(QStringLiteral("ftp")));
    const FtpTestServer tls(FtpTestServer::Security::implicitTls,
                            QDir(root).filePath(QStringLiteral("ftps")));
    if (!plain.isRunning() || !tls.isRunning()) {
        report(QStringLiteral("the FTP test servers did not start: ") + plain.errorText() +
               tls.errorText());
        return 1;
    }
    const QString password = FtpTestServer::accountPassword();
    if (!KeychainHelper::savePassword(password)) {
        report(QStringLiteral("the secret store did not take the password"));
        return 1;
    }

    const auto settingsFor = [&](const FtpTestServer& server, UploadSettings::ServerType type) {
        UploadSettings settings;
        settings.serverType = type;
        settings.hostname = QStringLiteral("127.0.0.1");
        settings.port = server.port();
        settings.username = FtpTestServer::account();
        settings.remotePath = QStringLiteral("/");
        settings.allowInsecureCertificates = true;
        settings.tlsVersion = UploadSettings::TLSVersion::v1_2;
        return settings;
    };
    const UploadSettings ftp = settingsFor(plain, UploadSettings::ServerType::ftp);
    const UploadSettings ftps = settingsFor(tls, UploadSettings::ServerType::ftps);

    report(QStringLiteral("Uploads over loopback, median of %1 (ms)").arg(runsPerFigure));
    report(QStringLiteral("%1 %2 %3 %4")
               .arg(QStringLiteral("path, size"), -22)
               .arg(QStringLiteral("service"), 10)
               .arg(QStringLiteral("by hand"), 10)
               .arg(QStringLiteral("ratio"), 7));
    for (const auto& [megabytes, name] :
         {std::pair{1, QStringLiteral("one.bin")}, std::pair{50, QStringLiteral("fifty.bin")}}) {
        const QString path = makeFile(files, name, qint64(megabytes) << 20);
        for (const auto& [label, settings] : {std::pair{QStringLiteral("curl FTP"), ftp},
                                              std::pair{QStringLiteral("curl FTPS"), ftps}}) {
            compare(
                QStringLiteral("%1, %2 MB").arg(label).arg(megabytes),
                [&] { return uploadThroughService(settings, path); },
                [&] { return uploadWithCurlByHand(settings, path, password); });
        }
    }
    // SFTP rows (sftp with keys, expect + sftp with a password) go here, in the same form:
    // compare("sftp keys, 1 MB", throughService, byHand).

    report(QString());
    report(QStringLiteral("20 uploads of 1 MB at once through one service"));
    concurrentUploads(QStringLiteral("curl FTP"), ftp, files, FtpTestServer::accountHome());
    concurrentUploads(QStringLiteral("curl FTPS"), ftps, files, FtpTestServer::accountHome());
    // SFTP rows go here as well.
    return 0;
}
