#include "StdoutCapture.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {

StdoutCapture* current = nullptr;

// Written by lines() and recognised by the reader: everything before it has been read.
constexpr char syncMarker[] = "\x01stdout-capture-sync\n";

void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= std::size_t(written);
    }
}

} // namespace

StdoutCapture::StdoutCapture() {
    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("pipe");
    std::fflush(stdout);
    m_realStdout = ::dup(STDOUT_FILENO);
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[1]);
    m_readEnd = ends[0];
    m_reader = std::thread([this] { readLoop(); });
    current = this;
}

StdoutCapture::~StdoutCapture() {
    current = nullptr;
    std::fflush(stdout);
    ::dup2(m_realStdout, STDOUT_FILENO); // closes the pipe's last write end: the reader ends
    m_reader.join();
    ::close(m_readEnd);
    ::close(m_realStdout);
}

StdoutCapture& StdoutCapture::instance() {
    return *current;
}

void StdoutCapture::readLoop() {
    QByteArray pending;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_readEnd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        pending.append(buffer, got);
        qsizetype newline;
        while ((newline = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(newline + 1);
            pending.remove(0, newline + 1);
            const std::lock_guard lock(m_mutex);
            if (line == syncMarker) {
                ++m_syncsSeen;
                m_synced.notify_all();
                continue;
            }
            writeAll(m_realStdout, line.constData(), std::size_t(line.size()));
            m_lines.append(QString::fromUtf8(line.chopped(1)));
        }
    }
    writeAll(m_realStdout, pending.constData(), std::size_t(pending.size()));
}

QStringList StdoutCapture::lines() {
    std::fflush(stdout);
    std::unique_lock lock(m_mutex);
    const unsigned wanted = ++m_syncsSent;
    lock.unlock(); // the reader needs the lock to drain the pipe this write may fill
    writeAll(STDOUT_FILENO, syncMarker, sizeof syncMarker - 1);
    lock.lock();
    m_synced.wait(lock, [&] { return m_syncsSeen >= wanted; });
    return m_lines;
}

QStringList StdoutCapture::linesStartingWith(const QString& start) {
    QStringList result;
    for (const QString& line : lines()) {
        if (line.startsWith(start))
            result.append(line);
    }
    return result;
}

void StdoutCapture::clear() {
    lines();
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
}
