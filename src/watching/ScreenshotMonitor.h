#pragma once

#include "ScreenshotName.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QFileSystemWatcher;

// Watches folders for new screenshots and hands each one, once and complete, to a callback.
//
// At construction the monitor lists each folder and remembers the screenshots already there;
// those are never handed over. After start() every batch of file events in a folder (the
// events of one coalescing interval) leads to one rescan of that folder alone: it is listed
// again, and each screenshot name not seen before is logged and remembered. The file is handed
// to the callback once it is complete: its size the same at two looks handOverDelay apart and,
// for a PNG or JPEG, its end marker there. One still being written after completionLimit is
// handed over anyway, with a log line. Everything runs on the thread the monitor lives on.
//
// In a folder marked everyNewImage every new image counts (a screenshot tool's own folder);
// elsewhere only screenshot names do, and the names a tool saving there gives its files (its
// ownNames), and an image with another name is mentioned in the log once. A folder that does not
// exist yet is watched for from its nearest existing parent and taken up when it appears, also when
// a watched folder is deleted and made again.
//
// The pending hand-overs do not keep the monitor alive: one that comes due after the monitor
// was destroyed still writes its log line but does not call back. stop() ends the watching for
// good; hand-overs already under way still come.
class ScreenshotMonitor : public QObject {
    Q_OBJECT

public:
    // Receives the file URL of a new screenshot, on the main thread.
    using Callback = std::function<void(const QUrl& fileUrl)>;

    struct Folder {
        QString path;
        bool everyNewImage = false; // every new image counts, not only screenshot names
        // Regular expressions for the file names of the tools saving here: an image whose
        // name without its extension matches one wholly counts too.
        QStringList ownNames = {};
        bool operator==(const Folder&) const = default;
    };

    // File events within this span after the first one are answered by a single rescan.
    static constexpr std::chrono::milliseconds coalescingInterval{1000};
    // How long after its detection a new screenshot is first looked at again, and how long
    // between the looks at a file still being written.
    static constexpr std::chrono::milliseconds handOverDelay{500};
    // How long a file still being written is waited for before it is handed over as it is.
    static constexpr std::chrono::milliseconds defaultCompletionLimit{30000};

    // Watches ~/Desktop when something exists there, otherwise the desktop folder the
    // desktop environment names for the user, and logs which.
    explicit ScreenshotMonitor(Callback callback, QObject* parent = nullptr);
    // Watches the given folders (no Desktop choice); folders named twice are watched once,
    // every image counting there when either entry says so, and the names of both.
    ScreenshotMonitor(const QList<Folder>& folders, Callback callback, QObject* parent = nullptr);
    // Watches the given folder, screenshot names only.
    ScreenshotMonitor(const QString& folder, Callback callback, QObject* parent = nullptr);
    ~ScreenshotMonitor() override;

    ScreenshotMonitor(const ScreenshotMonitor&) = delete;
    ScreenshotMonitor& operator=(const ScreenshotMonitor&) = delete;

    // The Desktop (chosen as the first constructor does, and logged) followed by `others`.
    static QList<Folder> withDesktop(const QList<Folder>& others);
    // The Desktop as the first constructor chooses it, without the line about it: ~/Desktop
    // when something exists there, otherwise the desktop environment's desktop folder.
    static QString desktopFolder();

    // Starts watching. Logs each folder and how many screenshots it knows, each folder that
    // does not exist yet, and whether the watch could be set up; when nothing can be watched
    // the monitor stays quiet. Does nothing while already watching or after stop().
    void start();
    // Ends the watching for good: no further rescans, including those already gathering
    // events. Does nothing when not watching. Destruction does the same.
    void stop();

    // Lists one watched folder once and takes up the screenshots it has not seen yet; what
    // every batch of file events in it runs. Emits rescanned() at its end.
    void rescan(const QString& folder);
    // The same for every folder.
    void rescan();

    // A file still being written is handed over as it is after this long (tests shorten it).
    void setCompletionLimit(std::chrono::milliseconds limit) { m_completionLimit = limit; }

    // The first folder, and all of them.
    QString folder() const;
    QList<Folder> folders() const;
    bool isWatching() const { return m_watcher != nullptr; }
    // True while file events have arrived in some folder and its rescan is still to come.
    bool isGathering() const;
    // How many rescans have run, in all folders or in one.
    int rescanCount() const { return m_rescanCount; }
    int rescanCount(const QString& folder) const;

signals:
    void rescanned(const QString& folder);

private:
    struct Watched {
        QString path;
        bool everyNewImage = false;
        QStringList ownNames;
        QList<QRegularExpression> ownNameExpressions; // the same, compiled
        // Names (not paths) of every screenshot seen here; a name never leaves it.
        QSet<QString> knownFiles;
        // Names of images that are not screenshots and have been mentioned in the log.
        QSet<QString> mentioned;
        QTimer coalescing;
        // Watched itself (it exists); otherwise its nearest existing parent is watched.
        bool present = false;
        int rescans = 0;
    };

    // A new screenshot on its way to the callback.
    struct Pending {
        QString name;
        QString path;
        qint64 size = -1; // at the last look
        QElapsedTimer since;
    };

    static QString chooseFolder();
    void addFolder(const Folder& folder);
    Watched* find(const QString& path);
    const Watched* find(const QString& path) const;
    void loadExistingScreenshots(Watched& watched);
    // Takes up a tool's own names for a folder (each valid expression once).
    static void addOwnNames(Watched& watched, const QStringList& patterns);
    // Whether an image's name counts in a folder.
    static bool counts(const Watched& watched, const QString& name, ScreenshotName::Kind kind);
    void directoryChanged(const QString& path);
    // Points the file watches at each folder, or at the nearest existing parent of one that
    // does not exist; after the `initial` call, a folder that has (re)appeared is rescanned.
    // False when nothing could be watched.
    bool updateWatches(bool initial);
    void rescan(Watched& watched);
    void scheduleLook(Pending pending);
    void look(Pending pending);

    const Callback m_callback;
    std::vector<std::unique_ptr<Watched>> m_folders;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::chrono::milliseconds m_completionLimit = defaultCompletionLimit;
    bool m_stopped = false;
    int m_rescanCount = 0;
};
