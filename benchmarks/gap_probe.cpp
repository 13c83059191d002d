// Loaded into the built program with LD_PRELOAD by a benchmark, never linked into it: measures
// the program's own event-loop gaps from inside, with nothing of the program changed. When the
// application object is made, a 1 ms precise timer starts on its thread; every gap between two
// of its turns longer than `reportedGap` is appended to the file named by
// PELLIDOR_GAP_PROBE_LOG as "END LENGTH" (CLOCK_MONOTONIC nanoseconds when it ended, its length
// in nanoseconds), one line each, written at once.
#include <QCoreApplication>
#include <QTimer>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr qint64 reportedGap = 5'000'000;

qint64 monotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void startProbe() {
    const char* path = std::getenv("PELLIDOR_GAP_PROBE_LOG");
    if (!path || !*path)
        return;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(1);
    auto* last = new qint64(monotonicNs());
    QObject::connect(timer, &QTimer::timeout, timer, [fd, last] {
        const qint64 now = monotonicNs();
        const qint64 gap = now - *last;
        *last = now;
        if (gap > reportedGap) {
            char line[64];
            const int length =
                std::snprintf(line, sizeof line, "%lld %lld\n", (long long)now, (long long)gap);
            [[maybe_unused]] const ssize_t written = ::write(fd, line, size_t(length));
        }
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
