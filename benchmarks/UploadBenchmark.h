#pragma once

#include "UploadSettings.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// What the transfer benchmarks share: timing a path through UploadService against the same
// program run by hand, and many uploads at once while the event loop's ticks are timed.
// Figures go to standard error; standard output carries the service's log.
namespace UploadBenchmark {

// The longest pause of the event loop between start() and stop(): a precise 10 ms timer notes
// the time between two of its turns.
class LongestGap {
public:
    LongestGap();
    LongestGap(const LongestGap&) = delete;
    LongestGap& operator=(const LongestGap&) = delete;

    // Forgets the earlier figure and starts measuring.
    void start();
    void stop() { m_ticker.stop(); }
    qint64 milliseconds() const { return m_longest; }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

void report(const QString& line);
// A file of `bytes` bytes in `folder`; returns its path.
QString makeFile(const QString& folder, const QString& name, qint64 bytes);

// The heading of the table that compare() fills.
void reportHeading(const QString& title, int rounds);
// One row: `rounds` pairs of one upload through the service and one by hand, back to back,
// alternating which goes first; prints the medians and the spread of the pairs' ratios, and
// returns the median ratio.
double compare(const QString& label, int rounds, const std::function<bool()>& throughService,
               const std::function<bool()>& byHand);

// One upload of `path` under its own name through a new UploadService.
bool uploadThroughService(const UploadSettings& settings, const QString& path);
// `program` started as plainly as a shell would (posix_spawn, output to /dev/null, waitpid);
// true when it exited 0.
bool runByHand(const QString& program, const QStringList& arguments);

// 20 uploads of 1 MB at once through one service; reports how many arrived in `arrivals` and
// the longest gap between the ticks of a 10 ms timer while they ran.
void concurrentUploads(const QString& label, const UploadSettings& settings, const QString& folder,
                       const QString& arrivals);

} // namespace UploadBenchmark
