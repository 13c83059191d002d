#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryFile>

#include <unistd.h>

#include <cstdio>

// Catches what the program writes to standard output (the log) while it lives.
class LogCapture {
public:
    LogCapture() {
        m_file.open();
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~LogCapture() { restore(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Stops catching and returns the lines caught.
    QStringList lines() {
        restore();
        QFile file(m_file.fileName());
        file.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(file.readAll());
        if (text.endsWith(u'\n'))
            text.chop(1);
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }

private:
    void restore() {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};
