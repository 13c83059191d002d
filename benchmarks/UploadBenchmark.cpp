#include "UploadBenchmark.h"

#include "AwaitTask.h"
#include "UploadService.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace UploadBenchmark {

LongestGap::LongestGap() {
    m_ticker.setInterval(10);
    m_ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_ticker, &QTimer::timeout, [this] {
        m_longest = std::max(m_longest, m_sinceTick.elapsed());
        m_sinceTick.restart();
    });
}

void LongestGap::start() {
    m_longest = 0;
    m_sinceTick.start();
    m_ticker.start();
}

namespace {

constexpr int labelWidth = -26;

// The value at fraction q of the sorted values (0 the least, 1 the greatest).
double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::size_t(q * double(values.size() - 1) + 0.5)];
}

double millisecondsOf(const std::function<bool()>& run) {
    QElapsedTimer clock;
    clock.start();
    if (!run())
        report(QStringLiteral("  (a run failed)"));
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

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

void reportHeading(const QString& title, int rounds) {
    report(QStringLiteral("%1, %2 paired alternating rounds; medians in ms, and the ratio of each "
                          "round's pair: median [min, 10 %, 90 %, max]")
               .arg(title)
               .arg(rounds));
    report(QStringLiteral("%1 %2 %3   %4")
               .arg(QStringLiteral("path, size"), labelWidth)
               .arg(QStringLiteral("service"), 9)
               .arg(QStringLiteral("by hand"), 9)
               .arg(QStringLiteral("service/by hand")));
}

double compare(const QString& label, int rounds, const std::function<bool()>& throughService,
               const std::function<bool()>& byHand) {
    std::vector<double> service;
    std::vector<double> hand;
    std::vector<double> ratios;
    throughService(); // warm caches and the server's first fork
    byHand();
    for (int i = 0; i < rounds; ++i) {
        // Each round times both back to back, and which goes first alternates, so a warm-up or
        // a slow patch of the machine falls on both halves of a pair.
        if (i % 2 == 0) {
            hand.push_back(millisecondsOf(byHand));
            service.push_back(millisecondsOf(throughService));
        } else {
            service.push_back(millisecondsOf(throughService));
            hand.push_back(millisecondsOf(byHand));
        }
        ratios.push_back(service.back() / hand.back());
    }
    const double ratio = quantile(ratios, 0.5);
    report(QStringLiteral("%1 %2 %3   %4 [%5, %6, %7, %8]")
               .arg(label, labelWidth)
               .arg(quantile(service, 0.5), 9, 'f', 1)
               .arg(quantile(hand, 0.5), 9, 'f', 1)
               .arg(ratio, 0, 'f', 3)
               .arg(quantile(ratios, 0), 0, 'f', 3)
               .arg(quantile(ratios, 0.1), 0, 'f', 3)
               .arg(quantile(ratios, 0.9), 0, 'f', 3)
               .arg(quantile(ratios, 1), 0, 'f', 3));
    return ratio;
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
    LongestGap longestGap;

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
    longestGap.start();
    TestSupport::await(all());
    longestGap.stop();
    const qint64 elapsed = clock.elapsed();

    int arrived = 0;
    for (const QString& name : names)
        arrived += QFileInfo(QDir(arrivals).filePath(name)).size() == size ? 1 : 0;
    report(QStringLiteral("%1 %2 of %3 arrived (%4 failed) in %5 ms; longest event-loop gap %6 ms")
               .arg(label, labelWidth)
               .arg(arrived)
               .arg(count)
               .arg(failures)
               .arg(elapsed)
               .arg(longestGap.milliseconds()));
}

} // namespace UploadBenchmark
