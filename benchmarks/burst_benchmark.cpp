// 20 screenshots saved at once, each uploaded by the built program over FTP, SFTP with the
// stored password and SFTP with keys, while the program's own event loop is timed from inside
// it (the gap probe, loaded with LD_PRELOAD). Two builds of the program, given on the command
// line, take turns in alternating rounds of the same run; each round starts the program,
// starts watching from its tray menu and makes several bursts. Run by benchmarks/burst.sh
// inside the test harness (root, a tray, a notification server). Figures go to standard error.
//
// Usage: burst_benchmark GAP_PROBE PROGRAM_A PROGRAM_B [ROUNDS] [BURSTS_PER_ROUND] [PATH...]
// where a PATH is ftp, sftp-password or sftp-keys (all three when none is given).
#include "FtpTestServer.h"
#include "KeychainHelper.h"
#include "PellidorProcess.h"
#include "SshTestServer.h"
#include "TestSupport.h"
#include "TrayMenu.h"
#include "UploadBenchmark.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <time.h>

#include <algorithm>

namespace {

using namespace UploadBenchmark;

constexpr int screenshots = 20;
constexpr qint64 size = 1 << 20;
constexpr qint64 goalMs = 50;

qint64 monotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The longest gap the probe wrote down that ended between `from` and `to` (ns), in ms; the
// probe notes only gaps over 5 ms, so 5 stands for "none longer".
qint64 longestGap(const QString& log, qint64 from, qint64 to) {
    QFile file(log);
    qint64 longest = 5'000'000;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 2)
                continue;
            const qint64 end = fields.at(0).toLongLong();
            if (end >= from && end <= to)
                longest = std::max(longest, fields.at(1).toLongLong());
        }
    }
    return longest / 1'000'000;
}

QString median(QList<qint64> values) {
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return QStringLiteral("-");
    return QStringLiteral("%1 [%2, %3]")
        .arg(values.at(values.size() / 2))
        .arg(values.first())
        .arg(values.last());
}

// Rounds of bursts through both programs with the settings stored now; 0, or the exit status.
int runBursts(const QString& probe, const QStringList& programs, int rounds, int bursts,
              const QString& root, const QString& desktop, const QString& staging,
              const QString& arrivals) {
    static int burstNumber = 0;
    QList<qint64> gaps[2];
    int over[2] = {0, 0};
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round % 2) ? 1 - turn : turn;
            const QString log = QDir(root).filePath(QStringLiteral("gaps-%1.log").arg(round));
            QFile::remove(log);
            PellidorProcess pellidor(programs.at(which));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LD_PRELOAD"), probe);
            environment.insert(QStringLiteral("PELLIDOR_GAP_PROBE_LOG"), log);
            pellidor.process().setProcessEnvironment(environment);
            if (!pellidor.start()) {
                report(QStringLiteral("%1 did not start").arg(programs.at(which)));
                return 1;
            }
            const std::optional<TrayMenu> menu = TrayMenu::forProcess(pellidor.pid());
            if (!menu || !menu->click(QStringLiteral("Start Monitoring")) ||
                !pellidor.waitForLine(QStringLiteral("✅ Monitoring started successfully"))) {
                report(QStringLiteral("%1 did not start watching").arg(programs.at(which)));
                return 1;
            }
            for (int burst = 0; burst < bursts; ++burst, ++burstNumber) {
                QStringList names;
                for (int i = 0; i < screenshots; ++i)
                    names << QStringLiteral("Screenshot 2025-03-01 at 10.%1.%2.png")
                                 .arg(burstNumber, 3, 10, QChar(u'0'))
                                 .arg(i, 2, 10, QChar(u'0'));
                for (const QString& name : names)
                    makeFile(staging, name, size);
                const qint64 start = monotonicNs();
                for (const QString& name : names)
                    QFile::rename(QDir(staging).filePath(name), QDir(desktop).filePath(name));
                // The remote names are the program's own choice: every whole file that
                // arrives counts.
                const auto arrived = [&] {
                    int whole = 0;
                    for (const QFileInfo& file : QDir(arrivals).entryInfoList(QDir::Files))
                        whole += file.size() == size ? 1 : 0;
                    return whole;
                };
                const bool done =
                    TestSupport::spinUntil([&] { return arrived() >= screenshots; }, 120000);
                if (!done)
                    report(QStringLiteral("  the program %1; its last lines:\n")
                               .arg(pellidor.isRunning() ? QStringLiteral("still runs")
                                                         : QStringLiteral("has ended")) +
                           pellidor.lines().mid(pellidor.lines().size() - 8).join(u'\n') +
                           pellidor.errorOutput().right(2000));
                // Whatever the last result set going (clipboard, notification, redraw) counts.
                TestSupport::spinUntil([] { return false; }, 500);
                const qint64 gap = longestGap(log, start, monotonicNs());
                gaps[which] << gap;
                over[which] += gap > goalMs ? 1 : 0;
                report(QStringLiteral("  %1 burst %2: %3 of %4 arrived%5; longest gap %6 ms")
                           .arg(which == 0 ? QStringLiteral("A") : QStringLiteral("B"))
                           .arg(burstNumber + 1, 3)
                           .arg(arrived())
                           .arg(screenshots)
                           .arg(done ? QString() : QStringLiteral(" (some never ended)"))
                           .arg(gap));
                for (const QString& name : names)
                    QFile::remove(QDir(desktop).filePath(name));
                for (const QString& name : QDir(arrivals).entryList(QDir::Files))
                    QFile::remove(QDir(arrivals).filePath(name));
            }
            pellidor.process().terminate();
            pellidor.process().waitForFinished(10000);
        }
    }
    for (int which = 0; which < 2; ++which)
        report(QStringLiteral("%1 %2: longest gap per burst, median [min, max] ms: %3; %4 of %5 "
                              "bursts over %6 ms")
                   .arg(which == 0 ? QStringLiteral("A") : QStringLiteral("B"))
                   .arg(programs.at(which))
                   .arg(median(gaps[which]))
                   .arg(over[which])
                   .arg(gaps[which].size())
                   .arg(goalMs));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4) {
        report(QStringLiteral("usage: burst_benchmark GAP_PROBE PROGRAM_A PROGRAM_B [ROUNDS] "
                              "[BURSTS_PER_ROUND]"));
        return 2;
    }
    const QString probe = arguments.at(1);
    const QStringList programs{arguments.at(2), arguments.at(3)};
    const int rounds = arguments.value(4, QStringLiteral("4")).toInt();
    const int bursts = arguments.value(5, QStringLiteral("5")).toInt();
    if (!TestSupport::hasPrivateNamespace()) {
        report(QStringLiteral("skipped: needs the harness's private namespace (run as root)"));
        return 0;
    }
    const QString root = TestSupport::testRoot();
    const QString account = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT");
    const QString accountPassword = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD");
    const QString accountHome = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME");
    const SshTestServer server(QDir(root).filePath(QStringLiteral("sshd")), account);
    if (!server.isRunning()) {
        report(QStringLiteral("sshd did not start: ") + server.errorText());
        return 1;
    }
    const QString arrivals = QDir(accountHome).filePath(QStringLiteral("shots"));
    QDir().mkpath(arrivals);
    TestSupport::runProgram(QStringLiteral("/usr/bin/chown"), {account + u':' + account, arrivals});

    const QString desktop = QDir::homePath() + QStringLiteral("/Desktop");
    const QString staging = QDir(root).filePath(QStringLiteral("staging"));
    QDir().mkpath(desktop);
    QDir().mkpath(staging);
    QString reason;
    if (!FtpTestServer::canRun(&reason)) {
        report(QStringLiteral("vsftpd cannot run: ") + reason);
        return 1;
    }
    const FtpTestServer ftp(FtpTestServer::Security::plain,
                            QDir(root).filePath(QStringLiteral("vsftpd")));
    if (!ftp.isRunning()) {
        report(QStringLiteral("vsftpd did not start: ") + ftp.errorText());
        return 1;
    }
    QStringList paths = arguments.mid(6);
    if (paths.isEmpty())
        paths = {QStringLiteral("ftp"), QStringLiteral("sftp-password"),
                 QStringLiteral("sftp-keys")};
    // The keys come last: with a key in ~/.ssh the password path would not be taken.
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return a != u"sftp-keys" && b == u"sftp-keys";
    });
    for (const QString& path : paths) {
        UploadSettings settings;
        QString password;
        if (path == u"ftp") {
            settings.serverType = UploadSettings::ServerType::ftp;
            settings.port = ftp.port();
            settings.username = FtpTestServer::account();
            password = FtpTestServer::accountPassword();
        } else if (path == u"sftp-password" || path == u"sftp-keys") {
            settings.serverType = UploadSettings::ServerType::sftp;
            settings.port = server.port();
            settings.username = account;
            password = accountPassword;
        } else {
            report(QStringLiteral("unknown path ") + path);
            return 2;
        }
        if (path == u"sftp-keys") {
            const QString ssh = QDir::homePath() + QStringLiteral("/.ssh");
            QDir().mkpath(ssh);
            const QString key = SshTestServer::generateKey(ssh + QStringLiteral("/id_ed25519"));
            if (key.isEmpty() || !SshTestServer::authorizeKey(account, accountHome, key)) {
                report(QStringLiteral("the key could not be set up"));
                return 1;
            }
        }
        settings.hostname = QStringLiteral("127.0.0.1");
        // FTP logs in to the account's home, where the arrivals folder is.
        settings.remotePath = path == u"ftp" ? QFileInfo(arrivals).fileName() : arrivals;
        settings.publicURLBase = QStringLiteral("https://example.org/shots/");
        settings.save();
        if (!KeychainHelper::savePassword(password)) {
            report(QStringLiteral("the secret store did not take the password"));
            return 1;
        }
        report(QStringLiteral("\n%1 screenshots of 1 MB saved at once, %2, the program's longest "
                              "event-loop gap per burst (goal <= %3 ms in every burst); %4 "
                              "alternating rounds of %5 bursts")
                   .arg(screenshots)
                   .arg(path)
                   .arg(goalMs)
                   .arg(rounds)
                   .arg(bursts));
        if (const int status =
                runBursts(probe, programs, rounds, bursts, root, desktop, staging, arrivals))
            return status;
    }
    return 0;
}
