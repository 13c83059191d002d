#include "PrivateTempDir.h"

#include "SystemError.h"

#include <QFile>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// "Cannot create %1: %2" and the like, with the path and why the call that failed just now
// failed (errno's text, as the system words it).
TranslatableText errnoText(const char* source, const QString& path) {
    return TranslatableText("PrivateTempDir", source)
        .arg(path)
        .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

TranslatableText cannotCreate(const QString& path) {
    return errnoText(QT_TRANSLATE_NOOP("PrivateTempDir", "Cannot create %1: %2"), path);
}

TranslatableText cannotWrite(const QString& path) {
    return errnoText(QT_TRANSLATE_NOOP("PrivateTempDir", "Cannot write %1: %2"), path);
}

std::optional<QString> privatePath(TranslatableText* error) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString dir = runtime.isEmpty() ? QStringLiteral("/tmp/pellidor-%1").arg(getuid())
                                          : runtime + QStringLiteral("/pellidor");
    const QByteArray native = QFile::encodeName(dir);

    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = cannotCreate(dir);
        return std::nullopt;
    }
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        if (error)
            *error = errnoText(QT_TRANSLATE_NOOP("PrivateTempDir", "Cannot inspect %1: %2"), dir);
        return std::nullopt;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 0077) != 0) {
        if (error)
            *error = TranslatableText("PrivateTempDir",
                                      QT_TRANSLATE_NOOP("PrivateTempDir",
                                                        "Refusing %1: not a private directory of "
                                                        "this user"))
                         .arg(dir);
        return std::nullopt;
    }
    return dir;
}

} // namespace

namespace PrivateTempDir {

std::optional<QString> path(QString* error) {
    TranslatableText problem;
    std::optional<QString> dir = privatePath(error ? &problem : nullptr);
    if (!dir && error)
        *error = problem.english();
    return dir;
}

} // namespace PrivateTempDir

TemporaryFile::TemporaryFile(const QString& name, const QByteArray& contents, unsigned mode) {
    TranslatableText error;
    const auto dir = privatePath(&error);
    if (!dir)
        throw SystemError(error);
    const QString filePath = *dir + QLatin1Char('/') + name;
    const QByteArray native = QFile::encodeName(filePath);

    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          static_cast<mode_t>(mode));
    if (fd < 0)
        throw SystemError(cannotCreate(filePath));
    m_path = filePath;

    // The umask may have taken bits from the mode; set exactly the one asked for, which never
    // adds access for others beyond what `mode` gives.
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
    const char* data = contents.constData();
    qsizetype left = contents.size();
    while (ok && left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        data += written;
        left -= written;
    }
    const std::optional<TranslatableText> failure =
        ok ? std::nullopt : std::optional(cannotWrite(filePath));
    if (::close(fd) != 0 && ok) {
        ok = false;
    }
    if (!ok) {
        ::unlink(native.constData());
        m_path.clear();
        throw SystemError(failure ? *failure : cannotWrite(filePath));
    }
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : m_path(std::exchange(other.m_path, QString())) {}

TemporaryFile::~TemporaryFile() {
    if (!m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
}

QString TemporaryFile::freshUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
