#include "FileKind.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>

namespace FileKind {

Entry of(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Kind::missing : Kind::unreadable, -1};
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return {Kind::regular, qint64(status.st_size)};
    case S_IFLNK:
        return {Kind::symbolicLink, -1};
    case S_IFDIR:
        return {Kind::folder, -1};
    case S_IFIFO:
        return {Kind::fifo, -1};
    case S_IFSOCK:
        return {Kind::socket, -1};
    default:
        return {Kind::device, -1};
    }
}

QString describe(Kind kind) {
    switch (kind) {
    case Kind::missing:
        return QStringLiteral("missing");
    case Kind::regular:
        return QStringLiteral("a regular file");
    case Kind::symbolicLink:
        return QStringLiteral("a symbolic link");
    case Kind::folder:
        return QStringLiteral("a folder");
    case Kind::fifo:
        return QStringLiteral("a FIFO");
    case Kind::socket:
        return QStringLiteral("a socket");
    case Kind::device:
        return QStringLiteral("a device");
    case Kind::unreadable:
        break;
    }
    return QStringLiteral("unreadable");
}

} // namespace FileKind
