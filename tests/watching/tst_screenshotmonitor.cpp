// The screenshot monitor against real folders in the test's home and real inotify events.
#include "ScreenshotMonitor.h"
#include "StdoutCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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

// What a monitor handed to its callback.
struct Received {
    QList<QUrl> urls;
    ScreenshotMonitor::Callback callback() {
        return [this](const QUrl& url) { urls.append(url); };
    }
    QStringList names() const {
        QStringList result;
        for (const QUrl& url : urls)
            result.append(url.fileName());
        return result;
    }
};

} // namespace

class TestScreenshotMonitor : public QObject {
    Q_OBJECT

    QString m_folder; // a fresh folder for each test

private slots:
    void init() {
        const QString name = QString::fromLatin1(QTest::currentTestFunction());
        m_folder = QDir::homePath() + QStringLiteral("/folders/") + name;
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

    // Screenshots found by one rescan are each handed over, in the order they were detected.
    void oneRescanFindsSeveral() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        const QStringList names{QStringLiteral("Screenshot a.png"),
                                QStringLiteral("Снимок экрана b.jpg"),
                                QStringLiteral("スクリーンショット c.heic")};
        for (const QString& name : names)
            writeFile(m_folder + u'/' + name);
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), names.size(), timeoutMs);
        QCOMPARE(monitor.rescanCount(), 1);
        const QStringList order = received.names();
        QCOMPARE(QSet<QString>(order.begin(), order.end()),
                 QSet<QString>(names.begin(), names.end()));
        QCOMPARE(detected(), detectedLines(order));
        QCOMPARE(handedOver(), handOverLines(order));
    }

    // Events spread over part of an interval, from a burst of files and files written in many
    // pieces, cost one rescan.
    void burstOfEventsIsOneRescan() {
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        QSignalSpy rescans(&monitor, &ScreenshotMonitor::rescanned);
        monitor.start();
        const int screenshots = 10;
        QElapsedTimer burst;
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
            QTest::qWait(20);
        }
        if (std::chrono::milliseconds(burst.elapsed()) >=
            ScreenshotMonitor::coalescingInterval * 8 / 10)
            QSKIP("the machine was too slow to make the burst inside one interval");
        QVERIFY(monitor.isGathering() || rescans.size() == 1);
        QTRY_COMPARE_WITH_TIMEOUT(received.urls.size(), screenshots, timeoutMs);
        QCOMPARE(rescans.size(), 1);
        QCOMPARE(monitor.rescanCount(), 1);
        QCOMPARE(loggedStartingWith(QStringLiteral("📸 FSEvents triggered")).size(), 1);
    }

    // A rescan for an unrelated file says so, counts every entry, warns about a non-screenshot
    // image each time, and hands nothing over.
    void unrelatedChangeHandsNothingOver() {
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/sub")));
        writeFile(m_folder + QStringLiteral("/.hidden"));
        writeFile(m_folder + QStringLiteral("/holiday.jpg"));
        Received received;
        ScreenshotMonitor monitor(m_folder, received.callback());
        monitor.start();
        StdoutCapture::instance().clear();

        writeFile(m_folder + QStringLiteral("/notes.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(monitor.rescanCount(), 1, timeoutMs);
        writeFile(m_folder + QStringLiteral("/more notes.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(monitor.rescanCount(), 2, timeoutMs);
        const QString warning = QStringLiteral(
            "⚠️ File 'holiday.jpg' has image extension but doesn't match screenshot pattern");
        const QString trigger =
            QStringLiteral("📸 FSEvents triggered - checking for new screenshots...");
        QStringList expected{trigger, QStringLiteral("📸 Found 4 files in directory"), warning,
                             trigger, QStringLiteral("📸 Found 5 files in directory"), warning};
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
    void destroyedMonitorDoesNotCallBack() {
        Received received;
        auto monitor = std::make_unique<ScreenshotMonitor>(m_folder, received.callback());
        QSignalSpy rescans(monitor.get(), &ScreenshotMonitor::rescanned);
        monitor->start();
        const QString name = QStringLiteral("Screenshot gone.png");
        writeFile(m_folder + u'/' + name);
        QVERIFY(rescans.wait(timeoutMs));
        QCOMPARE(detected(), detectedLines({name}));
        monitor.reset();
        QTRY_COMPARE_WITH_TIMEOUT(handedOver(), handOverLines({name}), timeoutMs);
        QVERIFY(received.urls.isEmpty());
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

        writeFile(m_folder + QStringLiteral("/Screenshot 2.png"));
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

    // A folder that cannot be watched: one failure line, then silence; stop() does nothing.
    void unwatchableFolderStaysQuiet() {
        const QString missing = m_folder + QStringLiteral("/missing");
        Received received;
        ScreenshotMonitor monitor(missing, received.callback());
        QCOMPARE(StdoutCapture::instance().lines(), QStringList{});
        monitor.start();
        QVERIFY(!monitor.isWatching());
        QStringList logged = StdoutCapture::instance().lines();
        logged.removeIf([](const QString& line) {
            return !line.startsWith(QStringLiteral("📸")) &&
                   !line.startsWith(QStringLiteral("❌"));
        });
        QCOMPARE(logged,
                 (QStringList{QStringLiteral("📸 Starting screenshot monitoring on: ") + missing,
                              QStringLiteral("📸 Known files at start: 0"),
                              QStringLiteral("❌ Failed to create FSEvents stream")}));
        monitor.stop();

        QVERIFY(QDir().mkpath(missing));
        Received witnessReceived;
        ScreenshotMonitor witness(missing, witnessReceived.callback());
        witness.start();
        writeFile(missing + QStringLiteral("/Screenshot 1.png"));
        QTRY_COMPARE_WITH_TIMEOUT(witnessReceived.urls.size(), 1, timeoutMs);
        QCOMPARE(monitor.rescanCount(), 0);
        QVERIFY(received.urls.isEmpty());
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
