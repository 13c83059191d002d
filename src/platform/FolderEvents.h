#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

// What the kernel reports about the entries of watched folders (inotify), read on the event
// loop of the thread the object lives on. Unlike QFileSystemWatcher it names the entry and
// says what happened to it, in particular when a writer closed a file or a file was renamed
// into the folder, so a complete file can be taken at once. Each folder is watched for
// entries made, closed after writing, moved in or out and removed, and for its own removal.
class FolderEvents : public QObject {
    Q_OBJECT

public:
    enum class Change {
        created,          // an entry was made (a file may still be open for writing)
        closedAfterWrite, // a file open for writing was closed
        movedIn,          // an entry was renamed into the folder
        movedOut,         // an entry was renamed away from the folder
        removed,          // an entry was deleted
        folderGone,       // the watched folder itself was deleted or moved away
        watchEnded,       // the kernel dropped the watch (after folderGone, or an unmount)
        overflow,         // the kernel's queue overflowed: events were lost, in every folder
    };

    struct Event {
        int watch = -1; // the watch it concerns; -1 for overflow
        Change change = Change::created;
        bool isFolder = false; // the entry named is a folder
        QByteArray name;       // the entry's name as the file system holds it; empty for the folder
    };

    explicit FolderEvents(QObject* parent = nullptr);
    ~FolderEvents() override;

    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    // False when the kernel gave no inotify instance; `error` says why.
    bool isValid() const { return m_fd >= 0; }
    const QString& error() const { return m_error; }

    // Starts watching the folder at `path` and returns the watch's number, or -1 with the
    // reason in *reason. A folder reached again under another path gets the same number.
    int add(const QString& path, QString* reason = nullptr);
    // Stops a watch; its events are not reported any more.
    void remove(int watch);

signals:
    // Everything the kernel had to report when the loop looked, in the order it happened.
    void arrived(const QList<FolderEvents::Event>& events);

private:
    void read();

    int m_fd = -1;
    QString m_error;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
