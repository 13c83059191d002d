// From a screenshot saved on the watched Desktop to its URL on the clipboard, through the built
// program in a whole desktop session, against the same transfer run by hand (sftp with keys,
// curl for FTP), in paired rounds that alternate the order of the programs. Each round starts
// the program, chooses "Start Monitoring" from its tray menu, saves one screenshot to warm up
// and then the measured one (written under a hidden name and renamed into place, as screenshot
// tools do), and ends the program. Several programs may be given (a build before and after a
// change): they take part in the same rounds. The stages come from the program's own log
// lines as they arrive (detected, handed over, curl given its netrc entry for FTP, clipboard)
// and, where libpellidor_execprobe.so lies beside this benchmark, from that probe loaded into
// the program: the moment the transfer program (sftp, curl) was started.
//
// Run by benchmarks/screenshot_to_clipboard.sh inside tests/harness/run-test --notifications
// --tray (root). Figures go to standard error.
//
//   screenshot_to_clipboard_benchmark ROUNDS LABEL=PROGRAM [LABEL=PROGRAM...]
#include "DesktopSession.h"
#include "PellidorProcess.h"
#include "SshTestServer.h"
#include "TestSupport.h"
#include "TrayMenu.h"
#include "UploadBenchmark.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

void report(const QString& line) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double quantile(std::vector<double> values, double q) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::size_t(q * double(values.size() - 1) + 0.5)];
}

QString spread(const std::vector<double>& values) {
    return u"%1 [%2, %3]"_s.arg(quantile(values, 0.5), 7, 'f', 1)
        .arg(quantile(values, 0.1), 0, 'f', 1)
        .arg(quantile(values, 0.9), 0, 'f', 1);
}

// A screenshot of some size: noise does not compress.
QByteArray screenshotBytes() {
    QImage image(320, 240, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Saves a screenshot the way screenshot tools do; the moment it is in place, or nothing.
std::optional<Clock::time_point> save(const QString& name, const QByteArray& png) {
    const QString partial = DesktopSession::desktopFolder() + u"/.screenshot.part"_s;
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return std::nullopt;
    file.close();
    if (!QFile::rename(partial, DesktopSession::desktopFolder() + u'/' + name))
        return std::nullopt;
    return Clock::now();
}

// The next URL under `base` for `name` that lands on the clipboard, and when it did. The loop
// waits on the events themselves (a polling wait would add its own step to every figure).
std::optional<Clock::time_point> waitForUrl(const QString& base, const QString& name) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    std::optional<Clock::time_point> at;
    QEventLoop loop;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    QObject::connect(clipboard, &QClipboard::changed, &loop, [&](QClipboard::Mode mode) {
        if (mode != QClipboard::Clipboard || at)
            return;
        const Clock::time_point now = Clock::now();
        const QString text = clipboard->text();
        if (text.startsWith(base) && QUrl(text).fileName() == name) {
            at = now;
            loop.quit();
        }
    });
    loop.exec();
    return at;
}

struct Stages {
    double total = 0, detected = 0, handedOver = 0, netrc = -1, started = -1;
};

// The exec probe beside this benchmark, or nothing.
QString execProbe() {
    const QString probe = QCoreApplication::applicationDirPath() + u"/libpellidor_execprobe.so"_s;
    return QFile::exists(probe) ? probe : QString();
}

// When the program first started a transfer program at or after `from`, by the probe's file.
std::optional<Clock::time_point> transferStart(const QString& log, Clock::time_point from) {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 fromNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(from.time_since_epoch()).count();
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            continue;
        const qint64 at = line.left(space).toLongLong();
        const QByteArray path = line.mid(space + 1);
        if (at >= fromNs && (path == "/usr/bin/curl" || path == "/usr/bin/sftp"))
            return Clock::time_point(std::chrono::nanoseconds(at));
    }
    return std::nullopt;
}

// When the first line beginning with `start` at or after `from` arrived.
std::optional<Clock::time_point> lineTime(const PellidorProcess& program, qsizetype from,
                                          const QString& start) {
    for (qsizetype i = from; i < program.lines().size(); ++i)
        if (program.lines()[i].startsWith(start))
            return program.lineTimes()[i];
    return std::nullopt;
}

class Variant {
public:
    Variant(QString label, QString program)
        : m_label(std::move(label))
        , m_program(std::move(program)) {}
    const QString& label() const { return m_label; }

    // One round: start, watch, a warm-up screenshot, the measured one, quit.
    std::optional<Stages> run(const QString& base, const QByteArray& png, const QString& tag) {
        PellidorProcess program(m_program);
        const QString probe = execProbe();
        const QString execLog = TestSupport::testRoot() + u"/exec-probe.log"_s;
        QFile::remove(execLog);
        if (!probe.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"LD_PRELOAD"_s, probe);
            environment.insert(u"PELLIDOR_EXEC_PROBE_LOG"_s, execLog);
            program.process().setProcessEnvironment(environment);
        }
        if (!program.start())
            return fail(u"did not start"_s, program);
        const auto menu = TrayMenu::forProcess(program.pid());
        if (!menu || !menu->click(u"Start Monitoring"_s) ||
            !program.waitForLine(u"✅ Monitoring started successfully"_s))
            return fail(u"did not start watching"_s, program);
        const QString stem = u"Screenshot 2026-12-19 at 00.00.00 %1 %2"_s.arg(tag, m_label);
        const QString warm = stem + u" warm.png"_s;
        if (!save(warm, png) || !waitForUrl(base, warm))
            return fail(u"the warm-up screenshot did not arrive"_s, program);
        const QString name = stem + u".png"_s;
        const qsizetype from = program.lines().size();
        const std::optional<Clock::time_point> saved = save(name, png);
        const std::optional<Clock::time_point> copied =
            saved ? waitForUrl(base, name) : std::nullopt;
        QTest::qWait(50); // the lines written before the clipboard was set
        program.process().terminate();
        program.process().waitForFinished(10000);
        if (!copied)
            return fail(u"the screenshot's URL did not arrive"_s, program);
        Stages stages;
        stages.total = ms(*copied - *saved);
        const auto detected = lineTime(program, from, u"✅ New screenshot detected: "_s + name);
        const auto handed = lineTime(program, from, u"📤 Triggering upload callback for: "_s + name);
        const auto netrc = lineTime(program, from, u"🔍 Executing: "_s);
        const auto started = transferStart(execLog, *saved);
        stages.detected = detected ? ms(*detected - *saved) : -1;
        stages.handedOver = handed ? ms(*handed - *saved) : -1;
        stages.netrc = netrc ? ms(*netrc - *saved) : -1;
        stages.started = started ? ms(*started - *saved) : -1;
        return stages;
    }

private:
    std::optional<Stages> fail(const QString& why, const PellidorProcess& program) const {
        report(m_label + u": "_s + why);
        for (const QString& line : program.lines())
            report(u"    "_s + line);
        report(program.errorOutput());
        return std::nullopt;
    }

    QString m_label;
    QString m_program;
};

// The same transfer by hand: the program with its plainest arguments, as a user would run it.
bool byHand(DesktopSession& session, DesktopSession::Server server, const QString& path,
            const QString& name) {
    const UploadSettings settings = session.settingsFor(server);
    const QString work = TestSupport::testRoot() + u"/by-hand"_s;
    QDir().mkpath(work);
    if (server == DesktopSession::Server::sftp) {
        QFile batch(work + u"/batch"_s);
        if (!batch.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        batch.write(
            u"cd \"%1\"\nput \"%2\" \"%3\"\nbye\n"_s.arg(settings.remotePath, path, name).toUtf8());
        batch.close();
        return UploadBenchmark::runByHand(
            u"/usr/bin/sftp"_s,
            {u"-b"_s, batch.fileName(), u"-oPort="_s + QString::number(settings.port),
             u"-oBatchMode=yes"_s, settings.username + u"@127.0.0.1"_s});
    }
    QFile netrc(work + u"/netrc"_s);
    if (!netrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    netrc.write(
        u"machine 127.0.0.1 login %1 password %2\n"_s.arg(settings.username, session.password())
            .toUtf8());
    netrc.close();
    return UploadBenchmark::runByHand(
        u"/usr/bin/curl"_s,
        {u"-sS"_s, u"--netrc-file"_s, netrc.fileName(), u"-T"_s, path,
         u"ftp://127.0.0.1:%1/%2/%3"_s.arg(settings.port).arg(settings.remotePath, name)});
}

int run(int rounds, std::vector<Variant>& variants) {
    DesktopSession session;
    if (!session.isReady()) {
        report(u"the session could not be made: "_s + session.errorText());
        return 1;
    }
    const QString ssh = QDir::homePath() + u"/.ssh"_s;
    QDir().mkpath(ssh);
    const QString key = SshTestServer::generateKey(ssh + u"/id_ed25519"_s);
    if (key.isEmpty() ||
        !SshTestServer::authorizeKey(qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT"),
                                     qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME"), key)) {
        report(u"the key could not be set up"_s);
        return 1;
    }
    const QByteArray png = screenshotBytes();
    const QString local = TestSupport::testRoot() + u"/by-hand.png"_s;
    {
        QFile file(local);
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
            return 1;
    }
    report(u"Screenshot saved -> its URL on the clipboard, %1 paired rounds, a %2 KB PNG; "
           "figures in ms, median [10 %, 90 %]"_s.arg(rounds)
               .arg(png.size() / 1024));
    for (const auto& [server, title] :
         {std::pair{DesktopSession::Server::sftp, u"SFTP with keys"_s},
          std::pair{DesktopSession::Server::ftp, u"FTP"_s}}) {
        if (!session.prepare(session.settingsFor(server))) {
            report(u"the settings could not be stored"_s);
            return 1;
        }
        const QString base = session.publicBase(server);
        std::vector<double> hand;
        std::map<QString, std::vector<Stages>> seen;
        std::map<QString, std::vector<double>> over;
        for (int round = 0; round <= rounds; ++round) { // round 0 warms up
            std::vector<int> order;
            for (int i = 0; i <= int(variants.size()); ++i)
                order.push_back(i);
            if (round % 2)
                std::reverse(order.begin(), order.end());
            std::map<QString, Stages> thisRound;
            double byHandMs = 0;
            for (const int which : order) {
                if (which == int(variants.size())) {
                    const Clock::time_point begin = Clock::now();
                    if (!byHand(session, server, local, u"by-hand-%1.png"_s.arg(round)))
                        return 1;
                    byHandMs = ms(Clock::now() - begin);
                    continue;
                }
                const std::optional<Stages> stages =
                    variants[which].run(base, png, u"%1 %2"_s.arg(title).arg(round));
                if (!stages)
                    return 1;
                thisRound[variants[which].label()] = *stages;
            }
            if (round == 0)
                continue;
            hand.push_back(byHandMs);
            for (const auto& [label, stages] : thisRound) {
                seen[label].push_back(stages);
                over[label].push_back(stages.total - byHandMs);
            }
        }
        report(u"\n"_s + title);
        report(u"  %1 %2"_s.arg(u"the transfer by hand"_s, -40).arg(spread(hand)));
        for (const Variant& variant : variants) {
            const std::vector<Stages>& all = seen[variant.label()];
            std::vector<double> total, detected, handed, netrc, started;
            for (const Stages& s : all) {
                total.push_back(s.total);
                detected.push_back(s.detected);
                handed.push_back(s.handedOver);
                if (s.netrc >= 0)
                    netrc.push_back(s.netrc);
                if (s.started >= 0)
                    started.push_back(s.started);
            }
            const QString l = variant.label();
            report(
                u"  %1 %2"_s.arg(l + u": saved -> URL on the clipboard"_s, -40).arg(spread(total)));
            report(
                u"  %1 %2"_s.arg(l + u":   over the transfer by hand"_s, -40).arg(spread(over[l])));
            report(u"  %1 %2"_s.arg(l + u":   saved -> detected"_s, -40).arg(spread(detected)));
            report(u"  %1 %2"_s.arg(l + u":   saved -> handed over"_s, -40).arg(spread(handed)));
            if (!started.empty())
                report(u"  %1 %2"_s.arg(l + u":   saved -> transfer program started"_s, -40)
                           .arg(spread(started)));
            if (!netrc.empty())
                report(u"  %1 %2"_s.arg(l + u":   saved -> curl given its netrc"_s, -40)
                           .arg(spread(netrc)));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: screenshot_to_clipboard_benchmark ROUNDS LABEL=PROGRAM...\n", stderr);
        return 2;
    }
    QString reason;
    if (!DesktopSession::canRun(&reason)) {
        report(u"skipped: "_s + reason);
        return 0;
    }
    std::vector<Variant> variants;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(u'=');
        if (equals <= 0)
            return 2;
        variants.emplace_back(argument.left(equals), argument.mid(equals + 1));
    }
    return run(QString::fromLocal8Bit(argv[1]).toInt(), variants);
}
