#include "MonitoredFolders.h"

#include "Log.h"
#include "ScreenshotToolFolders.h"
#include "WatchedFolders.h"

namespace MonitoredFolders {

QList<ScreenshotMonitor::Folder> besideDesktop() {
    QList<ScreenshotMonitor::Folder> folders;
    for (const ScreenshotToolFolders::Folder& tool : ScreenshotToolFolders::detect()) {
        Log::write(QStringLiteral("📸 %1 saves screenshots in: %2").arg(tool.tool, tool.path));
        folders.append({tool.path, tool.everyNewImage,
                        tool.ownNames.isEmpty() ? QStringList() : QStringList{tool.ownNames}});
    }
    for (const WatchedFolders::Folder& own : WatchedFolders::load().folders)
        folders.append({own.path, own.everyNewImage});
    return folders;
}

} // namespace MonitoredFolders
