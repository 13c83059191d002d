// Prints what a rescan of the watched folder costs for folders of 100, 1,000 and 10,000
// entries with a realistic mix of names, against a raw readdir loop over the same folder in
// the same run, and what the name recognition alone costs per name. Then, with three watched
// folders of 10,000 entries each: which folders real file events in one of them rescan, and
// what that rescan costs against readdir of that folder and of all three, in paired rounds.
//
//   watching_benchmark FOLDER   (FOLDER is made and filled; run through benchmarks/watching.sh)
#include "ScreenshotMonitor.h"
#include "ScreenshotName.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Names as a real Desktop holds them: mostly screenshots (several languages, some stored
// decomposed), other images, recordings, documents, folders and hidden files.
QString nameFor(int i) {
    const QString n = QString::number(i);
    const QString stamp = QStringLiteral(" 2025-%1-%2 at %3.%4.%5")
                              .arg(1 + i % 12, 2, 10, QChar(u'0'))
                              .arg(1 + i % 28, 2, 10, QChar(u'0'))
                              .arg(i % 24, 2, 10, QChar(u'0'))
                              .arg(i % 60, 2, 10, QChar(u'0'))
                              .arg(i / 60 % 60, 2, 10, QChar(u'0'));
    switch (i % 20) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return QStringLiteral("Screenshot") + stamp + u'-' + n + QStringLiteral(".png");
    case 6:
        return QStringLiteral("Bildschirmfoto") + stamp + u'-' + n + QStringLiteral(".png");
    case 7:
        return QStringLiteral("Снимок экрана") + stamp + u'-' + n + QStringLiteral(".png");
    case 8:
        return QStringLiteral("スクリーンショット") + stamp + u'-' + n + QStringLiteral(".png");
    case 9:
        return QStringLiteral("Capture d'e\u0301cran") + stamp + u'-' + n + QStringLiteral(".png");
    case 10:
    case 11:
        return QStringLiteral("IMG_") + n + QStringLiteral(".JPG");
    case 12:
        return QStringLiteral("holiday ") + n + QStringLiteral(".jpeg");
    case 13:
        return QStringLiteral("Screen Recording") + stamp + u'-' + n + QStringLiteral(".mov");
    case 14:
        return QStringLiteral("Invoice ") + n + QStringLiteral(".pdf");
    case 15:
        return QStringLiteral("notes ") + n + QStringLiteral(".txt");
    case 16:
        return QStringLiteral("Report Q") + n + QStringLiteral(".docx");
    case 17:
        return QStringLiteral("archive-") + n + QStringLiteral(".tar.gz");
    case 18:
        return QStringLiteral("Project ") + n; // a folder
    default:
        return QStringLiteral(".hidden-") + n;
    }
}

void fillFolder(const QString& folder, int entries) {
    QDir().mkpath(folder);
    for (int i = 0; i < entries; ++i) {
        const QString path = folder + u'/' + nameFor(i);
        if (i % 20 == 18) {
            QDir().mkpath(path);
        } else {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("x");
        }
    }
}

// The baseline: the raw listing, names neither decoded nor kept.
std::size_t rawListing(const QByteArray& folder) {
    DIR* directory = ::opendir(folder.constData());
    if (!directory)
        return 0;
    std::size_t bytes = 0;
    while (const dirent* entry = ::readdir(directory))
        bytes += std::strlen(entry->d_name);
    ::closedir(directory);
    return bytes;
}

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

template <typename Work> Clock::duration timed(Work work, int times) {
    const Clock::time_point begin = Clock::now();
    for (int i = 0; i < times; ++i)
        work();
    return Clock::now() - begin;
}

// The value at fraction q of the sorted values (0 the least, 1 the greatest).
double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::size_t(q * double(values.size() - 1) + 0.5)];
}

// Runs `work` repeatedly for at least `budget` and gives the mean time of one run in µs.
template <typename Work> double microsecondsPerRun(Work work, std::chrono::milliseconds budget) {
    work(); // warm the caches
    int runs = 0;
    const Clock::time_point begin = Clock::now();
    Clock::duration elapsed{};
    do {
        work();
        ++runs;
        elapsed = Clock::now() - begin;
    } while (elapsed < budget || runs < 5);
    return std::chrono::duration<double, std::micro>(elapsed).count() / runs;
}

// One timing of `work`: the mean of a few runs back to back, in µs.
double timeOnce(const std::function<void()>& work) {
    constexpr int runs = 5;
    const Clock::time_point begin = Clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double, std::micro>(Clock::now() - begin).count() / runs;
}

void severalFolders(FILE* report, const QString& root) {
    constexpr int entries = 10000;
    const QStringList paths{root + QStringLiteral("/watched-a"),
                            root + QStringLiteral("/watched-b"),
                            root + QStringLiteral("/watched-c")};
    for (const QString& path : paths)
        fillFolder(path, entries);
    QList<ScreenshotMonitor::Folder> folders;
    for (const QString& path : paths)
        folders.append({path, false});
    ScreenshotMonitor monitor(folders, [](const QUrl&) {});
    monitor.start();
    QSignalSpy rescans(&monitor, &ScreenshotMonitor::rescanned);

    // Real events: one new file at a time in the middle folder, each answered by its rescan.
    constexpr int events = 5;
    for (int i = 0; i < events; ++i) {
        QFile file(paths[1] + QStringLiteral("/new file %1.txt").arg(i));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
        file.close();
        rescans.wait(5000);
    }
    std::fprintf(report,
                 "\nThree watched folders of %d entries; %d file events, one at a time, in b\n",
                 entries, events);
    for (const QString& path : paths)
        std::fprintf(report, "  rescans of %s: %d\n", qPrintable(QDir(path).dirName()),
                     monitor.rescanCount(path));

    // What one such rescan costs, against readdir of that folder and of all three (what
    // rescanning every folder on each event would at least cost). Each round times the three
    // in turn, the order reversed every other round.
    constexpr int rounds = 41;
    std::vector<double> listOne, rescanOne, listAll, rescanRatio, allRatio;
    QList<QByteArray> encoded;
    for (const QString& path : paths)
        encoded.append(QFile::encodeName(path));
    volatile std::size_t sink = 0;
    const std::vector<std::function<double()>> works{
        [&] { return timeOnce([&] { sink = sink + rawListing(encoded[1]); }); },
        [&] { return timeOnce([&] { monitor.rescan(paths[1]); }); },
        [&] {
            return timeOnce([&] {
                for (const QByteArray& path : encoded)
                    sink = sink + rawListing(path);
            });
        },
    };
    for (int round = 0; round < rounds + 1; ++round) {
        double figures[3] = {};
        for (int i = 0; i < 3; ++i) {
            const int which = round % 2 == 0 ? i : 2 - i;
            figures[which] = works[which]();
        }
        if (round == 0)
            continue; // warming the caches
        listOne.push_back(figures[0]);
        rescanOne.push_back(figures[1]);
        listAll.push_back(figures[2]);
        rescanRatio.push_back(figures[1] / figures[0]);
        allRatio.push_back(figures[2] / figures[0]);
    }
    std::fprintf(report,
                 "  %d paired rounds (each figure the mean of 5 runs), p10 / median / p90\n",
                 rounds);
    const auto line = [&](const char* what, const std::vector<double>& values, const char* unit) {
        std::fprintf(report, "  %-40s %9.2f %9.2f %9.2f %s\n", what, quantile(values, 0.1),
                     quantile(values, 0.5), quantile(values, 0.9), unit);
    };
    line("readdir of b (baseline)", listOne, "µs");
    line("rescan of b, as one event in b runs it", rescanOne, "µs");
    line("readdir of a, b and c", listAll, "µs");
    line("rescan of b / readdir of b", rescanRatio, "x");
    line("readdir of a+b+c / readdir of b", allRatio, "x");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: watching_benchmark FOLDER\n");
        return 2;
    }
    const QString root = QFile::decodeName(argv[1]);

    // The rescans write their log lines (the warnings about images that are not screenshots)
    // to standard output as they would in use, here into a file as a started program's log
    // would go; the figures go to the real standard output.
    std::fflush(stdout);
    const int reportFd = ::dup(STDOUT_FILENO);
    const QByteArray logPath = QFile::encodeName(root + QStringLiteral("/pellidor.log"));
    const int logFd = ::open(logPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(logFd, STDOUT_FILENO);
    ::close(logFd);
    FILE* report = ::fdopen(reportFd, "w");

    // Paired, alternating rounds: each round times the raw listing and the rescan of the same
    // folder back to back (which goes first alternates), so the machine's drift falls on both.
    constexpr int rounds = 41;
    std::fprintf(report,
                 "Rescan of one folder (listing, name test, known-files lookup, log lines to a "
                 "file)\nagainst a raw readdir loop of the same folder; %d paired alternating "
                 "rounds\n",
                 rounds);
    std::fprintf(report, "%8s %12s %12s   %s\n", "entries", "readdir µs", "rescan µs",
                 "rescan/readdir: median [min, 10 %, 90 %, max]");
    for (const int entries : {100, 1000, 10000}) {
        const QString folder = root + QStringLiteral("/folder-") + QString::number(entries);
        fillFolder(folder, entries);
        const QByteArray rawFolder = QFile::encodeName(folder);
        ScreenshotMonitor monitor(folder, [](const QUrl&) {});
        const int times = std::max(1, 20000 / entries); // a round lasts a few milliseconds
        std::vector<double> ratios, listings, rescans;
        rawListing(rawFolder);
        monitor.rescan();
        for (int round = 0; round < rounds; ++round) {
            Clock::duration listing{}, rescan{};
            const auto list = [&] { listing = timed([&] { rawListing(rawFolder); }, times); };
            const auto scan = [&] { rescan = timed([&] { monitor.rescan(); }, times); };
            if (round % 2 == 0) {
                list();
                scan();
            } else {
                scan();
                list();
            }
            listings.push_back(microseconds(listing) / times);
            rescans.push_back(microseconds(rescan) / times);
            ratios.push_back(double(rescan.count()) / double(listing.count()));
        }
        std::fprintf(report, "%8d %12.1f %12.1f   %.2f [%.2f, %.2f, %.2f, %.2f]\n", entries,
                     quantile(listings, 0.5), quantile(rescans, 0.5), quantile(ratios, 0.5),
                     quantile(ratios, 0), quantile(ratios, 0.1), quantile(ratios, 0.9),
                     quantile(ratios, 1));
        if (entries == 10000)
            std::fprintf(report, "goal for 10,000 entries: rescan/readdir <= 2.00: %s\n",
                         quantile(ratios, 0.5) <= 2.0 ? "met" : "MISSED");
    }

    std::fprintf(report, "\nName recognition alone (no log line), per name\n");
    std::vector<QString> mix;
    for (int i = 0; i < 1000; ++i)
        mix.push_back(nameFor(i));
    const auto perName = [&](const std::vector<QString>& names) {
        volatile int screenshots = 0;
        const double us = microsecondsPerRun(
            [&] {
                for (const QString& name : names)
                    screenshots = screenshots + (ScreenshotName::classify(name) ==
                                                 ScreenshotName::Kind::screenshot);
            },
            std::chrono::milliseconds(400));
        return us * 1000.0 / double(names.size());
    };
    const auto only = [](const QString& name) { return std::vector<QString>(1000, name); };
    std::fprintf(report, "  %-52s %8.0f ns\n", "the mix above", perName(mix));
    std::fprintf(report, "  %-52s %8.0f ns\n",
                 "\"Screenshot 2025-12-01 at 21.31.56.png\" (1st+2nd)",
                 perName(only(QStringLiteral("Screenshot 2025-12-01 at 21.31.56.png"))));
    std::fprintf(report, "  %-52s %8.0f ns\n", "\"Снимок экрана 2025-12-01 в 21.31.56.png\" (16th)",
                 perName(only(QStringLiteral("Снимок экрана 2025-12-01 в 21.31.56.png"))));
    std::fprintf(report, "  %-52s %8.0f ns\n", "\"IMG_1234.JPG\" (all 43 prefixes fail)",
                 perName(only(QStringLiteral("IMG_1234.JPG"))));
    std::fprintf(report, "  %-52s %8.0f ns\n", "\"Invoice 123.pdf\" (not an image)",
                 perName(only(QStringLiteral("Invoice 123.pdf"))));
    severalFolders(report, root);
    std::fclose(report);
    return 0;
}
