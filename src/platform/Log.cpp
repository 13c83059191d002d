#include "Log.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstdio>

namespace Log {

namespace {
std::atomic<bool> enabled{true};
} // namespace

void setEnabled(bool on) {
    enabled = on;
}

void write(const QString& line) {
    if (!enabled)
        return;
    static QMutex mutex;
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    const QMutexLocker lock(&mutex);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace Log
