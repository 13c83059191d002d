#pragma once

#include "UploadHistory.h"

#include <QDate>
#include <QTime>

// The n-th upload of a test's history: an address and a name of its own, a time a second
// after the one before; every third one from before uploads recorded where they went.
inline UploadHistory::Entry numbered(int n) {
    using ServerType = UploadSettings::ServerType;
    std::optional<RemoteLocation> location;
    if (n % 3 != 0)
        location = RemoteLocation{ServerType::ftp,
                                  QStringLiteral("files.example.org"),
                                  21,
                                  QStringLiteral("ann"),
                                  QStringLiteral("/www/shots"),
                                  QStringLiteral("n%1.png").arg(n)};
    return {QStringLiteral("https://files.example.org/shots/n%1.png").arg(n),
            QStringLiteral("n%1.png").arg(n), ServerType::ftp,
            QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC).addMSecs(qint64(n) * 1001),
            location};
}
