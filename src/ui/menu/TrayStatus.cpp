#include "TrayStatus.h"

#include <QCoreApplication>

namespace TrayStatus {

bool isFailure(const QString& lastUploadStatus) {
    return lastUploadStatus.startsWith(QStringLiteral("❌")) ||
           lastUploadStatus.startsWith(QStringLiteral("Error:")) ||
           lastUploadStatus ==
               QCoreApplication::translate("AppState", "Error: Settings not configured");
}

State fromStatus(bool monitoring, const QString& lastUploadStatus) {
    if (lastUploadStatus.startsWith(QStringLiteral("📤")))
        return State::uploading;
    return monitoring ? State::watching : State::idle;
}

QIcon icon(State state) {
    switch (state) {
    case State::watching:
        return QIcon(QStringLiteral(":/icons/tray/watching.svg"));
    case State::uploading:
        return QIcon(QStringLiteral(":/icons/tray/uploading.svg"));
    case State::failed:
        return QIcon(QStringLiteral(":/icons/tray/failed.svg"));
    case State::idle:
        break;
    }
    return QIcon(QStringLiteral(":/icons/tray/idle.svg"));
}

QString themeName(State state) {
    switch (state) {
    case State::watching:
        return QStringLiteral("org.pellidor.Pellidor-watching");
    case State::uploading:
        return QStringLiteral("org.pellidor.Pellidor-uploading");
    case State::failed:
        return QStringLiteral("org.pellidor.Pellidor-failed");
    case State::idle:
        break;
    }
    return QStringLiteral("org.pellidor.Pellidor-idle");
}

QString toolTip(const QString& lastUploadStatus) {
    return lastUploadStatus.isEmpty() ? QStringLiteral("Pellidor")
                                      : QStringLiteral("Pellidor\n") + lastUploadStatus;
}

} // namespace TrayStatus
