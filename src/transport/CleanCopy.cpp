#include "CleanCopy.h"

#include "ImageMetadata.h"
#include "SystemError.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace CleanCopy {

namespace {

// An image larger than this is not read whole into memory to be cleaned.
constexpr qint64 largestImage = 256 * 1024 * 1024;

QString systemText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Reads up to `wanted` bytes from the file's current position; false on a read error.
bool readInto(int fd, QByteArray& bytes, qint64 wanted) {
    char buffer[65536];
    while (wanted > 0) {
        const ssize_t got =
            ::read(fd, buffer, std::size_t(std::min<qint64>(wanted, sizeof buffer)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.append(buffer, got);
        wanted -= got;
    }
    return true;
}

Prepared refused(const QString& problem) {
    Prepared prepared;
    prepared.problem = problem;
    return prepared;
}

// Said when an image cannot be cleaned: nothing went to the server, and how to send it as it is.
QString notCleaned(const QString& reason) {
    return QCoreApplication::translate(
               "CleanCopy",
               "The location and camera data could not be removed (%1), so the file was not "
               "uploaded. To upload it as it is, turn off \u201cRemove location and camera data "
               "before upload\u201d in the General tab")
        .arg(reason);
}

// Right after the call that failed, while errno still tells why.
Prepared unreadable(const QString& path) {
    const QString reason = systemText();
    return refused(
        QCoreApplication::translate("CleanCopy", "Cannot read %1: %2").arg(path, reason));
}

QString tooLarge() {
    return QCoreApplication::translate("CleanCopy", "the file is larger than %1 MB")
        .arg(largestImage >> 20);
}

} // namespace

Prepared prepareNow(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // Not through a link, and without waiting for a writer should it be a FIFO.
    const Descriptor fd(
        ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return unreadable(path);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return refused(
            QCoreApplication::translate("CleanCopy", "%1 is not a regular file").arg(path));

    QByteArray bytes;
    if (!readInto(fd.get(), bytes, 8))
        return unreadable(path);
    const ImageMetadata::Format format = ImageMetadata::formatOf(bytes);
    if (format == ImageMetadata::Format::other)
        return {};
    if (info.st_size > largestImage)
        return refused(notCleaned(tooLarge()));
    bytes.reserve(qsizetype(info.st_size));
    // One byte beyond the limit tells a file that grew past it meanwhile.
    if (!readInto(fd.get(), bytes, largestImage + 1 - bytes.size()))
        return unreadable(path);
    if (bytes.size() > largestImage)
        return refused(notCleaned(tooLarge()));

    ImageMetadata::Cleaned cleaned = ImageMetadata::clean(bytes);
    if (!cleaned.problem.isEmpty())
        return refused(notCleaned(cleaned.problem));
    Prepared prepared;
    if (cleaned.removed.isEmpty())
        return prepared;
    prepared.removed = cleaned.removed;
    const QString name =
        QStringLiteral("clean-") + TemporaryFile::freshUuid() +
        (format == ImageMetadata::Format::jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
    try {
        prepared.copy = std::make_shared<TemporaryFile>(name, cleaned.bytes, info.st_mode & 0777);
    } catch (const SystemError& error) {
        return refused(notCleaned(error.description()));
    }
    return prepared;
}

QCoro::Task<Prepared> prepare(QString path) {
    auto promise = std::make_shared<QPromise<Prepared>>();
    QFuture<Prepared> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, path = std::move(path)] {
        promise->addResult(prepareNow(path));
        promise->finish();
    });
    co_return co_await future;
}

} // namespace CleanCopy
