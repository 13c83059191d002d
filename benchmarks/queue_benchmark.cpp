// 200 screenshots of 1 MB asked for within one second through the upload queue (FTP to a
// vsftpd that takes four connections from one address), against the same 200 curl transfers
// run by hand four at a time: the time until the last has arrived, and the longest pause of
// the event loop while the queue works. Paired rounds, alternating which goes first. Run by
// benchmarks/queue.sh inside the test harness (root: the test server needs it). Figures go to
// standard error; standard output carries the program's log.
#include "FtpTestServer.h"
#include "FtpUpload.h"
#include "KeychainHelper.h"
#include "PrivateTempDir.h"
#include "TestSupport.h"
#include "UploadBenchmark.h"
#include "UploadQueue.h"
#include "UploadService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace UploadBenchmark;

constexpr int rounds = 5;
constexpr int screenshots = 200;
constexpr qint64 size = 1 << 20;
constexpr qint64 goalMilliseconds = 50;

QCoro::Task<> runToEnd(QCoro::Task<> task) {
    co_await std::move(task);
}

qint64 median(std::vector<qint64> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The queue's round: one screenshot asked for every 5 ms; the time until the last has ended.
qint64 throughQueue(const UploadSettings& settings, const QStringList& paths, qint64* gap,
                    int* failed) {
    // Kept in its file as the program keeps it.
    UploadQueue::Options options = UploadQueue::defaultOptions();
    UploadQueue queue(
        std::make_shared<const UploadService>(), [settings] { return std::optional(settings); },
        [](QCoro::Task<> task) { [[maybe_unused]] auto running = runToEnd(std::move(task)); },
        options);
    int ended = 0;
    *failed = 0;
    QObject::connect(&queue, &UploadQueue::finished, &queue,
                     [&](const UploadQueue::Outcome& outcome) {
                         ++ended;
                         *failed += outcome.failure ? 1 : 0;
                     });
    queue.resume();
    LongestGap longestGap;
    QElapsedTimer clock;
    clock.start();
    longestGap.start();
    qsizetype next = 0;
    QTimer asking;
    QObject::connect(&asking, &QTimer::timeout, &queue, [&] {
        if (next < paths.size()) {
            const QString& path = paths.at(next++);
            queue.add({path, QFileInfo(path).fileName(), UploadQueue::Kind::screenshot, {}});
        }
    });
    asking.start(1000 / screenshots);
    while (ended < paths.size() && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    longestGap.stop();
    *gap = longestGap.milliseconds();
    return clock.elapsed();
}

// The same transfers by hand: four workers, each running curl after curl until none is left.
qint64 byHandFourAtATime(const UploadSettings& settings, const QStringList& paths,
                         const QString& password) {
    const TemporaryFile netrc(QStringLiteral(".netrc_") + TemporaryFile::freshUuid(),
                              FtpUpload::netrcContents(FtpUpload::cleanHost(settings.hostname),
                                                       settings.username, password),
                              0600);
    std::vector<QStringList> commands;
    // By hand as a user would run it: the credentials in a netrc file.
    for (const QString& path : paths) {
        QStringList arguments = FtpUpload::curlArguments(
            settings, path, FtpUpload::targetUrl(settings, QFileInfo(path).fileName()),
            TransferLimits{});
        arguments.replace(arguments.indexOf(QString::fromLatin1(FtpUpload::netrcFromStandardInput)),
                          netrc.path());
        commands.push_back(std::move(arguments));
    }
    std::atomic<std::size_t> next{0};
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < commands.size(); i = next++)
                runByHand(QString::fromLatin1(FtpUpload::curlProgram), commands[i]);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    return clock.elapsed();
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
    const FtpTestServer server(
        FtpTestServer::Security::plain, QDir(root).filePath(QStringLiteral("ftp")), QByteArray(),
        "max_per_ip=" + QByteArray::number(UploadQueue::transfersPerServer) + "\n");
    if (!server.isRunning()) {
        report(QStringLiteral("the FTP test server did not start: ") + server.errorText());
        return 1;
    }
    UploadSettings settings;
    settings.serverType = UploadSettings::ServerType::ftp;
    settings.hostname = QStringLiteral("127.0.0.1");
    settings.port = server.port();
    settings.username = FtpTestServer::account();
    settings.remotePath = QStringLiteral("/");
    settings.publicURLBase = QStringLiteral("https://example.org/shots/");
    if (!KeychainHelper::savePassword(FtpTestServer::accountPassword())) {
        report(QStringLiteral("the secret store did not take the password"));
        return 1;
    }
    const QString files = QDir(root).filePath(QStringLiteral("files"));
    QDir().mkpath(files);
    QStringList paths;
    for (int i = 0; i < screenshots; ++i)
        paths << makeFile(files, QStringLiteral("Screenshot %1.png").arg(i, 3, 10, QChar(u'0')),
                          size);

    report(QStringLiteral("%1 screenshots of 1 MB asked for within 1 s through the queue (FTP, "
                          "vsftpd max_per_ip=%2) against the same transfers by hand, 4 at a "
                          "time; %3 paired rounds")
               .arg(screenshots)
               .arg(UploadQueue::transfersPerServer)
               .arg(rounds));
    std::vector<qint64> queued, byHand, gaps;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        qint64 gap = 0;
        int failed = 0;
        qint64 queueTime = 0, handTime = 0;
        if (round % 2 == 0) {
            queueTime = throughQueue(settings, paths, &gap, &failed);
            handTime = byHandFourAtATime(settings, paths, FtpTestServer::accountPassword());
        } else {
            handTime = byHandFourAtATime(settings, paths, FtpTestServer::accountPassword());
            queueTime = throughQueue(settings, paths, &gap, &failed);
        }
        int arrived = 0;
        for (const QString& path : paths)
            arrived +=
                QFileInfo(QDir(FtpTestServer::accountHome()).filePath(QFileInfo(path).fileName()))
                            .size() == size
                    ? 1
                    : 0;
        queued.push_back(queueTime);
        byHand.push_back(handTime);
        gaps.push_back(gap);
        ratios.push_back(double(queueTime) / double(handTime));
        report(QStringLiteral("  round %1: queue %2 ms (%3 failed), by hand %4 ms, ratio %5; "
                              "%6 of %7 on the server; longest gap %8 ms")
                   .arg(round + 1)
                   .arg(queueTime)
                   .arg(failed)
                   .arg(handTime)
                   .arg(ratios.back(), 0, 'f', 3)
                   .arg(arrived)
                   .arg(screenshots)
                   .arg(gap));
    }
    std::sort(ratios.begin(), ratios.end());
    report(QStringLiteral("median: queue %1 ms, by hand %2 ms; ratio median %3 (spread %4 to %5)")
               .arg(median(queued))
               .arg(median(byHand))
               .arg(ratios.at(ratios.size() / 2), 0, 'f', 3)
               .arg(ratios.front(), 0, 'f', 3)
               .arg(ratios.back(), 0, 'f', 3));
    const qint64 worst = *std::max_element(gaps.begin(), gaps.end());
    report(QStringLiteral("longest event-loop gap over %1 rounds: %2 ms; goal <= %3 ms: %4")
               .arg(rounds)
               .arg(worst)
               .arg(goalMilliseconds)
               .arg(worst <= goalMilliseconds ? QStringLiteral("met") : QStringLiteral("MISSED")));
    return 0;
}
