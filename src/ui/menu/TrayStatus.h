#pragma once

#include <QIcon>
#include <QString>

// What the tray icon shows: the state in one of four full-colour pictures, and a tooltip that
// names the application above the status line.
namespace TrayStatus {

enum class State {
    idle,      // not watching
    watching,  // watching, nothing under way
    uploading, // an upload is under way
    failed,    // the last upload failed (shown until the menu is opened)
};

// The state a status line and the watching switch stand for, a failure aside.
State fromStatus(bool monitoring, const QString& lastUploadStatus);
// Whether a status line tells of a failure.
bool isFailure(const QString& lastUploadStatus);

QIcon icon(State state);
// The name the state's picture is installed under in the hicolor theme (a status icon).
QString themeName(State state);
// "Pellidor", and the status line below it.
QString toolTip(const QString& lastUploadStatus);

} // namespace TrayStatus
