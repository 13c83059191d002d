#include "TinyDisk.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

TinyDisk::TinyDisk(QString folder, int kibibytes)
    : m_folder(std::move(folder)) {
    if (!TestSupport::hasPrivateNamespace() || !QDir().mkpath(m_folder))
        return;
    m_mounted =
        TestSupport::runProgram(QStringLiteral("/usr/bin/mount"),
                                {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                 QStringLiteral("-o"), QStringLiteral("size=%1k").arg(kibibytes),
                                 QStringLiteral("tmpfs"), m_folder}) == 0;
}

TinyDisk::~TinyDisk() {
    if (m_mounted)
        TestSupport::runProgram(QStringLiteral("/usr/bin/umount"),
                                {QStringLiteral("--lazy"), m_folder});
}

bool TinyDisk::fill() const {
    const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/.filler"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    bool full = false;
    for (;;) {
        const ssize_t written = ::write(fd, block.constData(), static_cast<size_t>(block.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            full = errno == ENOSPC;
            break;
        }
    }
    ::close(fd);
    return full;
}
