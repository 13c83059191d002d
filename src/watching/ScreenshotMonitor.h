#pragma once

#include "FolderEvents.h"
#include "ScreenshotName.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// Watches folders for new screenshots and hands each one, once and complete, to a callback.
//
// At construction the monitor lists each folder and remembers the screenshots already there;
// those are never handed over. After start() a screenshot name that a writer closes or that is
// renamed into a folder is taken at once: when it is a regular file and complete (for a PNG or
// JPEG, its end marker there) it is handed over on the next turn of the event loop. Besides,
// every batch of file events in a folder (the events of one coalescing interval) leads to one
// rescan of that folder alone: it is listed again, and each screenshot name not seen before is
// logged and remembered; such a file (one a writer still holds open, say) is handed over once
// its size is the same at two looks handOverDelay apart and its end marker is there, or as it
// is after completionLimit, with a log line. Only regular files are handed over: a symbolic
// link, FIFO, socket, device or folder with a screenshot name is skipped with one log line,
// looked at again (never followed) just before the hand-over. Names are compared as the file
// system stores them, and each is judged once. Everything runs on the thread the monitor
// lives on.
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
    bool isWatching() const { return m_events != nullptr; }
    // True while file events have arrived in some folder and its rescan is still to come.
    bool isGathering() const;
    // How many rescans have run, in all folders or in one.
    int rescanCount() const { return m_rescanCount; }
    int rescanCount(const QString& folder) const;

signals:
    void rescanned(const QString& folder);

private:
    struct Pending;

    struct Watched {
        QString path;
        QByteArray encodedPath;
        bool everyNewImage = false;
        // Every name judged here (not paths), and whether it is a screenshot that was seen;
        // a name never leaves it. Names that do not count are kept too, so that a rescan only
        // looks each entry up.
        QHash<QByteArray, bool> judged;
        QStringList ownNames;
        QList<QRegularExpression> ownNameExpressions; // the same, compiled
        int knownScreenshots = 0;
        // Screenshots detected and not handed over yet.
        QHash<QByteArray, std::shared_ptr<Pending>> pending;
        QTimer coalescing;
        // Watched itself (it exists); otherwise its nearest existing parent is watched.
        bool present = false;
        int rescans = 0;
    };

    // A new screenshot on its way to the callback.
    struct Pending {
        Watched* folder = nullptr; // valid while the monitor exists
        QByteArray key;            // the name as the file system holds it
        QString name;
        QString path;
        qint64 size = -1; // at the last look
        QElapsedTimer since;
        bool timerArmed = false; // a timed look is scheduled
        bool done = false;       // handed over, or given up
    };

    // Which look: one after the file's writer closed it (no second size needed), or one of
    // the timed looks at a file that may still be written.
    enum class Look { afterClose, timed };

    static QString chooseFolder();
    void addFolder(const Folder& folder);
    Watched* find(const QString& path);
    const Watched* find(const QString& path) const;
    void loadExistingScreenshots(Watched& watched);
    // Takes up a tool's own names for a folder (each valid expression once).
    static void addOwnNames(Watched& watched, const QStringList& patterns);
    // Whether a name counts as a screenshot in this folder.
    static bool counts(const Watched& watched, QStringView name, ScreenshotName::Kind kind);
    void eventsArrived(const QList<FolderEvents::Event>& events);
    // A name closed after writing or renamed into a watched folder.
    void takeClosed(Watched& watched, const QByteArray& name);
    // Judges a name seen for the first time; returns the new screenshot's pending hand-over,
    // or nothing. Lines for the log are added to `lines`.
    std::shared_ptr<Pending> judge(Watched& watched, const QByteArray& name, QStringList& lines);
    // Points the file watches at each folder, or at the nearest existing parent of one that
    // does not exist; after the `initial` call, a folder that has (re)appeared is rescanned.
    // False when nothing could be watched.
    bool updateWatches(bool initial);
    void dropWatch(int watch, bool stillInKernel);
    void rescan(Watched& watched);
    void scheduleLook(const std::shared_ptr<Pending>& pending, Look look,
                      std::chrono::milliseconds delay);
    void look(const std::shared_ptr<Pending>& pending, Look look);
    void handOver(const std::shared_ptr<Pending>& pending);

    const Callback m_callback;
    std::vector<std::unique_ptr<Watched>> m_folders;
    std::unique_ptr<FolderEvents> m_events;
    // The folders the kernel watches for us, and each one's watch.
    QHash<QString, int> m_watches;
    std::chrono::milliseconds m_completionLimit = defaultCompletionLimit;
    bool m_stopped = false;
    int m_rescanCount = 0;
};
