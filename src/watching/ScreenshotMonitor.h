#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QFileSystemWatcher;

// Watches the user's Desktop for new screenshots and hands each one, once, to a callback.
//
// At construction the monitor lists the folder and remembers the screenshots already there;
// those are never handed over. After start() every batch of file events in the folder (the
// events of one coalescing interval) leads to one rescan: the folder is listed again, and each
// screenshot name not seen before is logged, remembered and handed to the callback
// handOverDelay later. Everything runs on the thread the monitor lives on (the main thread).
//
// The pending hand-overs do not keep the monitor alive: one that comes due after the monitor
// was destroyed still writes its log line but does not call back. stop() ends the watching for
// good; hand-overs already scheduled still come.
class ScreenshotMonitor : public QObject {
    Q_OBJECT

public:
    // Receives the file URL of a new screenshot, on the main thread.
    using Callback = std::function<void(const QUrl& fileUrl)>;

    // File events within this span after the first one are answered by a single rescan.
    static constexpr std::chrono::milliseconds coalescingInterval{1000};
    // How long after its detection a new screenshot is handed to the callback.
    static constexpr std::chrono::milliseconds handOverDelay{500};

    // Watches ~/Desktop when something exists there, otherwise the desktop folder the
    // desktop environment names for the user, and logs which.
    explicit ScreenshotMonitor(Callback callback, QObject* parent = nullptr);
    // Watches the given folder (no folder choice, no line about it).
    ScreenshotMonitor(const QString& folder, Callback callback, QObject* parent = nullptr);
    ~ScreenshotMonitor() override;

    ScreenshotMonitor(const ScreenshotMonitor&) = delete;
    ScreenshotMonitor& operator=(const ScreenshotMonitor&) = delete;

    // Starts watching the folder. Logs where, how many screenshots are known, and whether the
    // watch could be set up; a folder that cannot be watched leaves the monitor quiet. Does
    // nothing while already watching or after stop().
    void start();
    // Ends the watching for good: no further rescans, including one already gathering events.
    // Does nothing when not watching. Destruction does the same.
    void stop();

    // Lists the folder once and hands over the screenshots it has not seen yet; what every
    // batch of file events runs. Emits rescanned() at its end.
    void rescan();

    QString folder() const { return m_folder; }
    bool isWatching() const { return m_watcher != nullptr; }
    // True while file events have arrived and their rescan is still to come.
    bool isGathering() const { return m_coalescing.isActive(); }
    // How many rescans have run, for those who need to know that events were coalesced.
    int rescanCount() const { return m_rescanCount; }

signals:
    void rescanned();

private:
    static QString chooseFolder();
    void loadExistingScreenshots();
    void fileEventsArrived();

    const QString m_folder;
    const Callback m_callback;
    // Names (not paths) of every screenshot seen in m_folder; a name never leaves it.
    QSet<QString> m_knownFiles;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QTimer m_coalescing;
    bool m_stopped = false;
    int m_rescanCount = 0;
};
