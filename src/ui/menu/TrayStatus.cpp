#include "TrayStatus.h"

#include "SettingsTheme.h"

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
    // Rendered from :/icons/tray/<state>.svg at the sizes a tray asks for.
    switch (state) {
    case State::watching:
        return SettingsTheme::renderedIcon(u"tray/watching");
    case State::uploading:
        return SettingsTheme::renderedIcon(u"tray/uploading");
    case State::failed:
        return SettingsTheme::renderedIcon(u"tray/failed");
    case State::idle:
        break;
    }
    return SettingsTheme::renderedIcon(u"tray/idle");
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
