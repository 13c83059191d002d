#include "FolderEvents.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// What every watch asks for. The folder's own removal ends the watch; an entry that is
// unlinked while open reports nothing more.
constexpr std::uint32_t watchMask = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM |
                                    IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR |
                                    IN_EXCL_UNLINK;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The changes one kernel event stands for, in the order they happened; most stand for one.
void appendEvents(int watch, std::uint32_t mask, const QByteArray& name,
                  QList<FolderEvents::Event>& events) {
    using Change = FolderEvents::Change;
    if (mask & IN_Q_OVERFLOW) {
        events.append({-1, Change::overflow, false, {}});
        return;
    }
    const bool isFolder = (mask & IN_ISDIR) != 0;
    const auto add = [&](std::uint32_t bit, Change change) {
        if (mask & bit)
            events.append({watch, change, isFolder, name});
    };
    add(IN_CREATE, Change::created);
    add(IN_CLOSE_WRITE, Change::closedAfterWrite);
    add(IN_MOVED_TO, Change::movedIn);
    add(IN_MOVED_FROM, Change::movedOut);
    add(IN_DELETE, Change::removed);
    if (mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT))
        events.append({watch, Change::folderGone, true, {}});
    if (mask & IN_IGNORED)
        events.append({watch, Change::watchEnded, true, {}});
}

} // namespace

FolderEvents::FolderEvents(QObject* parent)
    : QObject(parent)
    , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd < 0) {
        m_error = systemError(errno);
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &FolderEvents::read);
}

FolderEvents::~FolderEvents() {
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

int FolderEvents::add(const QString& path, QString* reason) {
    if (m_fd < 0) {
        if (reason)
            *reason = m_error;
        return -1;
    }
    const int watch = ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), watchMask);
    if (watch < 0 && reason)
        *reason = systemError(errno);
    return watch;
}

void FolderEvents::remove(int watch) {
    if (m_fd >= 0 && watch >= 0)
        ::inotify_rm_watch(m_fd, watch);
}

void FolderEvents::read() {
    // Aligned as the kernel's records are; big enough for many events at a time.
    alignas(inotify_event) char buffer[64 * 1024];
    QList<Event> events;
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // EAGAIN: everything there was has been read
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
            inotify_event raw;
            std::memcpy(&raw, buffer + at, sizeof raw);
            // The name follows the fixed part, padded with NULs to the record's length.
            const char* name = buffer + at + sizeof(inotify_event);
            appendEvents(raw.wd, raw.mask,
                         raw.len > 0 ? QByteArray(name, qstrnlen(name, raw.len)) : QByteArray(),
                         events);
            at += ssize_t(sizeof(inotify_event) + raw.len);
        }
    }
    if (!events.isEmpty())
        emit arrived(events);
}
