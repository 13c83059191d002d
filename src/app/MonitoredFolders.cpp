#include "MonitoredFolders.h"

#include "Log.h"
#include "ScreenshotToolFolders.h"
#include "WatchedFolders.h"

#include <QFileInfo>

#include <algorithm>

namespace MonitoredFolders {

QList<ToolFolder> toolFolders() {
    QList<ToolFolder> folders;
    for (const ScreenshotToolFolders::Folder& tool : ScreenshotToolFolders::detect()) {
        const auto same = std::find_if(folders.begin(), folders.end(),
                                       [&](const ToolFolder& f) { return f.path == tool.path; });
        if (same == folders.end()) {
            folders.append({tool.path,
                            {tool.tool},
                            tool.everyNewImage,
                            tool.ownNames.isEmpty() ? QStringList() : QStringList{tool.ownNames}});
            continue;
        }
        if (!same->tools.contains(tool.tool))
            same->tools.append(tool.tool);
        same->everyNewImage = same->everyNewImage || tool.everyNewImage;
        if (!tool.ownNames.isEmpty() && !same->ownNames.contains(tool.ownNames))
            same->ownNames.append(tool.ownNames);
    }
    const QString screenshots = ScreenshotToolFolders::screenshotsFolder();
    const bool named = std::any_of(folders.cbegin(), folders.cend(),
                                   [&](const ToolFolder& f) { return f.path == screenshots; });
    if (!named && QFileInfo(screenshots).isDir())
        folders.append({screenshots, {}, false, {}});
    return folders;
}

QList<ScreenshotMonitor::Folder> besideDesktop() {
    QList<ScreenshotMonitor::Folder> folders;
    for (const ToolFolder& folder : toolFolders()) {
        if (folder.tools.isEmpty())
            Log::write(QStringLiteral("📸 Screenshots folder: %1").arg(folder.path));
        else
            Log::write(QStringLiteral("📸 %1 %2 screenshots in: %3")
                           .arg(folder.tools.join(QStringLiteral(", ")),
                                folder.tools.size() == 1 ? QStringLiteral("saves")
                                                         : QStringLiteral("save"),
                                folder.path));
        folders.append({folder.path, folder.everyNewImage, folder.ownNames});
    }
    for (const WatchedFolders::Folder& own : WatchedFolders::load().folders)
        folders.append({own.path, own.everyNewImage});
    return folders;
}

} // namespace MonitoredFolders
