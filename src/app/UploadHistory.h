#pragma once

#include "RemoteLocation.h"
#include "UploadSettings.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The last uploads, newest first, kept in a JSON file so that a link can be found again after
// the clipboard has moved on. The file is read once, when the history is made, and written
// whole (to a new file that then takes the old one's place) on every change. It holds only
// what the user was shown: the address, the name, the protocol, the time and where the file lies on
// the server (host, port, account, folder and name); never a credential.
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

    // How many entries are kept; older ones are dropped.
    static constexpr qsizetype maxEntries = 100;

    // The history kept in `filePath`. A file that is missing gives an empty history; one that
    // cannot be read or parsed is moved aside (to the same name with ".bad" added, or "-2.bad",
    // "-3.bad"… when an earlier one is still there) with one log line, and the history starts
    // empty. When even that fails, the file is left as it is and nothing is written over it.
    // Entries that are not uploads are left out with one log line; the others are kept.
    explicit UploadHistory(QString filePath);

    // history.json in the application's data folder.
    static QString defaultFilePath();

    const QString& filePath() const { return m_filePath; }
    // Newest first.
    const QList<Entry>& entries() const { return m_entries; }

    // The entries of a stored history, at most maxEntries of them, or nothing (with the reason
    // in *problem) when the text is no history at all. Entries that are not uploads are left
    // out; their numbers, counted from 1, go to *skipped.
    static std::optional<QList<Entry>> fromJson(const QByteArray& bytes, QString* problem,
                                                QList<qsizetype>* skipped);
    // The stored form of `entries`.
    static QByteArray toJson(const QList<Entry>& entries);

    // Puts `entry` first, drops what goes beyond maxEntries and writes the file; false (with a
    // log line) when the file could not be written. The entry is kept in memory either way.
    bool add(Entry entry);
    // The newest entry with the address `url`, of all that are kept.
    std::optional<Entry> find(const QString& url) const;
    // Forgets the entries with the address `url` and writes the file; false (with a log line)
    // when none had it or the file could not be written.
    bool remove(const QString& url);
    // Forgets every entry and writes the file.
    bool clear();

private:
    bool save() const;

    QString m_filePath;
    QList<Entry> m_entries;
    // False when a file we could not read is still in the way.
    bool m_writable = true;
};
