#include "StdoutCapture.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

StdoutCapture::StdoutCapture(const QString& filePath)
    : m_filePath(filePath) {
    std::fflush(stdout);
    const int file = ::open(QFile::encodeName(filePath).constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    m_savedStdout = ::dup(STDOUT_FILENO);
    if (m_savedStdout < 0 || ::dup2(file, STDOUT_FILENO) < 0) {
        if (m_savedStdout >= 0)
            ::close(m_savedStdout);
        m_savedStdout = -1;
    }
    ::close(file);
}

StdoutCapture::~StdoutCapture() {
    if (m_savedStdout < 0)
        return;
    std::fflush(stdout);
    ::dup2(m_savedStdout, STDOUT_FILENO);
    ::close(m_savedStdout);
    const QByteArray captured = text().toUtf8();
    std::fwrite(captured.constData(), 1, static_cast<size_t>(captured.size()), stdout);
    std::fflush(stdout);
}

QString StdoutCapture::text() const {
    std::fflush(stdout);
    QFile file(m_filePath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
