// The screenshot monitor against real folders in the test's home and real inotify events.
#include "ImageCompleteness.h"
#include "ScreenshotMonitor.h"
#include "StdoutCapture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int timeoutMs = 15000;

void writeFile(const QString& path, const QByteArray& contents = QByteArrayLiteral("data")) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(contents), contents.size());
}

QStringList loggedStartingWith(const QString& start) {
    return StdoutCapture::instance().linesStartingWith(start);
}

QStringList detected() {
    return loggedStartingWith(QStringLiteral("✅ New screenshot detected: "));
}
QStringList handedOver() {
    return loggedStartingWith(QStringLiteral("📤 Triggering upload callback for: "));
}

QStringList withPrefix(const QString& prefix, const QStringList& names) {
    QStringList result;
    for (const QString& name : names)
        result.append(prefix + name);
    return result;
}
QStringList detectedLines(const QStringList& names) {
    return withPrefix(QStringLiteral("✅ New screenshot detected: "), names);
}
QStringList handOverLines(const QStringList& names) {
    return withPrefix(QStringLiteral("📤 Triggering upload callback for: "), names);
}

// A real image file of some size: noise does not compress, so a PNG of it is about 100 KB.
QByteArray encodedImage(const char* format) {
    QImage image(180, 180, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// What a monitor handed to its callback, and what each file held at that moment.
struct Received {
    QList<QUrl> urls;
    QList<QByteArray> contents;
    // Set to tell how many rescans had run by each hand-over.
    const ScreenshotMonitor* monitor = nullptr;
    QList<int> rescansBefore;
    ScreenshotMonitor::Callback callback() {
        return [this](const QUrl& url) {
            urls.append(url);
            if (monitor)
                rescansBefore.append(monitor->rescanCount());
            QFile file(url.toLocalFile());
            contents.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        };
    }
    QStringList names() const {
        QStringList result;
        for (const QUrl& url : urls)
            result.append(url.fileName());
        return result;
    }
};

// Makes an entry that is not a regular file at `path`: a symbolic link to `target`, a FIFO, a
// listening socket (open while `socket` lives) or a folder.
bool makeEntry(const QString& kind, const QString& path, const QString& target, int* socket) {
    const QByteArray encoded = QFile::encodeName(path);
    if (kind == u"link")
        return ::symlink(QFile::encodeName(target).constData(), encoded.constData()) == 0;
    if (kind == u"fifo")
        return ::mkfifo(encoded.constData(), 0600) == 0;
    if (kind == u"folder")
        return QDir().mkdir(path);
    // Bound by its name within its folder: a socket's whole path may be too long for it.
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    *socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const QString before = QDir::currentPath();
    if (*socket < 0 || !QDir::setCurrent(info.absolutePath()))
        return false;
    const bool bound =
        ::bind(*socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    QDir::setCurrent(before);
    return bound;
}

} // namespace

class TestScreenshotMonitor : public QObject {
    Q_OBJECT

    QString m_folder; // a fresh folder for each test

private slots:
    void init() {
        const QString name = QString::fromLatin1(QTest::currentTestFunction());
        m_folder = QDir::homePath() + QStringLiteral("/folders/") + name;
        QVERIFY(QDir(m_folder).removeRecursively()); // left by the row before
        QVERIFY(QDir().mkpath(m_folder));
        QDir(QDir::homePath() + QStringLiteral("/Desktop")).removeRecursively();
        QFile::remove(QDir::homePath() + QStringLiteral("/.config/user-dirs.dirs"));
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
        StdoutCapture::instance().clear();
    }

    void usesRealDesktop() {
        const QString desktop = QDir::homePath() + QStringLiteral("/Desktop");
        QVERIFY(QDir().mkpath(desktop));
        writeFile(desktop + QStringLiteral("/Screenshot 2025-12-01 at 21.31.56.png"));
        writeFile(desktop + QStringLiteral("/holiday.jpg"));
        writeFile(desktop + QStringLiteral("/notes.txt"));

        Received received;
        ScreenshotMonitor monitor(received.callback());
        QCOMPARE(monitor.folder(), desktop);
        monitor.start();
        QVERIFY(monitor.isWatching());
        QCOMPARE(loggedStartingWith(QStringLiteral("📸")),
                 (QStringList{QStringLiteral("📸 Using real Desktop: ") + desktop,
                              QStringLiteral("📸 Starting screenshot monitoring on: ") + desktop,
                              QStringLiteral("📸 Known files at start: 1"),
                              QStringLiteral("📸 FSEvents stream started: true")}));
        QCOMPARE(loggedStartingWith(QStringLiteral("⚠️")).size(), 1);
    }

    // No ~/Desktop: the desktop folder named in the XDG user directories is watched.
    void usesPlatformDesktop() {
        const QString named = QDir::homePath() + QStringLiteral("/Schreibtisch");
        QVERIFY(QDir().mkpath(named));
        writeFile(named + QStringLiteral("/Bildschirmfoto 2025-12-01 um 21.31.56.png"));
        const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!configHome.isEmpty());
        writeFile(configHome + QStringLiteral("/user-dirs.dirs"),
                  "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");

        Received received;
        ScreenshotMonitor monitor(received.callback());
        QCOMPARE(monitor.folder(), named);
        monitor.start();
        QCOMPARE(loggedStartingWith(QStringLiteral("📸")),
                 (QStringList{QStringLiteral("📸 Using sandboxed Desktop: ") + named,
                              QStringLiteral("📸 Starting screenshot monitoring on: ") + named,
                              QStringLiteral("📸 Known files at start: 1"),
                              QStringLiteral("📸 FSEvents stream started: true")}));
    }

    // A new screenshot is handed over once, with the URL of the listed file; the ones that
    // were there at construction never are, and no later change hands either over again.
    void handsOverEachNewScreenshotOnce() {
        const QString old = QStringLiteral("Screenshot 2025-01-01 at 09.00.00.png");
        const QString fresh = QStringLiteral("Screenshot 2025-12-01 at 21.31.56.png");
        const QString sentinel = QStringLiteral("Screenshot sentinel.png");
        writeFile(m_folder + u'/' + old);

        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        writeFile(m_folder + u'/' + fresh);
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);
        QCOMPARE(received.urls.first(), QUrl::fromLocalFile(m_folder + u'/' + fresh));
        QCOMPARE(detected(), detectedLines({fresh}));
        QCOMPARE(handedOver(), handOverLines({fresh}));
        const QStringList lines = StdoutCapture::instance().lines();
        QVERIFY(lines.indexOf(detectedLines({fresh}).first()) <
                lines.indexOf(handOverLines({fresh}).first()));

        // Deleted, seen missing by a rescan, and saved again under the same name.
        int rescans = monitor.rescanCount();
        QVERIFY(QFile::remove(m_folder + u'/' + fresh));
        QTRY_VERIFY_WITH_TIMEOUT(monitor.rescanCount() > rescans, timeoutMs);
        rescans = monitor.rescanCount();
        writeFile(m_folder + u'/' + fresh, "again");
        QTRY_VERIFY_WITH_TIMEOUT(monitor.rescanCount() > rescans, timeoutMs);

        // The old one rewritten in place and replaced whole; then one that must come through.
        writeFile(m_folder + u'/' + old, "rewritten");
        QSaveFile replaced(m_folder + u'/' + old);
        QVERIFY(replaced.open(QIODevice::WriteOnly));
        replaced.write("replaced");
        QVERIFY(replaced.commit());
        writeFile(m_folder + u'/' + sentinel);
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 2, timeoutMs);
        QCOMPARE(received.names(), (QStringList{fresh, sentinel}));
        QCOMPARE(handedOver(), handOverLines({fresh, sentinel}));
    }

    // Screenshots found by one rescan (their writers keep them open, so no close tells) are
    // each handed over, in the order they were detected.
    void oneRescanFindsSeveral() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        const QStringList names{QStringLiteral("Screenshot a.png"),
                                QStringLiteral("Снимок экрана b.jpg"),
                                QStringLiteral("スクリーンショット c.heic")};
        std::vector<std::unique_ptr<QFile>> open;
        for (const QString& name : names) {
            open.push_back(std::make_unique<QFile>(m_folder + u'/' + name));
            QVERIFY(open.back()->open(QIODevice::WriteOnly));
            open.back()->write("data");
            QVERIFY(open.back()->flush());
        }
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), names.size(), timeoutMs);
        QCOMPARE(monitor.rescanCount(), 1);
        const QStringList order = received.names();
        QCOMPARE(QSet<QString>(order.begin(), order.end()),
                 QSet<QString>(names.begin(), names.end()));
        QCOMPARE(detected(), detectedLines(order));
        QCOMPARE(handedOver(), handOverLines(order));
    }

    // Events spread over part of an interval, from a burst of files and files written in many
    // pieces, cost one rescan, and it comes one interval after the first event, not the last.
    void burstOfEventsIsOneRescan() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        QSignalSpy rescans(&monitor, &ScreenshotMonitor::rescanned);
        QElapsedTimer burst;
        qint64 rescanAt = -1;
        connect(&monitor, &ScreenshotMonitor::rescanned, this, [&] {
            if (rescanAt < 0)
                rescanAt = burst.elapsed();
        });
        monitor.start();
        const int screenshots = 8;
        burst.start();
        for (int i = 0; i < screenshots; ++i) {
            QFile file(m_folder + QStringLiteral("/Screenshot %1.png").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int chunk = 0; chunk < 20; ++chunk) {
                file.write(QByteArray(512, 'x'));
                QVERIFY(file.flush());
            }
            writeFile(m_folder + QStringLiteral("/notes %1.txt").arg(i));
            // Let the watcher deliver these events on their own before the next ones come.
            QTest::qWait(60);
        }
        const qint64 burstLength = burst.elapsed();
        if (std::chrono::milliseconds(burstLength) >=
            ScreenshotMonitor::coalescingInterval * 8 / 10)
            QSKIP("the machine was too slow to make the burst inside one interval");
        QVERIFY(monitor.isGathering() || rescans.size() == 1);
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), screenshots, timeoutMs);
        // Each closed file was handed over at once; the batch's one rescan follows, and no
        // second one comes after it.
        QTRY_VERIFY_WITH_TIMEOUT(!rescans.isEmpty(), timeoutMs);
        QTest::qWait(int((ScreenshotMonitor::coalescingInterval * 3 / 2).count()));
        QCOMPARE(rescans.size(), 1);
        QCOMPARE(monitor.rescanCount(), 1);
        QCOMPARE(loggedStartingWith(QStringLiteral("📸 FSEvents triggered")).size(), 1);
        // A timer started again by every event would rescan only an interval after the last
        // one, at least burstLength later than this.
        QVERIFY2(rescanAt < ScreenshotMonitor::coalescingInterval.count() + burstLength / 2,
                 qPrintable(QStringLiteral("rescan %1 ms after the first of %2 ms of events")
                                .arg(rescanAt)
                                .arg(burstLength)));
    }

    // Events that keep coming, closer together than the interval, are still answered by a
    // rescan each interval while they come.
    void steadyTrickleCannotPostponeTheRescan() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        QElapsedTimer trickle;
        trickle.start();
        for (int i = 0; trickle.elapsed() < 3000; ++i) {
            writeFile(m_folder + QStringLiteral("/notes %1.txt").arg(i));
            QTest::qWait(150);
        }
        QVERIFY2(monitor.rescanCount() >= 2,
                 qPrintable(QStringLiteral("%1 rescans in 3 s").arg(monitor.rescanCount())));
    }

    // A rescan for an unrelated file says so, counts every entry, and hands nothing over; an
    // image that is not a screenshot is mentioned once, however many rescans see it.
    void unrelatedChangeHandsNothingOver() {
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/sub")));
        writeFile(m_folder + QStringLiteral("/.hidden"));
        writeFile(m_folder + QStringLiteral("/holiday.jpg"));
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        const auto warning = [](const QString& name) {
            return QStringLiteral("⚠️ File '") + name +
                   QStringLiteral("' has image extension but doesn't match screenshot pattern");
        };
        QCOMPARE(loggedStartingWith(QStringLiteral("⚠️")),
                 QStringList{warning(QStringLiteral("holiday.jpg"))});
        monitor.start();
        StdoutCapture::instance().clear();

        const QStringList added{QStringLiteral("notes.txt"), QStringLiteral("walk.jpg"),
                                QStringLiteral("more notes.txt")};
        for (int i = 0; i < added.size(); ++i) {
            writeFile(m_folder + u'/' + added[i]);
            QTRY_COMPARE_WITH_TIMEOUT(monitor.rescanCount(), i + 1, timeoutMs);
        }
        const QString trigger =
            QStringLiteral("📸 FSEvents triggered - checking for new screenshots...");
        // The image is judged when its writer closes it, before its batch's rescan.
        const QStringList expected{trigger,
                                   QStringLiteral("📸 Found 4 files in directory"),
                                   warning(QStringLiteral("walk.jpg")),
                                   trigger,
                                   QStringLiteral("📸 Found 5 files in directory"),
                                   trigger,
                                   QStringLiteral("📸 Found 6 files in directory")};
        QStringList logged = StdoutCapture::instance().lines();
        logged.removeIf([](const QString& line) {
            return !line.startsWith(QStringLiteral("📸")) &&
                   !line.startsWith(QStringLiteral("⚠️")) &&
                   !line.startsWith(QStringLiteral("✅"));
        });
        QCOMPARE(logged, expected);
        QVERIFY(received.urls.isEmpty());
    }

    // A file saved under a dot name and then renamed is handed over once, by its final name.
    void dotNameRenamedIsHandedOverOnce() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        const QString hidden = QStringLiteral(".Screenshot 2025-12-01 at 21.31.56.png");
        const QString final = QStringLiteral("Screenshot 2025-12-01 at 21.31.56.png");
        writeFile(m_folder + u'/' + hidden);
        QTRY_COMPARE_WITH_TIMEOUT(monitor.rescanCount(), 1, timeoutMs);
        QCOMPARE(loggedStartingWith(QStringLiteral("⚠️")),
                 QStringList{
                     QStringLiteral("⚠️ File '") + hidden +
                     QStringLiteral("' has image extension but doesn't match screenshot pattern")});
        QVERIFY(QFile::rename(m_folder + u'/' + hidden, m_folder + u'/' + final));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);
        QCOMPARE(received.urls.first(), QUrl::fromLocalFile(m_folder + u'/' + final));

        // A sentinel proves the later rescans did not hand the renamed file over again.
        writeFile(m_folder + QStringLiteral("/Screenshot sentinel.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 2, timeoutMs);
        QCOMPARE(received.names(), (QStringList{final, QStringLiteral("Screenshot sentinel.png")}));
        QCOMPARE(detected(), detectedLines(received.names()));
    }

    // Destroyed between detection and hand-over: the line is still written, nobody is called.
    // Its writer keeps the file open, so it waits for the looks at its size.
    void destroyedMonitorDoesNotCallBack() {
        Received received;
        auto monitor = std::make_unique<ScreenshotMonitor>(m_folder, received.callback());
        QSignalSpy rescans(monitor.get(), &ScreenshotMonitor::rescanned);
        monitor->start();
        const QString name = QStringLiteral("Screenshot gone.png");
        QFile held(m_folder + u'/' + name);
        QVERIFY(held.open(QIODevice::WriteOnly));
        held.write("data");
        QVERIFY(held.flush());
        QVERIFY(rescans.wait(timeoutMs));
        QCOMPARE(detected(), detectedLines({name}));
        monitor.reset();
        QTRY_COMPARE_WITH_TIMEOUT(handedOver(), handOverLines({name}), timeoutMs);
        QVERIFY(received.urls.isEmpty());
    }

    // A callback that destroys the monitor: the call completes, the hand-over still pending
    // writes its line and calls nobody.
    void callbackDestroysTheMonitor() {
        std::unique_ptr<ScreenshotMonitor> monitor;
        QStringList called;
        // Tells whether the callback function itself was destroyed while it ran.
        bool running = false;
        bool destroyedWhileRunning = false;
        std::shared_ptr<void> sentinel(nullptr, [&](void*) {
            if (running)
                destroyedWhileRunning = true;
        });
        monitor = std::make_unique<ScreenshotMonitor>(m_folder, [&, sentinel](const QUrl& url) {
            running = true;
            called.append(url.fileName());
            monitor.reset();
            called.append(QStringLiteral("after"));
            running = false;
        });
        sentinel.reset(); // the callback holds the only reference now
        monitor->start();
        writeFile(m_folder + QStringLiteral("/Screenshot a.png"));
        writeFile(m_folder + QStringLiteral("/Screenshot b.png"));
        QTRY_COMPARE_WITH_TIMEOUT(handedOver().size(), 2, timeoutMs);
        QVERIFY(!monitor);
        QCOMPARE(called.size(), 2);
        QCOMPARE(called.last(), QStringLiteral("after"));
        QVERIFY(!destroyedWhileRunning);
    }

    // Stopped but still there: a pending hand-over calls back; nothing after stop() does, not
    // even a batch of events that was still being gathered; start() does not revive it.
    void stoppedMonitorFinishesHandOvers() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        QSignalSpy rescans(&monitor, &ScreenshotMonitor::rescanned);
        monitor.start();
        const QString first = QStringLiteral("Screenshot 1.png");
        writeFile(m_folder + u'/' + first);
        QVERIFY(rescans.wait(timeoutMs));
        monitor.stop();
        QVERIFY(!monitor.isWatching());
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);
        QCOMPARE(received.names(), QStringList{first});

        Received gatheringReceived;
        ScreenshotMonitor gathering(m_folder, gatheringReceived.callback());
        gathering.start();
        Received witnessReceived; // sees what the stopped monitors would have seen
        ScreenshotMonitor witness(m_folder, witnessReceived.callback());
        witness.start();
        monitor.start();
        StdoutCapture::instance().clear();

        // Held open by its writer: only a rescan can find it.
        QFile held(m_folder + QStringLiteral("/Screenshot 2.png"));
        QVERIFY(held.open(QIODevice::WriteOnly));
        held.write("data");
        QVERIFY(held.flush());
        QTRY_VERIFY_WITH_TIMEOUT(gathering.isGathering(), timeoutMs);
        gathering.stop(); // its batch has begun; its rescan must not come
        QVERIFY(!gathering.isGathering());
        QTRY_COMPARE_WITH_TIMEOUT(witnessReceived.urls.size(), 1, timeoutMs);
        QCOMPARE(received.urls.size(), 1);
        QCOMPARE(monitor.rescanCount(), 1);
        QVERIFY(gatheringReceived.urls.isEmpty());
        QCOMPARE(gathering.rescanCount(), 0);
        QCOMPARE(loggedStartingWith(QStringLiteral("📸 Starting")), QStringList{});
        QCOMPARE(detected().size(), 1);
    }

    // A folder that does not exist yet (nor its parent) is waited for and taken up when it is
    // made: what is saved into it at once and what comes later are both handed over.
    void folderThatAppearsLater() {
        const QString parent = m_folder + QStringLiteral("/Pictures");
        const QString later = parent + QStringLiteral("/Screenshots");
        Received received;
        ScreenshotMonitor monitor(later, received.callback());
        QCOMPARE(StdoutCapture::instance().lines(), QStringList{});
        monitor.start();
        QVERIFY(monitor.isWatching());
        QCOMPARE(loggedStartingWith(QStringLiteral("📸")),
                 (QStringList{QStringLiteral("📸 Starting screenshot monitoring on: ") + later,
                              QStringLiteral("📸 Known files at start: 0"),
                              QStringLiteral("📸 Waiting for the folder to be created: ") + later,
                              QStringLiteral("📸 FSEvents stream started: true")}));

        QVERIFY(QDir().mkdir(parent));
        QTest::qWait(100); // the watch moves down to the parent
        QVERIFY(QDir().mkdir(later));
        writeFile(later + QStringLiteral("/Screenshot first.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.names(),
                                  QStringList{QStringLiteral("Screenshot first.png")}, timeoutMs);
        writeFile(later + QStringLiteral("/Screenshot second.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 2, timeoutMs);
        QCOMPARE(received.names().last(), QStringLiteral("Screenshot second.png"));
        QTRY_COMPARE_WITH_TIMEOUT(monitor.rescanCount(), 2, timeoutMs);
    }

    // A watched folder deleted and made again is watched again: once after the removal was
    // seen, once made again at once, before the monitor could look.
    void folderDeletedAndMadeAgain() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        QVERIFY(QDir(m_folder).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(
            loggedStartingWith(QStringLiteral("❌"))
                .contains(QStringLiteral("❌ Could not read directory contents")),
            timeoutMs);
        QVERIFY(QDir().mkpath(m_folder));
        writeFile(m_folder + QStringLiteral("/Screenshot 1.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);

        QVERIFY(QDir(m_folder).removeRecursively());
        QVERIFY(QDir().mkpath(m_folder));
        writeFile(m_folder + QStringLiteral("/Screenshot 2.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 2, timeoutMs);
        writeFile(m_folder + QStringLiteral("/Screenshot 3.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 3, timeoutMs);
        QCOMPARE(received.names(), (QStringList{QStringLiteral("Screenshot 1.png"),
                                                QStringLiteral("Screenshot 2.png"),
                                                QStringLiteral("Screenshot 3.png")}));
    }

    // Several folders: an event in one rescans that one alone; in a folder marked for every
    // image any new image counts (hidden names aside), elsewhere the name rule holds.
    void severalFolders() {
        const QString tool = m_folder + QStringLiteral("/tool");
        const QString desk = m_folder + QStringLiteral("/desk");
        const QString other = m_folder + QStringLiteral("/other");
        for (const QString& path : {tool, desk, other})
            QVERIFY(QDir().mkpath(path));
        writeFile(tool + QStringLiteral("/old.png"));
        Received received;
        ScreenshotMonitor monitor({{tool, true}, {desk, false}, {other, false}, {desk, false}},
                                  received.callback());
        QCOMPARE(monitor.folders(),
                 (QList<ScreenshotMonitor::Folder>{{tool, true}, {desk, false}, {other, false}}));
        QSignalSpy rescans(&monitor, &ScreenshotMonitor::rescanned);
        monitor.start();
        QCOMPARE(loggedStartingWith(QStringLiteral("📸 Known")),
                 (QStringList{QStringLiteral("📸 Known files at start: 1"),
                              QStringLiteral("📸 Known files at start: 0"),
                              QStringLiteral("📸 Known files at start: 0")}));

        writeFile(desk + QStringLiteral("/IMG_2.jpg"));
        writeFile(desk + QStringLiteral("/Screenshot 2.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(rescans.size(), 1, timeoutMs);
        QCOMPARE(rescans.first().first().toString(), desk);
        QCOMPARE(monitor.rescanCount(desk), 1);

        writeFile(tool + QStringLiteral("/IMG_1.jpg"));
        writeFile(tool + QStringLiteral("/.IMG_1.jpg.part"));
        writeFile(tool + QStringLiteral("/.hidden.png"));
        writeFile(tool + QStringLiteral("/notes.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 2, timeoutMs);
        QCOMPARE(received.urls.last(), QUrl::fromLocalFile(tool + QStringLiteral("/IMG_1.jpg")));
        QTRY_COMPARE_WITH_TIMEOUT(monitor.rescanCount(tool), 1, timeoutMs);
        QCOMPARE(monitor.rescanCount(desk), 1);
        QCOMPARE(monitor.rescanCount(other), 0);
        QCOMPARE(
            loggedStartingWith(QStringLiteral("⚠️")),
            (QStringList{QStringLiteral("⚠️ File 'IMG_2.jpg' has image extension but doesn't "
                                        "match screenshot pattern"),
                         QStringLiteral("⚠️ File '.hidden.png' has image extension but "
                                        "doesn't match screenshot pattern")}));
    }

    // When the kernel's queue of events overflows, what was lost is found by listing every
    // folder again: here a flood in one folder drowns the events of a screenshot in another.
    void lostEventsAreFoundByListingAgain() {
        QFile limitFile(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
        QVERIFY(limitFile.open(QIODevice::ReadOnly));
        const int limit = limitFile.readAll().trimmed().toInt();
        if (limit <= 0 || limit > 100000)
            QSKIP("the kernel's event queue is too long to fill here");
        const QString flooded = m_folder + QStringLiteral("/flooded");
        const QString quiet = m_folder + QStringLiteral("/quiet");
        QVERIFY(QDir().mkpath(flooded));
        QVERIFY(QDir().mkpath(quiet));
        Received received;
        ScreenshotMonitor monitor({{flooded, false}, {quiet, false}}, received.callback());
        monitor.start();
        // Nothing is read while the loop does not turn: the queue fills, then the screenshot's
        // own events are lost.
        for (int i = 0; i <= limit; ++i) {
            QFile file(flooded + QStringLiteral("/n%1").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        writeFile(quiet + QStringLiteral("/Screenshot drowned.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.names(),
                                  QStringList{QStringLiteral("Screenshot drowned.png")}, timeoutMs);
        QCOMPARE(monitor.rescanCount(quiet), 1);
    }

    // A tool saving into a shared folder: its own names count there beside the screenshot
    // names, other images still do not; a second tool's names add to the first's.
    void toolsOwnNamesInSharedFolder() {
        const QString flameshot = QStringLiteral("\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}(?:_\\d+)?");
        const QString other = QStringLiteral("Capture-\\d+");
        writeFile(m_folder + QStringLiteral("/2026-12-17_09-00.png"));
        Received received;
        ScreenshotMonitor monitor({{m_folder, false, {flameshot}}, {m_folder, false, {other}}},
                                  received.callback());
        QCOMPARE(monitor.folders(),
                 (QList<ScreenshotMonitor::Folder>{{m_folder, false, {flameshot, other}}}));
        monitor.start();
        QCOMPARE(loggedStartingWith(QStringLiteral("📸 Known")),
                 QStringList{QStringLiteral("📸 Known files at start: 1")});

        for (const char* name : {"holiday.png", "2026-12-18_22-06.png", "2026-12-18_22-06_1.png",
                                 ".2026-12-18_22-07.png", "2026-12-18_22-06 copy.png",
                                 "Capture-3.jpg", "2026-12-18_22-08.txt"})
            writeFile(m_folder + u'/' + QLatin1String(name));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 3, timeoutMs);
        QStringList warned = loggedStartingWith(QStringLiteral("⚠️ File '"));
        QTRY_COMPARE_WITH_TIMEOUT(
            (warned = loggedStartingWith(QStringLiteral("⚠️ File '"))).size(), 3, timeoutMs);
        warned.sort();
        QCOMPARE(
            warned,
            (QStringList{QStringLiteral("⚠️ File '.2026-12-18_22-07.png' has image extension "
                                        "but doesn't match screenshot pattern"),
                         QStringLiteral("⚠️ File '2026-12-18_22-06 copy.png' has image "
                                        "extension but doesn't match screenshot pattern"),
                         QStringLiteral("⚠️ File 'holiday.png' has image extension but "
                                        "doesn't match screenshot pattern")}));
        QStringList names = received.names();
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("2026-12-18_22-06.png"),
                                     QStringLiteral("2026-12-18_22-06_1.png"),
                                     QStringLiteral("Capture-3.jpg")}));
    }

    // Whether a file has reached its end, by its first and last bytes.
    void imageEnds_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("complete");
        const QByteArray png = encodedImage("PNG");
        const QByteArray jpeg = encodedImage("JPEG");
        QTest::newRow("PNG") << png << true;
        QTest::newRow("PNG without its last byte") << png.chopped(1) << false;
        QTest::newRow("PNG cut before IEND") << png.chopped(12) << false;
        QTest::newRow("PNG signature alone") << png.left(8) << false;
        QTest::newRow("part of a PNG signature") << png.left(3) << false;
        QTest::newRow("JPEG") << jpeg << true;
        QTest::newRow("JPEG cut in the middle") << jpeg.left(jpeg.size() / 2) << false;
        QTest::newRow("JPEG start alone") << jpeg.left(2) << false;
        QTest::newRow("other contents") << QByteArray("GIF89a...") << true;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void imageEnds() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, complete);
        const QString path = m_folder + QStringLiteral("/image");
        writeFile(path, contents);
        QCOMPARE(ImageCompleteness::fileHasEnd(path), complete);
    }

    // However the file arrives, it is handed over once, whole.
    // A file whose writer closed it, or that was renamed into place, is taken at once, before
    // the batch's rescan; one its writer keeps open is found by the rescan and handed over
    // once its size has settled.
    void arrivesOnceAndComplete_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("written in pieces, slowly") << QStringLiteral("pieces") << false;
        QTest::newRow("held open by its writer") << QStringLiteral("held") << false;
        QTest::newRow("renamed into place") << QStringLiteral("rename") << true;
        QTest::newRow("copied in by cp") << QStringLiteral("copy") << true;
        QTest::newRow("moved in from another folder") << QStringLiteral("move") << true;
    }

    void arrivesOnceAndComplete() {
        QFETCH(QString, how);
        QFETCH(bool, atOnce);
        const QByteArray png = encodedImage("PNG");
        const QString final = m_folder + QStringLiteral("/Screenshot from 2026-12-18 20-00-00.png");
        const QString elsewhere = QDir::homePath() + QStringLiteral("/source.png");
        writeFile(elsewhere, png);
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        received.monitor = &monitor;
        monitor.start();
        QFile held(final);
        if (how == u"pieces") {
            // Pauses longer than the wait between looks, so only the end marker tells.
            QFile file(final);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const qsizetype piece = png.size() / 4 + 1;
            for (qsizetype at = 0; at < png.size(); at += piece) {
                file.write(png.mid(at, piece));
                QVERIFY(file.flush());
                QTest::qWait(int(ScreenshotMonitor::handOverDelay.count() * 3 / 2));
            }
        } else if (how == u"held") {
            QVERIFY(held.open(QIODevice::WriteOnly));
            QCOMPARE(held.write(png), png.size());
            QVERIFY(held.flush());
        } else if (how == u"rename") {
            const QString temporary = m_folder + QStringLiteral("/.goutputstream-X1Y2Z3");
            writeFile(temporary, png);
            QVERIFY(QFile::rename(temporary, final));
        } else if (how == u"move") {
            QVERIFY(QFile::rename(elsewhere, final));
        } else {
            QCOMPARE(QProcess::execute(QStringLiteral("/bin/cp"), {elsewhere, final}), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);
        QCOMPARE(received.urls.first(), QUrl::fromLocalFile(final));
        QVERIFY(received.contents.first() == png);
        // The hand-over of a closed file is due on the next turn of the loop, the rescan a
        // whole interval after the first event: the order tells which took it.
        if (atOnce)
            QCOMPARE(received.rescansBefore.first(), 0);
        else
            QVERIFY(received.rescansBefore.first() > 0);
        held.close();
        // A later screenshot shows that no second hand-over of the first was under way.
        writeFile(m_folder + QStringLiteral("/Screenshot sentinel.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 2, timeoutMs);
        QCOMPARE(handedOver().size(), 2);
        QCOMPARE(loggedStartingWith(QStringLiteral("⚠️")), QStringList{});
    }

    // A symbolic link, FIFO, socket or folder with a screenshot name is never handed over (a
    // link to a secret is not followed, a FIFO does not hold anyone up) and is mentioned once,
    // whether it was made in place or renamed in; the screenshot after it still comes.
    void onlyRegularFilesAreHandedOver_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("renamedIn");
        QTest::addColumn<QString>("described");
        QTest::newRow("link to a secret")
            << QStringLiteral("link") << false << QStringLiteral("a symbolic link");
        QTest::newRow("link renamed in")
            << QStringLiteral("link") << true << QStringLiteral("a symbolic link");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << false << QStringLiteral("a FIFO");
        QTest::newRow("FIFO renamed in")
            << QStringLiteral("fifo") << true << QStringLiteral("a FIFO");
        QTest::newRow("socket") << QStringLiteral("socket") << false << QStringLiteral("a socket");
        QTest::newRow("folder") << QStringLiteral("folder") << false << QStringLiteral("a folder");
        QTest::newRow("folder renamed in")
            << QStringLiteral("folder") << true << QStringLiteral("a folder");
    }

    void onlyRegularFilesAreHandedOver() {
        QFETCH(QString, kind);
        QFETCH(bool, renamedIn);
        QFETCH(QString, described);
        const QString secret = QDir::homePath() + QStringLiteral("/secret.png");
        writeFile(secret, encodedImage("PNG"));
        const QString name = QStringLiteral("Screenshot from 2026-12-18 15-00-00.png");
        const QString elsewhere = QDir::homePath() + QStringLiteral("/made-elsewhere");
        QFile::remove(elsewhere);
        QDir(elsewhere).removeRecursively();
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        int socket = -1;
        const QString at = m_folder + u'/' + name;
        QVERIFY(makeEntry(kind, renamedIn ? elsewhere : at, secret, &socket));
        if (renamedIn)
            QVERIFY(::rename(QFile::encodeName(elsewhere).constData(),
                             QFile::encodeName(at).constData()) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(monitor.rescanCount() > 0, timeoutMs);
        writeFile(m_folder + QStringLiteral("/Screenshot sentinel.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(monitor.rescanCount() > 1, timeoutMs);
        if (socket >= 0)
            ::close(socket);
        QCOMPARE(received.names(), QStringList{QStringLiteral("Screenshot sentinel.png")});
        QCOMPARE(loggedStartingWith(QStringLiteral("⚠️")),
                 QStringList{QStringLiteral("⚠️ File '") + name + QStringLiteral("' is ") +
                             described + QStringLiteral(", not a regular file: skipped")});
        QCOMPARE(detected(), detectedLines({QStringLiteral("Screenshot sentinel.png")}));
    }

    // A screenshot replaced by a link after it was detected is looked at again before the
    // hand-over, without following the link, and skipped.
    void replacedByALinkBeforeTheHandOver() {
        const QString secret = QDir::homePath() + QStringLiteral("/secret.png");
        writeFile(secret, encodedImage("PNG"));
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        const QString name = QStringLiteral("Screenshot swapped.png");
        const QString path = m_folder + u'/' + name;
        QFile held(path); // its writer keeps it open, so only the rescan finds it
        QVERIFY(held.open(QIODevice::WriteOnly));
        held.write(encodedImage("PNG").left(1000));
        QVERIFY(held.flush());
        QTRY_COMPARE_WITH_TIMEOUT(detected(), detectedLines({name}), timeoutMs);
        const QString link = QDir::homePath() + QStringLiteral("/swap-link");
        QFile::remove(link);
        QVERIFY(QFile::link(secret, link));
        QVERIFY(::rename(QFile::encodeName(link).constData(),
                         QFile::encodeName(path).constData()) == 0);
        const QString skipped = QStringLiteral("⚠️ File '") + name +
                                QStringLiteral("' is a symbolic link, not a regular file: skipped");
        QTRY_COMPARE_WITH_TIMEOUT(loggedStartingWith(QStringLiteral("⚠️")),
                                  QStringList{skipped}, timeoutMs);
        held.close();
        writeFile(m_folder + QStringLiteral("/Screenshot sentinel.png"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);
        QCOMPARE(received.names(), QStringList{QStringLiteral("Screenshot sentinel.png")});
        QCOMPARE(handedOver(), handOverLines({QStringLiteral("Screenshot sentinel.png")}));
    }

    // The end-marker test reads regular files only: not through a link, not from a FIFO
    // (which would wait for a writer), not a folder.
    void endMarkerReadsOnlyRegularFiles() {
        const QString png = m_folder + QStringLiteral("/whole.png");
        writeFile(png, encodedImage("PNG"));
        QVERIFY(ImageCompleteness::fileHasEnd(png));
        const QString link = m_folder + QStringLiteral("/link.png");
        QVERIFY(QFile::link(png, link));
        QVERIFY(!ImageCompleteness::fileHasEnd(link));
        const QString fifo = m_folder + QStringLiteral("/fifo.png");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!ImageCompleteness::fileHasEnd(fifo));
        QVERIFY(!ImageCompleteness::fileHasEnd(m_folder));
    }

    // A file that never gets its end is handed over after the limit, with a line saying so;
    // one removed while it is waited for is not handed over at all.
    void incompleteFiles() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.setCompletionLimit(std::chrono::milliseconds(1500));
        monitor.start();
        const QByteArray cut = encodedImage("PNG").chopped(100);
        writeFile(m_folder + QStringLiteral("/Screenshot cut.png"), cut);
        writeFile(m_folder + QStringLiteral("/Screenshot gone.png"), cut);
        QTRY_COMPARE_WITH_TIMEOUT(detected().size(), 2, timeoutMs);
        QVERIFY(QFile::remove(m_folder + QStringLiteral("/Screenshot gone.png")));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);
        QCOMPARE(received.names(), QStringList{QStringLiteral("Screenshot cut.png")});
        QVERIFY(received.contents.first() == cut);
        QCOMPARE(
            loggedStartingWith(QStringLiteral("⚠️")),
            (QStringList{QStringLiteral("⚠️ File 'Screenshot gone.png' was removed before it "
                                        "could be uploaded"),
                         QStringLiteral("⚠️ File 'Screenshot cut.png' still incomplete after "
                                        "1.5 s, uploading it as it is")}));
        QCOMPARE(handedOver(), handOverLines({QStringLiteral("Screenshot cut.png")}));
    }

    // A folder that could not be listed at construction knows nothing, so the screenshots in
    // it when it can be listed again all count as new.
    void unlistableAtConstructionKnowsNothing() {
        const QString later = m_folder + QStringLiteral("/later");
        Received received;
        ScreenshotMonitor monitor(later, received.callback());
        QVERIFY(QDir().mkpath(later));
        writeFile(later + QStringLiteral("/Screenshot early.png"));
        monitor.start();
        QCOMPARE(loggedStartingWith(QStringLiteral("📸 Known")),
                 QStringList{QStringLiteral("📸 Known files at start: 0")});
        writeFile(later + QStringLiteral("/notes.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), 1, timeoutMs);
        QCOMPARE(received.names(), QStringList{QStringLiteral("Screenshot early.png")});
    }

    // The watched folder disappears: the rescan says it cannot read it and ends there.
    void vanishedFolderIsReported() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        writeFile(m_folder + QStringLiteral("/Screenshot 1.png"));
        QVERIFY(QDir(m_folder).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(
            loggedStartingWith(QStringLiteral("❌"))
                .contains(QStringLiteral("❌ Could not read directory contents")),
            timeoutMs);
        QCOMPARE(loggedStartingWith(QStringLiteral("📸 Found")), QStringList{});
        QVERIFY(received.urls.isEmpty());
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(TestScreenshotMonitor)
#include "tst_screenshotmonitor.moc"
