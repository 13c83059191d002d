#pragma once

#include "ScreenshotMonitor.h"

#include <QList>

// The folders watched beside the Desktop while monitoring: the desktop's screenshot tools' own
// save folders, as detected now (each written to the log with its tool), then the folders the
// user added in the settings.
namespace MonitoredFolders {

QList<ScreenshotMonitor::Folder> besideDesktop();

} // namespace MonitoredFolders
