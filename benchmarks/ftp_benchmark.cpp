// FTP and FTPS uploads through UploadService against curl run by hand, over loopback,
// and 20 uploads at once through one service while the event loop's ticks are timed. Run by
// benchmarks/transport.sh inside the test harness (root: the test servers need it). Figures go
// to standard error; standard output carries the service's log.
#include "AwaitTask.h"
#include "FtpTestServer.h"
#include "FtpUpload.h"
#include "KeychainHelper.h"
#include "PrivateTempDir.h"
#include "StoredPassword.h"
#include "TestSupport.h"
#include "UploadBenchmark.h"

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

// curl with the argument list the service builds, reading a netrc file of the same form, as a
// user would run it.
bool uploadWithCurlByHand(const UploadSettings& settings, const QString& path,
                          const QString& password) {
    const TemporaryFile netrc(QStringLiteral(".netrc_") + TemporaryFile::freshUuid(),
                              FtpUpload::netrcContents(FtpUpload::cleanHost(settings.hostname),
                                                       settings.username, password),
                              0600);
    QStringList arguments = FtpUpload::curlArguments(
        settings, path, FtpUpload::targetUrl(settings, QFileInfo(path).fileName()),
        TransferLimits{});
    arguments.replace(arguments.indexOf(QString::fromLatin1(FtpUpload::netrcFromStandardInput)),
                      netrc.path());
    return runByHand(QString::fromLatin1(FtpUpload::curlProgram), arguments);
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

    reportHeading(QStringLiteral("FTP and FTPS uploads over loopback"), runsPerFigure);
    double ftpOneMegabyte = 0;
    for (const auto& [megabytes, name] :
         {std::pair{1, QStringLiteral("one.bin")}, std::pair{50, QStringLiteral("fifty.bin")}}) {
        const QString path = makeFile(files, name, qint64(megabytes) << 20);
        for (const auto& [label, settings] : {std::pair{QStringLiteral("curl FTP"), ftp},
                                              std::pair{QStringLiteral("curl FTPS"), ftps}}) {
            const double ratio = compare(
                QStringLiteral("%1, %2 MB").arg(label).arg(megabytes), runsPerFigure,
                [&] { return uploadThroughService(settings, path); },
                [&] { return uploadWithCurlByHand(settings, path, password); });
            if (megabytes == 1 && settings.serverType == UploadSettings::ServerType::ftp)
                ftpOneMegabyte = ratio;
        }
    }

    report(QStringLiteral("goal for curl FTP, 1 MB: service/by hand <= 1.05: %1")
               .arg(ftpOneMegabyte <= 1.05 ? QStringLiteral("met") : QStringLiteral("MISSED")));
    // What every upload through the service does and the run by hand does not: reading the
    // password from the secret store.
    std::vector<double> reads;
    for (int i = 0; i < runsPerFigure; ++i) {
        QElapsedTimer clock;
        clock.start();
        TestSupport::await(StoredPassword::load());
        reads.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(reads.begin(), reads.end());
    report(QStringLiteral("(of which the password read from the secret store: median %1 ms "
                          "[min %2, max %3] over %4 reads)")
               .arg(reads[reads.size() / 2], 0, 'f', 2)
               .arg(reads.front(), 0, 'f', 2)
               .arg(reads.back(), 0, 'f', 2)
               .arg(reads.size()));

    report(QString());
    report(QStringLiteral("20 uploads of 1 MB at once through one service"));
    concurrentUploads(QStringLiteral("curl FTP"), ftp, files, FtpTestServer::accountHome());
    concurrentUploads(QStringLiteral("curl FTPS"), ftps, files, FtpTestServer::accountHome());
    return 0;
}
