#include "ScreenshotMonitor.h"

#include "DesktopDirectory.h"
#include "ImageCompleteness.h"
#include "Log.h"
#include "ScreenshotName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// The names of a folder's entries (hidden ones included, not recursive, unsorted), or nothing
// when the folder cannot be listed. Read with readdir(): it reports errors, which QDir does not,
// and costs half of what std::filesystem does on large folders.
std::optional<QStringList> listFolder(const QString& folder) {
    const std::unique_ptr<DIR, DirectoryCloser> directory(
        ::opendir(QFile::encodeName(folder).constData()));
    if (!directory)
        return std::nullopt;
    QStringList names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(directory.get());
        if (!entry) {
            if (errno != 0)
                return std::nullopt;
            return names;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QFile::decodeName(entry->d_name));
    }
}

bool isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

// The nearest folder above `path` that exists; its creation is what a missing folder's
// appearance starts with.
QString nearestExistingParent(const QString& path) {
    QString parent = path;
    for (;;) {
        const qsizetype slash = parent.lastIndexOf(u'/');
        if (slash <= 0)
            return QStringLiteral("/");
        parent.truncate(slash);
        if (isFolder(parent))
            return parent;
    }
}

} // namespace

ScreenshotMonitor::ScreenshotMonitor(Callback callback, QObject* parent)
    : ScreenshotMonitor(QList<Folder>{{chooseFolder(), false}}, std::move(callback), parent) {}

ScreenshotMonitor::ScreenshotMonitor(const QString& folder, Callback callback, QObject* parent)
    : ScreenshotMonitor(QList<Folder>{{folder, false}}, std::move(callback), parent) {}

ScreenshotMonitor::ScreenshotMonitor(const QList<Folder>& folders, Callback callback,
                                     QObject* parent)
    : QObject(parent)
    , m_callback(std::move(callback)) {
    for (const Folder& folder : folders)
        addFolder(folder);
}

ScreenshotMonitor::~ScreenshotMonitor() {
    stop();
}

QList<ScreenshotMonitor::Folder> ScreenshotMonitor::withDesktop(const QList<Folder>& others) {
    QList<Folder> folders{{chooseFolder(), false}};
    folders.append(others);
    return folders;
}

QString ScreenshotMonitor::desktopFolder() {
    const QString candidate = QDir::homePath() + QStringLiteral("/Desktop");
    if (QFileInfo::exists(candidate))
        return candidate;
    // With no desktop folder named at all, keep the candidate: it is then watched for until
    // it appears instead of watching some other folder.
    const QString platform = DesktopDirectory::platformPath();
    return platform.isEmpty() ? candidate : platform;
}

QString ScreenshotMonitor::chooseFolder() {
    const QString folder = desktopFolder();
    Log::write((folder == QDir::homePath() + QStringLiteral("/Desktop") && QFileInfo::exists(folder)
                    ? QStringLiteral("📸 Using real Desktop: ")
                    : QStringLiteral("📸 Using sandboxed Desktop: ")) +
               folder);
    return folder;
}

void ScreenshotMonitor::addFolder(const Folder& folder) {
    const QString path = QDir::cleanPath(folder.path);
    if (Watched* existing = find(path)) {
        existing->everyNewImage = existing->everyNewImage || folder.everyNewImage;
        addOwnNames(*existing, folder.ownNames);
        return;
    }
    auto watched = std::make_unique<Watched>();
    watched->path = path;
    watched->everyNewImage = folder.everyNewImage;
    addOwnNames(*watched, folder.ownNames);
    watched->coalescing.setSingleShot(true);
    watched->coalescing.setInterval(coalescingInterval);
    connect(&watched->coalescing, &QTimer::timeout, this,
            [this, raw = watched.get()] { rescan(*raw); });
    m_folders.push_back(std::move(watched));
    loadExistingScreenshots(*m_folders.back());
}

ScreenshotMonitor::Watched* ScreenshotMonitor::find(const QString& path) {
    const auto found = std::find_if(m_folders.begin(), m_folders.end(),
                                    [&](const auto& watched) { return watched->path == path; });
    return found == m_folders.end() ? nullptr : found->get();
}

const ScreenshotMonitor::Watched* ScreenshotMonitor::find(const QString& path) const {
    return const_cast<ScreenshotMonitor*>(this)->find(path);
}

QString ScreenshotMonitor::folder() const {
    return m_folders.empty() ? QString() : m_folders.front()->path;
}

QList<ScreenshotMonitor::Folder> ScreenshotMonitor::folders() const {
    QList<Folder> result;
    for (const auto& watched : m_folders)
        result.append({watched->path, watched->everyNewImage, watched->ownNames});
    return result;
}

bool ScreenshotMonitor::isGathering() const {
    return std::any_of(m_folders.begin(), m_folders.end(),
                       [](const auto& watched) { return watched->coalescing.isActive(); });
}

int ScreenshotMonitor::rescanCount(const QString& folder) const {
    const Watched* watched = find(QDir::cleanPath(folder));
    return watched ? watched->rescans : 0;
}

void ScreenshotMonitor::addOwnNames(Watched& watched, const QStringList& patterns) {
    for (const QString& pattern : patterns) {
        QRegularExpression names(QRegularExpression::anchoredPattern(pattern));
        if (!pattern.isEmpty() && names.isValid() && !watched.ownNames.contains(pattern)) {
            watched.ownNames.append(pattern);
            watched.ownNameExpressions.append(std::move(names));
        }
    }
}

// In a tool's own folder every image counts, and a tool's own names count wherever it saves;
// never a hidden name there, which is a file still to be renamed into place.
bool ScreenshotMonitor::counts(const Watched& watched, const QString& name,
                               ScreenshotName::Kind kind) {
    if (kind == ScreenshotName::Kind::screenshot)
        return true;
    if (kind != ScreenshotName::Kind::otherImage || name.startsWith(u'.'))
        return false;
    if (watched.everyNewImage)
        return true;
    const QString base = name.left(name.lastIndexOf(u'.'));
    return std::any_of(
        watched.ownNameExpressions.begin(), watched.ownNameExpressions.end(),
        [&](const QRegularExpression& names) { return names.match(base).hasMatch(); });
}

// Whether a name counts in a folder, and the line about an image that does not, once.
void ScreenshotMonitor::loadExistingScreenshots(Watched& watched) {
    const std::optional<QStringList> names = listFolder(watched.path);
    if (!names)
        return;
    for (const QString& name : *names) {
        const ScreenshotName::Kind kind = ScreenshotName::classify(name);
        if (counts(watched, name, kind) ||
            (watched.everyNewImage && kind == ScreenshotName::Kind::otherImage)) {
            watched.knownFiles.insert(name);
        } else if (kind == ScreenshotName::Kind::otherImage) {
            Log::write(ScreenshotName::otherImageLine(name));
            watched.mentioned.insert(name);
        }
    }
}

void ScreenshotMonitor::start() {
    if (m_watcher || m_stopped)
        return;
    for (const auto& watched : m_folders) {
        Log::write(QStringLiteral("📸 Starting screenshot monitoring on: ") + watched->path);
        Log::write(QStringLiteral("📸 Known files at start: ") +
                   QString::number(watched->knownFiles.size()));
        // What is there now was there at construction or is new; a folder that appears
        // later is rescanned when it does.
        watched->present = isFolder(watched->path);
        if (!watched->present)
            Log::write(QStringLiteral("📸 Waiting for the folder to be created: ") +
                       watched->path);
    }
    m_watcher = std::make_unique<QFileSystemWatcher>();
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this,
            &ScreenshotMonitor::directoryChanged);
    if (!updateWatches(true)) {
        m_watcher.reset();
        Log::write(QStringLiteral("❌ Failed to create FSEvents stream"));
        return;
    }
    Log::write(QStringLiteral("📸 FSEvents stream started: true"));
}

void ScreenshotMonitor::stop() {
    m_stopped = true;
    if (!m_watcher)
        return;
    m_watcher.reset();
    for (const auto& watched : m_folders)
        watched->coalescing.stop();
}

void ScreenshotMonitor::directoryChanged(const QString& path) {
    for (const auto& watched : m_folders) {
        // The first event of a batch starts the interval; later ones join it rather than push
        // the rescan further out, so a steady trickle of events cannot put it off for ever.
        if (watched->present && watched->path == path && !watched->coalescing.isActive())
            watched->coalescing.start();
    }
    // A folder may have been made under a watched parent, or the watched one removed.
    updateWatches(false);
}

bool ScreenshotMonitor::updateWatches(bool initial) {
    if (!m_watcher)
        return false;
    const QStringList watching = m_watcher->directories();
    QStringList wanted;
    for (const auto& watched : m_folders) {
        const bool exists = isFolder(watched->path);
        if (!initial && exists && (!watched->present || !watching.contains(watched->path))) {
            // It has appeared since the last look, or was removed and made again (its watch
            // went with the old one): what is in it now is new.
            watched->coalescing.start();
        }
        watched->present = exists;
        const QString target = exists ? watched->path : nearestExistingParent(watched->path);
        if (!wanted.contains(target))
            wanted.append(target);
    }
    QStringList unwanted;
    for (const QString& path : watching) {
        if (!wanted.contains(path))
            unwanted.append(path);
    }
    if (!unwanted.isEmpty())
        m_watcher->removePaths(unwanted);
    QStringList missing;
    for (const QString& path : wanted) {
        if (!watching.contains(path))
            missing.append(path);
    }
    if (!missing.isEmpty()) {
        for (const QString& failed : m_watcher->addPaths(missing))
            Log::write(QStringLiteral("❌ Could not watch folder: ") + failed);
    }
    return !m_watcher->directories().isEmpty();
}

void ScreenshotMonitor::rescan() {
    for (const auto& watched : m_folders)
        rescan(*watched);
}

void ScreenshotMonitor::rescan(const QString& folder) {
    if (Watched* watched = find(QDir::cleanPath(folder)))
        rescan(*watched);
}

void ScreenshotMonitor::rescan(Watched& watched) {
    ++m_rescanCount;
    ++watched.rescans;
    Log::write(QStringLiteral("📸 FSEvents triggered - checking for new screenshots..."));
    const std::optional<QStringList> names = listFolder(watched.path);
    if (!names) {
        Log::write(QStringLiteral("❌ Could not read directory contents"));
        emit rescanned(watched.path);
        return;
    }
    Log::write(QStringLiteral("📸 Found ") + QString::number(names->size()) +
               QStringLiteral(" files in directory"));

    const QDir folder(watched.path);
    // The lines of one rescan are written to the log together, in order: one write, however
    // many names there are.
    QStringList lines;
    for (const QString& name : *names) {
        if (watched.knownFiles.contains(name))
            continue;
        const ScreenshotName::Kind kind = ScreenshotName::classify(name);
        if (!counts(watched, name, kind)) {
            if (kind == ScreenshotName::Kind::otherImage && !watched.mentioned.contains(name)) {
                lines.append(ScreenshotName::otherImageLine(name));
                watched.mentioned.insert(name);
            }
            continue;
        }
        lines.append(QStringLiteral("✅ New screenshot detected: ") + name);
        watched.knownFiles.insert(name);
        Pending pending{name, folder.filePath(name), QFileInfo(folder.filePath(name)).size(), {}};
        pending.since.start();
        scheduleLook(std::move(pending));
    }
    if (!lines.isEmpty())
        Log::write(lines.join(u'\n'));
    emit rescanned(watched.path);
}

void ScreenshotMonitor::scheduleLook(Pending pending) {
    // The context is the application, not the monitor, so that the line is written even
    // when the monitor is gone by then; the QPointer only tells whether it still exists.
    QTimer::singleShot(handOverDelay, QCoreApplication::instance(),
                       [monitor = QPointer<ScreenshotMonitor>(this), pending] {
                           if (monitor) {
                               monitor->look(pending);
                               return;
                           }
                           Log::write(QStringLiteral("📤 Triggering upload callback for: ") +
                                      pending.name);
                       });
}

void ScreenshotMonitor::look(Pending pending) {
    const QFileInfo info(pending.path);
    if (!info.exists()) {
        Log::write(QStringLiteral("⚠️ File '") + pending.name +
                   QStringLiteral("' was removed before it could be uploaded"));
        return;
    }
    const qint64 size = info.size();
    const bool complete =
        size > 0 && size == pending.size && ImageCompleteness::fileHasEnd(pending.path);
    if (!complete) {
        if (std::chrono::milliseconds(pending.since.elapsed()) < m_completionLimit) {
            pending.size = size;
            scheduleLook(std::move(pending));
            return;
        }
        Log::write(QStringLiteral("⚠️ File '") + pending.name +
                   QStringLiteral("' still incomplete after %1 s, uploading it as it is")
                       .arg(m_completionLimit.count() / 1000.0));
    }
    Log::write(QStringLiteral("📤 Triggering upload callback for: ") + pending.name);
    if (!m_callback)
        return;
    // A copy, so that a callback that destroys the monitor does not destroy the function
    // while it runs; nothing of the monitor is touched after the call.
    const Callback callback = m_callback;
    callback(QUrl::fromLocalFile(pending.path));
}
