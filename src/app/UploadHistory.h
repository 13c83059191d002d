#pragma once

#include "RemoteLocation.h"
#include "UploadSettings.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;

// Every upload, newest first, so that a link can be found again after the clipboard has moved
// on. Kept in an SQLite database (history.sqlite in the data folder) with one row per upload:
// an upload adds one row and a removal deletes rows, nothing is ever written whole. Only the
// newest few are held in memory, for the menu; the rest is asked of the store. Every access to
// the store runs on a thread of its own, one at a time in the order asked for, so the thread
// that made the history never waits for the disk after start-up, when the newest entries are
// read. It holds only what the user was shown: the address, the name, the protocol, the time
// and where the file lies on the server (host, port, account, folder and name); never a
// credential.
//
// A history.json that an earlier Pellidor kept beside the store is taken over at start-up
// (entries already in the store are not added twice) and renamed to history.json.migrated.
class UploadHistory {
public:
    struct Entry {
        // The public address exactly as it was copied to the clipboard.
        QString url;
        QString displayName;
        UploadSettings::ServerType protocol = UploadSettings::ServerType::sftp;
        // When the upload finished, in UTC.
        QDateTime time;
        // Where the file went, for removing it again; absent in entries kept before that was
        // recorded.
        std::optional<RemoteLocation> location;

        bool operator==(const Entry&) const = default;
    };

    // How many of the newest entries are held in memory.
    static constexpr qsizetype recentEntries = 10;

    // The history kept in `filePath`. A store that is missing gives an empty history, made on
    // the first upload; one that is no database (or not a regular file) is moved aside (to the
    // same name with ".bad" added, or "-2.bad", "-3.bad"… when an earlier one is still there)
    // with one log line, and the history starts empty. When even that fails, nothing is
    // written over it. Rows that are not uploads are left out with one log line each time
    // they are read; the others are kept. Waits until the newest entries are read.
    explicit UploadHistory(QString filePath);
    // Waits until every change asked for is in the store.
    ~UploadHistory();
    UploadHistory(const UploadHistory&) = delete;
    UploadHistory& operator=(const UploadHistory&) = delete;

    // history.sqlite in the application's data folder.
    static QString defaultFilePath();
    // Where an earlier Pellidor kept the history of the store at `filePath`: history.json
    // beside it.
    static QString legacyFilePath(const QString& filePath);

    const QString& filePath() const { return m_filePath; }
    // The newest entries, newest first, at most recentEntries of them: what was asked for,
    // whether or not it is in the store yet.
    const QList<Entry>& recent() const { return m_recent; }
    // Called on the thread that made the history when recent() changed by itself: refilled
    // from the store after a removal.
    void setRecentChanged(std::function<void()> changed) { m_recentChanged = std::move(changed); }

    // Puts `entry` first; it reaches the store soon after (a failure is logged).
    void add(Entry entry);
    // The newest entry with the address `url`, of all that are kept.
    QFuture<std::optional<Entry>> find(const QString& url) const;
    // Forgets the entries with the address `url` (none there is logged).
    void remove(const QString& url);
    // Forgets every entry.
    void clear();
    // The entries whose address or name holds `text` in any case (every entry when it is
    // empty), newest first, at most `limit` of them (all when it is 0).
    QFuture<QList<Entry>> search(const QString& text, qsizetype limit) const;
    // Waits until every change asked for is in the store; false when one of them could not
    // be written since the last time this was asked.
    bool flush() const;

    // The entries of a history.json, or nothing (with the reason in *problem) when the text is
    // no history at all. Entries that are not uploads are left out; their numbers, counted
    // from 1, go to *skipped.
    static std::optional<QList<Entry>> fromJson(const QByteArray& bytes, QString* problem,
                                                QList<qsizetype>* skipped);
    // `entries` in the form of a history.json.
    static QByteArray toJson(const QList<Entry>& entries);

private:
    class Store;
    class Worker;

    void refill();

    QString m_filePath;
    QList<Entry> m_recent;
    std::function<void()> m_recentChanged;
    // Counts the changes, so that a refill overtaken by one is dropped.
    quint64 m_changes = 0;
    // Where the answers of the store are taken on this thread; goes after the worker.
    std::unique_ptr<QObject> m_receiver;
    std::unique_ptr<Worker> m_worker;
};
