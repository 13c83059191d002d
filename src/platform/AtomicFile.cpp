#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

QString errnoText(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// Closes the descriptor and removes the temporary file unless it was renamed into place.
class PendingFile {
public:
    PendingFile(QByteArray path, int fd)
        : m_path(std::move(path))
        , m_fd(fd) {}
    ~PendingFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_placed)
            ::unlink(m_path.constData());
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    int fd() const { return m_fd; }
    const QByteArray& path() const { return m_path; }
    // close(2) can report a delayed write error (NFS, some FUSE file systems): it counts.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }
    void placed() { m_placed = true; }

private:
    QByteArray m_path;
    int m_fd;
    bool m_placed = false;
};

} // namespace

namespace AtomicFile {

QString write(const QString& path, const QByteArray& data, unsigned mode) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1").arg(folder);

    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The name is cut short so that a long target name still leaves room for the UUID within
    // the 255 bytes a name may have.
    const QByteArray temporary = QFile::encodeName(
        folder + QStringLiteral("/.") + info.fileName().left(64) + QLatin1Char('.') +
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp"));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return errnoText("cannot create a temporary file");
    PendingFile pending(temporary, fd);

    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(pending.fd(), next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errnoText("cannot write") : QStringLiteral("cannot write");
        next += written;
        left -= written;
    }
    if (::fsync(pending.fd()) != 0)
        return errnoText("cannot flush");
    if (!pending.close())
        return errnoText("cannot close");
    if (::rename(pending.path().constData(), target.constData()) != 0)
        return errnoText("cannot replace the file");
    pending.placed();
    // The new name itself reaches the disk only with the folder. The file is in place either
    // way; a folder that cannot be synced leaves the old or the new file, each of them whole.
    const int folderFd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

} // namespace AtomicFile
