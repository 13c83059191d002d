#include "ParentLink.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

ParentLink::ParentLink(QObject* parent)
    : QObject(parent)
    , m_notifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
    // Never blocks the event loop, whatever the other end does.
    const int flags = ::fcntl(STDIN_FILENO, F_GETFL);
    if (flags != -1)
        ::fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
    connect(m_notifier, &QSocketNotifier::activated, this, &ParentLink::readAvailable);
}

ParentLink::~ParentLink() = default;

void ParentLink::readAvailable() {
    char buffer[256];
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count > 0) {
            m_pending.append(buffer, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The end of the pipe (or a read that cannot go on): the tray program is gone.
        m_notifier->setEnabled(false);
        emit parentGone();
        return;
    }
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        if (line == "show")
            emit showAsked();
    }
    // Nothing but lines is expected; a flood without one is dropped.
    if (m_pending.size() > 4096)
        m_pending.clear();
}
