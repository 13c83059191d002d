#include "Log.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace Log {

void write(const QString& line) {
    static QMutex mutex;
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    const QMutexLocker lock(&mutex);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace Log
