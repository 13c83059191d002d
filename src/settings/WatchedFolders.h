#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The folders the user added to be watched beside the Desktop and the screenshot tools' own
// folders, each with whether every new image in it counts (otherwise only screenshot names
// do). Stored as a JSON array under its own key, "watchedFolders", in the settings suite, so
// the settings record beside it stays exactly as it is and an older Pellidor still reads it:
//
//   [{"path": "/home/me/Shots", "everyNewImage": true}, ...]
struct WatchedFolders {
    struct Folder {
        QString path; // absolute
        bool everyNewImage = false;
        bool operator==(const Folder&) const = default;
    };

    QList<Folder> folders;

    bool operator==(const WatchedFolders&) const = default;

    // The stored folders; none when nothing is stored. Entries that are not an object with an
    // absolute "path" text are left out, and a value that is not a JSON array gives none;
    // either is said in the log.
    static WatchedFolders load();
    // Stores the folders; false (and a log line) when the preferences cannot be written.
    bool save() const;

    QByteArray toJson() const;
    // Also what load() reads; nothing when the bytes are not a JSON array.
    static std::optional<WatchedFolders> fromJson(const QByteArray& json, int* leftOut = nullptr);
};
