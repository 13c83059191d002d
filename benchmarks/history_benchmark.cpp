// Prints what the history of uploads costs at start-up and per upload, before and after it
// kept every upload in its SQLite store:
//   - start-up: the store of 100,000 uploads opened and its newest read (UploadHistory made),
//     against the rawest read there is, the store's bytes read whole and nothing looked at;
//     and the history.json of before (read and parsed as it was at every start) with its
//     100 entries and, in the same format, with 100,000, each against its own bytes read;
//   - one upload added: the call on the interface thread (what the interface waits for), and
//     the call with the wait until it is synced to the disk, against the rawest durable
//     append (the record's bytes appended to a file and fdatasync'd); and the add of before,
//     the whole file written anew (AtomicFile: data, sync, rename) on the interface thread,
//     with 100 entries and with 100,000;
//   - a search through all 100,000 (`pellidor history --search`).
// Paired alternating rounds, page cache warm; medians in ms, and the spread of each figure
// and of the pairs' ratios: median [min, 10 %, 90 %, max].
//
//   history_benchmark FOLDER   (run through benchmarks/history.sh)
#include "AtomicFile.h"
#include "UploadHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Entry = UploadHistory::Entry;

constexpr int rounds = 41;
constexpr int stored = 100000;

void report(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::size_t(q * double(values.size() - 1) + 0.5)];
}

QString spread(const std::vector<double>& values, int decimals = 3) {
    return QStringLiteral("%1 [%2, %3, %4, %5]")
        .arg(quantile(values, 0.5), 0, 'f', decimals)
        .arg(quantile(values, 0), 0, 'f', decimals)
        .arg(quantile(values, 0.1), 0, 'f', decimals)
        .arg(quantile(values, 0.9), 0, 'f', decimals)
        .arg(quantile(values, 1), 0, 'f', decimals);
}

// A measured run gives its own time in ms (what it does before or after is not counted).
using Run = std::function<double()>;

double since(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// An upload as the program records it: a screenshot's name, its address, where it went.
Entry upload(int n) {
    const QString name = QStringLiteral("Screenshot 2026-12-18 at 10.%1.%2 (%3).png")
                             .arg(n / 60 % 60, 2, 10, QChar(u'0'))
                             .arg(n % 60, 2, 10, QChar(u'0'))
                             .arg(n);
    return {QStringLiteral("https://files.example.org/shots/") +
                QString::fromLatin1(QUrl::toPercentEncoding(name)),
            name, UploadSettings::ServerType::sftp,
            QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC).addSecs(n),
            RemoteLocation{UploadSettings::ServerType::sftp, QStringLiteral("files.example.org"),
                           22, QStringLiteral("ann"), QStringLiteral("/var/www/shots"), name}};
}

QList<Entry> uploads(int count) {
    QList<Entry> entries;
    entries.reserve(count);
    for (int n = count; n >= 1; --n)
        entries.append(upload(n));
    return entries;
}

bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

double readBytes(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
        report(QStringLiteral("  could not read %1").arg(path));
    return since(timer);
}

// The start-up of before: the file read whole and parsed, every entry checked.
double startOld(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    QString problem;
    QList<qsizetype> skipped;
    if (!file.open(QIODevice::ReadOnly) ||
        !UploadHistory::fromJson(file.readAll(), &problem, &skipped))
        report(QStringLiteral("  could not read %1").arg(path));
    return since(timer);
}

double startNew(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    const UploadHistory history(path);
    const double elapsed = since(timer);
    if (history.recent().size() != UploadHistory::recentEntries)
        report(QStringLiteral("  the store gave %1 entries").arg(history.recent().size()));
    return elapsed;
}

// Two runs in alternating order: their medians and spreads, and the ratio of each round's
// pair when `ratio` names it.
void compare(const QString& label, const QString& firstName, const Run& first,
             const QString& secondName, const Run& second, const QString& ratio = {}) {
    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> ratios;
    first(); // warm the page cache
    second();
    for (int i = 0; i < rounds; ++i) {
        if (i % 2 == 0) {
            a.push_back(first());
            b.push_back(second());
        } else {
            b.push_back(second());
            a.push_back(first());
        }
        ratios.push_back(a.back() / b.back());
    }
    report(label);
    report(QStringLiteral("  %1 %2").arg(firstName, -44).arg(spread(a)));
    report(QStringLiteral("  %1 %2").arg(secondName, -44).arg(spread(b)));
    if (!ratio.isEmpty())
        report(QStringLiteral("  %1 %2")
                   .arg(QStringLiteral("ratio ") + ratio, -44)
                   .arg(spread(ratios)));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        report(QStringLiteral("usage: history_benchmark FOLDER"));
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());

    const QList<Entry> all = uploads(stored);
    const QList<Entry> hundred = all.first(100);
    const QString old100 = folder.filePath(QStringLiteral("old100/history.json"));
    const QString old100k = folder.filePath(QStringLiteral("old100k/history.json"));
    const QString store = folder.filePath(QStringLiteral("new/history.sqlite"));
    if (!write(old100, UploadHistory::toJson(hundred)) ||
        !write(old100k, UploadHistory::toJson(all)) ||
        !write(UploadHistory::legacyFilePath(store), UploadHistory::toJson(all)))
        return 1;
    {
        // Taken over as an earlier Pellidor's file is: the store then holds all of them.
        const UploadHistory history(store);
        if (history.search({}, 0).result().size() != stored) {
            report(QStringLiteral("the store does not hold %1 uploads").arg(stored));
            return 1;
        }
    }
    report(QStringLiteral("History of uploads, %1 paired alternating rounds, page cache warm; "
                          "ms: median [min, 10 %, 90 %, max]")
               .arg(rounds));
    report(QStringLiteral("Files: the store %1 MB (%2 uploads); history.json %3 MB (%2), "
                          "%4 kB (100)")
               .arg(double(QFileInfo(store).size()) / 1e6, 0, 'f', 1)
               .arg(stored)
               .arg(double(QFileInfo(old100k).size()) / 1e6, 0, 'f', 1)
               .arg(double(QFileInfo(old100).size()) / 1e3, 0, 'f', 1));

    compare(
        QStringLiteral("Start-up, %1 uploads kept:").arg(stored),
        QStringLiteral("store (UploadHistory made)"), [&] { return startNew(store); },
        QStringLiteral("raw (the store's bytes read whole)"), [&] { return readBytes(store); },
        QStringLiteral("store / raw"));
    compare(
        QStringLiteral("Start-up before, 100 uploads kept (the cap):"),
        QStringLiteral("old (history.json read and parsed)"), [&] { return startOld(old100); },
        QStringLiteral("raw (its bytes read whole)"), [&] { return readBytes(old100); },
        QStringLiteral("old / raw"));
    compare(
        QStringLiteral("Start-up in the format of before, %1 uploads:").arg(stored),
        QStringLiteral("old (history.json read and parsed)"), [&] { return startOld(old100k); },
        QStringLiteral("raw (its bytes read whole)"), [&] { return readBytes(old100k); },
        QStringLiteral("old / raw"));
    compare(
        QStringLiteral("Start-up, after against before:"),
        QStringLiteral("store (%1 uploads)").arg(stored), [&] { return startNew(store); },
        QStringLiteral("old (100 uploads)"), [&] { return startOld(old100); },
        QStringLiteral("store / old"));

    // One upload added. The record of the raw append is one upload's JSON line.
    const QString appended = folder.filePath(QStringLiteral("raw/appended"));
    QDir().mkpath(QFileInfo(appended).path());
    const QByteArray record = UploadHistory::toJson({upload(stored + 1)}).simplified().append('\n');
    const int fd = ::open(QFile::encodeName(appended).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return 1;
    int next = stored;
    {
        UploadHistory history(store);
        std::vector<double> calls;
        compare(
            QStringLiteral("One upload added, until it is synced to the disk:"),
            QStringLiteral("store (add, then the wait for the sync)"),
            [&] {
                QElapsedTimer timer;
                timer.start();
                history.add(upload(++next));
                calls.push_back(since(timer));
                if (!history.flush())
                    report(QStringLiteral("  an add failed"));
                return since(timer);
            },
            QStringLiteral("raw (one line appended, fdatasync)"),
            [&] {
                QElapsedTimer timer;
                timer.start();
                if (::write(fd, record.constData(), size_t(record.size())) !=
                        ssize_t(record.size()) ||
                    ::fdatasync(fd) != 0)
                    report(QStringLiteral("  the raw append failed"));
                return since(timer);
            },
            QStringLiteral("store / raw"));
        report(QStringLiteral("  %1 %2")
                   .arg(QStringLiteral("store: the call alone (the interface's wait)"), -44)
                   .arg(spread(calls, 4)));
    }
    ::close(fd);
    const QString rewritten = folder.filePath(QStringLiteral("old/history.json"));
    compare(
        QStringLiteral("One upload added before, the file written anew on the interface "
                       "thread:"),
        QStringLiteral("old (100 uploads: toJson, AtomicFile)"),
        [&] {
            QElapsedTimer timer;
            timer.start();
            const QString error = AtomicFile::write(rewritten, UploadHistory::toJson(hundred));
            if (!error.isEmpty())
                report(QStringLiteral("  ") + error);
            return since(timer);
        },
        QStringLiteral("old (100,000 uploads: toJson, AtomicFile)"),
        [&] {
            QElapsedTimer timer;
            timer.start();
            const QString error = AtomicFile::write(rewritten, UploadHistory::toJson(all));
            if (!error.isEmpty())
                report(QStringLiteral("  ") + error);
            return since(timer);
        });

    const UploadHistory history(store);
    compare(
        QStringLiteral("A search through every upload (pellidor history --search):"),
        QStringLiteral("store (a text no upload has)"),
        [&] {
            QElapsedTimer timer;
            timer.start();
            if (!history.search(QStringLiteral("no such text"), 0).result().isEmpty())
                report(QStringLiteral("  found something"));
            return since(timer);
        },
        QStringLiteral("store (every upload, no text)"),
        [&] {
            QElapsedTimer timer;
            timer.start();
            if (history.search({}, 0).result().size() < stored)
                report(QStringLiteral("  not every upload"));
            return since(timer);
        });
    return 0;
}
