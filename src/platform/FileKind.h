#pragma once

#include <QString>

// What kind of entry a path names, judged by the entry itself: a symbolic link is reported as
// one, never followed (lstat). Files from outside are taken only when they are regular files.
namespace FileKind {

enum class Kind { missing, regular, symbolicLink, folder, fifo, socket, device, unreadable };

struct Entry {
    Kind kind = Kind::missing;
    qint64 size = -1; // for a regular file
};

Entry of(const QString& path);

// "a symbolic link", "a FIFO"… as a log line names it.
QString describe(Kind kind);

} // namespace FileKind
