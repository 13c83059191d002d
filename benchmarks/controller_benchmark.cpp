// 20 screenshots at once through the controller's own road: saved into the watched Desktop
// folder, found by the rescan, handed over, checked, uploaded by curl to the FTP test server,
// put on the clipboard and announced, while a 10 ms timer measures the longest pause of the
// event loop. Ten rounds. Run by benchmarks/transport.sh inside the test harness with an X
// server and a notification server (root: the test server needs it). Figures go to standard
// error; standard output carries the program's log.
#include "AppState.h"
#include "AwaitTask.h"
#include "FtpTestServer.h"
#include "KeychainHelper.h"
#include "TestSupport.h"
#include "UploadBenchmark.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

namespace {

using namespace UploadBenchmark;

constexpr int rounds = 10;
constexpr int screenshots = 20;
constexpr qint64 size = 1 << 20;
constexpr qint64 goalMilliseconds = 50;

// Runs the event loop until `done` holds or `limit` passes.
bool runUntil(const std::function<bool()>& done, int limit) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return done();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString reason;
    if (!FtpTestServer::canRun(&reason)) {
        report(QStringLiteral("skipped: ") + reason);
        return 0;
    }
    const QString root = TestSupport::testRoot();
    const FtpTestServer server(FtpTestServer::Security::plain,
                               QDir(root).filePath(QStringLiteral("ftp")));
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
    settings.save();
    if (!KeychainHelper::savePassword(FtpTestServer::accountPassword())) {
        report(QStringLiteral("the secret store did not take the password"));
        return 1;
    }

    const QString desktop = QDir::homePath() + QStringLiteral("/Desktop");
    QDir().mkpath(desktop);
    AppState state;
    if (!runUntil([&] { return state.hasStoredPassword(); }, 10000)) {
        report(QStringLiteral("the controller did not see the stored password"));
        return 1;
    }
    state.startMonitoring();

    LongestGap longestGap;

    report(QStringLiteral("%1 screenshots of 1 MB saved at once, through the controller (FTP); "
                          "longest event-loop gap per round (goal <= %2 ms in every round)")
               .arg(screenshots)
               .arg(goalMilliseconds));
    qint64 worst = 0;
    for (int round = 0; round < rounds; ++round) {
        QStringList names;
        for (int i = 0; i < screenshots; ++i)
            names << QStringLiteral("Screenshot 2025-03-01 at 10.%1.%2.png")
                         .arg(round, 2, 10, QChar(u'0'))
                         .arg(i, 2, 10, QChar(u'0'));
        // The files are written first, so the figure is the controller's alone.
        const QString staging = QDir(root).filePath(QStringLiteral("staging"));
        QDir().mkpath(staging);
        for (const QString& name : names)
            makeFile(staging, name, size);
        QElapsedTimer clock;
        clock.start();
        longestGap.start();
        for (const QString& name : names)
            QFile::rename(QDir(staging).filePath(name), QDir(desktop).filePath(name));
        // The 20 are handed over together, 1.5 s after they appear; the round ends when the
        // last of their tasks has.
        const bool began = runUntil([&] { return state.runningTasks() > 0; }, 20000);
        const bool done = began && runUntil([&] { return state.runningTasks() == 0; }, 120000);
        longestGap.stop();
        int arrived = 0;
        for (const QString& name : names)
            arrived +=
                QFileInfo(QDir(FtpTestServer::accountHome()).filePath(name)).size() == size ? 1 : 0;
        worst = std::max(worst, longestGap.milliseconds());
        report(QStringLiteral("  round %1: %2 of %3 arrived%4 in %5 ms; longest gap %6 ms")
                   .arg(round + 1, 2)
                   .arg(arrived)
                   .arg(screenshots)
                   .arg(done ? QString() : QStringLiteral(" (some never ended)"))
                   .arg(clock.elapsed())
                   .arg(longestGap.milliseconds()));
    }
    report(QStringLiteral("longest gap over %1 rounds: %2 ms; goal <= %3 ms in every round: %4")
               .arg(rounds)
               .arg(worst)
               .arg(goalMilliseconds)
               .arg(worst <= goalMilliseconds ? QStringLiteral("met") : QStringLiteral("MISSED")));
    TestSupport::await(state.shutDown());
    return 0;
}
