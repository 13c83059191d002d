#pragma once

#include "ScreenshotMonitor.h"

#include <QList>
#include <QString>
#include <QStringList>

// The folders watched beside the Desktop while monitoring: the desktop's screenshot tools' own
// save folders, as detected now (each written to the log with its tools), then the folders the
// user added in the settings.
namespace MonitoredFolders {

// A folder that screenshot tools save in, with every tool that saves there.
struct ToolFolder {
    QString path;
    QStringList tools; // empty for the screenshots folder that no detected tool names
    bool everyNewImage = false;
    QStringList ownNames = {}; // the tools' own file names there (ScreenshotMonitor::Folder)

    bool operator==(const ToolFolder&) const = default;
};

// The tools' folders, one entry per folder in the order the tools are detected. The
// Pictures/"Screenshots" folder is among them whenever it exists, also when no detected tool
// saves there (other tools and scripts do): then for screenshot names only.
QList<ToolFolder> toolFolders();

QList<ScreenshotMonitor::Folder> besideDesktop();

} // namespace MonitoredFolders
