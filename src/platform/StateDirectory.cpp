#include "StateDirectory.h"

#include "ApplicationIdentity.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

QString errnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Closes a descriptor when it goes.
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

} // namespace

namespace StateDirectory {

QString platformPath() {
    // Qt 6.4 names no state location: the XDG rule itself.
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (stateHome.isEmpty() || !QDir::isAbsolutePath(stateHome)) {
        const QString home = QDir::homePath();
        if (home.isEmpty())
            return {};
        stateHome = home + QStringLiteral("/.local/state");
    }
    return QDir(stateHome).filePath(ApplicationIdentity::identifier);
}

std::optional<QString> privateFolder(const QString& name, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<QString> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QString base = platformPath();
    if (base.isEmpty())
        return fail(QStringLiteral("no state folder can be named"));
    if (!QDir().mkpath(base))
        return fail(QStringLiteral("cannot make %1").arg(base));
    const QString folder = QDir(base).filePath(name);
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return fail(QStringLiteral("cannot make %1: %2").arg(folder, errnoText()));
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return fail(QStringLiteral("cannot inspect %1: %2").arg(folder, errnoText()));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 0077) != 0)
        return fail(QStringLiteral("%1 is not a private folder of this user").arg(folder));
    return folder;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, QString* problem) {
    problem->clear();
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT)
            *problem = errnoText();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        *problem = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    // Opened without following a link and without waiting on a FIFO put there in between.
    const Descriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0) {
        *problem = errnoText();
        return std::nullopt;
    }
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        *problem = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    if (info.st_size > limit) {
        *problem = QStringLiteral("larger than %1 bytes").arg(limit);
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *problem = errnoText();
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
        if (bytes.size() > limit) {
            *problem = QStringLiteral("larger than %1 bytes").arg(limit);
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<QString> createFile(const QString& folder, const QString& name,
                                  const QByteArray& contents, unsigned mode,
                                  TranslatableText* error) {
    const QString path = QDir(folder).filePath(name);
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          static_cast<mode_t>(mode));
    if (fd < 0) {
        *error = TranslatableText("StateDirectory",
                                  QT_TRANSLATE_NOOP("StateDirectory", "cannot create %1: %2"))
                     .arg(path)
                     .arg(errnoText());
        return std::nullopt;
    }
    // The umask may have taken bits from the mode.
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
    const char* next = contents.constData();
    qsizetype left = contents.size();
    while (ok && left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        next += written;
        left -= written;
    }
    const auto cannotWrite = [&path] {
        return TranslatableText("StateDirectory",
                                QT_TRANSLATE_NOOP("StateDirectory", "cannot write %1: %2"))
            .arg(path)
            .arg(errnoText());
    };
    if (!ok)
        *error = cannotWrite();
    if (::close(fd) != 0 && ok) {
        ok = false;
        *error = cannotWrite();
    }
    if (!ok) {
        ::unlink(native.constData());
        return std::nullopt;
    }
    return path;
}

bool isRegularFile(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace StateDirectory
