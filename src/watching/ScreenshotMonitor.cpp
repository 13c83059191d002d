#include "ScreenshotMonitor.h"

#include "DesktopDirectory.h"
#include "FileKind.h"
#include "ImageCompleteness.h"
#include "Log.h"
#include "ScreenshotName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// Calls `take` with the name of each of a folder's entries as the file system stores it
// (hidden ones included, not recursive, unsorted); the name is only valid during the call.
// False when the folder cannot be listed. Read with readdir(): it reports errors, which QDir
// does not, costs half of what std::filesystem does on large folders, and nothing is decoded.
template <typename Take> bool forEachEntry(const QByteArray& folder, Take take) {
    const std::unique_ptr<DIR, DirectoryCloser> directory(::opendir(folder.constData()));
    if (!directory)
        return false;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(directory.get());
        if (!entry)
            return errno == 0;
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        take(QByteArrayView(name, qsizetype(std::strlen(name))));
    }
}

QString skippedLine(const QString& name, FileKind::Kind kind) {
    return QStringLiteral("⚠️ File '") + name + QStringLiteral("' is ") +
           FileKind::describe(kind) + QStringLiteral(", not a regular file: skipped");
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
    watched->encodedPath = QFile::encodeName(path);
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
bool ScreenshotMonitor::counts(const Watched& watched, QStringView name,
                               ScreenshotName::Kind kind) {
    if (kind == ScreenshotName::Kind::screenshot)
        return true;
    if (kind != ScreenshotName::Kind::otherImage || name.startsWith(u'.'))
        return false;
    if (watched.everyNewImage)
        return true;
    const QStringView base = name.left(name.lastIndexOf(u'.'));
    return std::any_of(
        watched.ownNameExpressions.begin(), watched.ownNameExpressions.end(),
        [&](const QRegularExpression& names) { return names.match(base).hasMatch(); });
}

void ScreenshotMonitor::loadExistingScreenshots(Watched& watched) {
    QStringList lines;
    forEachEntry(watched.encodedPath, [&](QByteArrayView entry) {
        const QByteArray name = entry.toByteArray();
        if (!ScreenshotName::hasImageExtension(entry)) {
            watched.judged.insert(name, false);
            return;
        }
        const QString decoded = QFile::decodeName(name);
        const ScreenshotName::Kind kind = ScreenshotName::classify(decoded);
        // What is there now is never handed over, hidden names in a tool's folder included.
        const bool screenshot = counts(watched, decoded, kind) ||
                                (watched.everyNewImage && kind == ScreenshotName::Kind::otherImage);
        if (!screenshot && kind == ScreenshotName::Kind::otherImage)
            lines.append(ScreenshotName::otherImageLine(decoded));
        watched.judged.insert(name, screenshot);
        watched.knownScreenshots += screenshot ? 1 : 0;
    });
    for (const QString& line : lines)
        Log::write(line);
}

void ScreenshotMonitor::start() {
    if (m_events || m_stopped)
        return;
    for (const auto& watched : m_folders) {
        Log::write(QStringLiteral("📸 Starting screenshot monitoring on: ") + watched->path);
        Log::write(QStringLiteral("📸 Known files at start: ") +
                   QString::number(watched->knownScreenshots));
        // What is there now was there at construction or is new; a folder that appears
        // later is rescanned when it does.
        watched->present = isFolder(watched->path);
        if (!watched->present)
            Log::write(QStringLiteral("📸 Waiting for the folder to be created: ") +
                       watched->path);
    }
    m_events = std::make_unique<FolderEvents>();
    connect(m_events.get(), &FolderEvents::arrived, this, &ScreenshotMonitor::eventsArrived);
    if (!m_events->isValid() || !updateWatches(true)) {
        m_events.reset();
        m_watches.clear();
        Log::write(QStringLiteral("❌ Failed to create FSEvents stream"));
        return;
    }
    Log::write(QStringLiteral("📸 FSEvents stream started: true"));
}

void ScreenshotMonitor::stop() {
    m_stopped = true;
    if (!m_events)
        return;
    m_events.reset();
    m_watches.clear();
    for (const auto& watched : m_folders)
        watched->coalescing.stop();
}

void ScreenshotMonitor::eventsArrived(const QList<FolderEvents::Event>& events) {
    using Change = FolderEvents::Change;
    bool foldersMayHaveChanged = false;
    for (const FolderEvents::Event& event : events) {
        if (!m_events)
            return;
        if (event.change == Change::overflow) {
            // Events were lost: every folder is listed again.
            for (const auto& watched : m_folders)
                if (watched->present && !watched->coalescing.isActive())
                    watched->coalescing.start();
            foldersMayHaveChanged = true;
            continue;
        }
        if (event.change == Change::folderGone || event.change == Change::watchEnded) {
            // A watched folder that goes is listed once more, which tells that it is gone.
            for (const auto& watched : m_folders)
                if (watched->present && m_watches.value(watched->path, -1) == event.watch &&
                    !watched->coalescing.isActive())
                    watched->coalescing.start();
            dropWatch(event.watch, event.change == Change::folderGone);
            foldersMayHaveChanged = true;
            continue;
        }
        // A folder made or removed may be one that is waited for, or a parent of one.
        foldersMayHaveChanged = foldersMayHaveChanged || event.isFolder;
        for (const auto& watched : m_folders) {
            if (!watched->present || m_watches.value(watched->path, -1) != event.watch)
                continue;
            // The first event of a batch starts the interval; later ones join it rather than
            // push the rescan further out, so a steady trickle of events cannot put it off for
            // ever.
            if (!watched->coalescing.isActive())
                watched->coalescing.start();
            if (!event.isFolder &&
                (event.change == Change::closedAfterWrite || event.change == Change::movedIn))
                takeClosed(*watched, event.name);
        }
    }
    if (foldersMayHaveChanged)
        updateWatches(false);
}

void ScreenshotMonitor::takeClosed(Watched& watched, const QByteArray& name) {
    if (const auto pending = watched.pending.value(name)) {
        // Detected while it was still written; now its writer is done with it.
        scheduleLook(pending, Look::afterClose, std::chrono::milliseconds(0));
        return;
    }
    if (watched.judged.contains(name))
        return;
    QStringList lines;
    const std::shared_ptr<Pending> pending = judge(watched, name, lines);
    for (const QString& line : lines)
        Log::write(line);
    if (pending)
        scheduleLook(pending, Look::afterClose, std::chrono::milliseconds(0));
}

std::shared_ptr<ScreenshotMonitor::Pending>
ScreenshotMonitor::judge(Watched& watched, const QByteArray& name, QStringList& lines) {
    if (!ScreenshotName::hasImageExtension(name)) {
        watched.judged.insert(name, false);
        return nullptr;
    }
    const QString decoded = QFile::decodeName(name);
    const ScreenshotName::Kind kind = ScreenshotName::classify(decoded);
    if (!counts(watched, decoded, kind)) {
        if (kind == ScreenshotName::Kind::otherImage)
            lines.append(ScreenshotName::otherImageLine(decoded));
        watched.judged.insert(name, false);
        return nullptr;
    }
    const QString path = watched.path + u'/' + decoded;
    const FileKind::Entry entry = FileKind::of(path);
    if (entry.kind == FileKind::Kind::missing)
        return nullptr; // gone again already; should it come back, it is new then
    if (entry.kind != FileKind::Kind::regular) {
        lines.append(skippedLine(decoded, entry.kind));
        watched.judged.insert(name, false);
        return nullptr;
    }
    lines.append(QStringLiteral("✅ New screenshot detected: ") + decoded);
    watched.judged.insert(name, true);
    auto pending = std::make_shared<Pending>();
    pending->folder = &watched;
    pending->key = name;
    pending->name = decoded;
    pending->path = path;
    pending->size = entry.size;
    pending->since.start();
    watched.pending.insert(name, pending);
    return pending;
}

void ScreenshotMonitor::dropWatch(int watch, bool stillInKernel) {
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        if (it.value() == watch)
            it = m_watches.erase(it);
        else
            ++it;
    }
    // A folder moved away keeps its watch in the kernel; it is not the folder asked for.
    if (stillInKernel && m_events)
        m_events->remove(watch);
}

bool ScreenshotMonitor::updateWatches(bool initial) {
    if (!m_events)
        return false;
    // A folder may appear while the watches move down to it; look again until nothing changed.
    for (int round = 0; round < 8; ++round) {
        QStringList wanted;
        for (const auto& watched : m_folders) {
            const bool exists = isFolder(watched->path);
            if (!initial && exists && (!watched->present || !m_watches.contains(watched->path))) {
                // It has appeared since the last look, or was removed and made again (its
                // watch went with the old one): what is in it now is new.
                watched->coalescing.start();
            }
            watched->present = exists;
            const QString target = exists ? watched->path : nearestExistingParent(watched->path);
            if (!wanted.contains(target))
                wanted.append(target);
        }
        for (auto it = m_watches.begin(); it != m_watches.end();) {
            if (wanted.contains(it.key())) {
                ++it;
                continue;
            }
            const int watch = it.value();
            it = m_watches.erase(it);
            // The same folder may be watched under another path.
            if (std::find(m_watches.cbegin(), m_watches.cend(), watch) == m_watches.cend())
                m_events->remove(watch);
        }
        for (const QString& path : wanted) {
            if (m_watches.contains(path))
                continue;
            QString reason;
            const int watch = m_events->add(path, &reason);
            if (watch < 0)
                Log::write(QStringLiteral("❌ Could not watch folder: ") + path);
            else
                m_watches.insert(path, watch);
        }
        const bool settled = std::all_of(m_folders.begin(), m_folders.end(), [](const auto& w) {
            return isFolder(w->path) == w->present;
        });
        if (settled)
            break;
        initial = false;
    }
    return !m_watches.isEmpty();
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
    // Each entry is looked up as the bytes the file system gives; only names not judged
    // before are kept, and judged once the whole listing has come.
    qsizetype entries = 0;
    QList<QByteArray> unjudged;
    const bool listed = forEachEntry(watched.encodedPath, [&](QByteArrayView name) {
        ++entries;
        if (!watched.judged.contains(QByteArray::fromRawData(name.data(), name.size())))
            unjudged.append(name.toByteArray());
    });
    if (!listed) {
        Log::write(QStringLiteral("❌ Could not read directory contents"));
        emit rescanned(watched.path);
        return;
    }
    Log::write(QStringLiteral("📸 Found ") + QString::number(entries) +
               QStringLiteral(" files in directory"));

    // The lines of one rescan are written to the log together, in order: one write, however
    // many names there are.
    QStringList lines;
    QList<std::shared_ptr<Pending>> found;
    for (const QByteArray& name : unjudged) {
        if (auto pending = judge(watched, name, lines))
            found.append(std::move(pending));
    }
    if (!lines.isEmpty())
        Log::write(lines.join(u'\n'));
    for (const auto& pending : found)
        scheduleLook(pending, Look::timed, handOverDelay);
    emit rescanned(watched.path);
}

void ScreenshotMonitor::scheduleLook(const std::shared_ptr<Pending>& pending, Look look,
                                     std::chrono::milliseconds delay) {
    if (look == Look::timed)
        pending->timerArmed = true;
    // The context is the application, not the monitor, so that the line is written even
    // when the monitor is gone by then; the QPointer only tells whether it still exists.
    QTimer::singleShot(delay, QCoreApplication::instance(),
                       [monitor = QPointer<ScreenshotMonitor>(this), pending, look] {
                           if (look == Look::timed)
                               pending->timerArmed = false;
                           if (pending->done)
                               return;
                           if (monitor) {
                               monitor->look(pending, look);
                               return;
                           }
                           pending->done = true;
                           Log::write(QStringLiteral("📤 Triggering upload callback for: ") +
                                      pending->name);
                       });
}

void ScreenshotMonitor::look(const std::shared_ptr<Pending>& pending, Look look) {
    const FileKind::Entry entry = FileKind::of(pending->path);
    const auto giveUp = [&](const QString& line) {
        pending->done = true;
        pending->folder->pending.remove(pending->key);
        Log::write(line);
    };
    if (entry.kind == FileKind::Kind::missing) {
        giveUp(QStringLiteral("⚠️ File '") + pending->name +
               QStringLiteral("' was removed before it could be uploaded"));
        return;
    }
    // Replaced by something else since it was detected: never followed, never waited for.
    if (entry.kind != FileKind::Kind::regular) {
        giveUp(skippedLine(pending->name, entry.kind));
        return;
    }
    const bool steady = look == Look::afterClose || entry.size == pending->size;
    const bool complete = entry.size > 0 && steady && ImageCompleteness::fileHasEnd(pending->path);
    if (!complete) {
        if (look == Look::afterClose) {
            // Closed, but not whole (a writer that opens it again, say): the timed looks go on.
            if (!pending->timerArmed) {
                pending->size = entry.size;
                scheduleLook(pending, Look::timed, handOverDelay);
            }
            return;
        }
        if (std::chrono::milliseconds(pending->since.elapsed()) < m_completionLimit) {
            pending->size = entry.size;
            scheduleLook(pending, Look::timed, handOverDelay);
            return;
        }
        Log::write(QStringLiteral("⚠️ File '") + pending->name +
                   QStringLiteral("' still incomplete after %1 s, uploading it as it is")
                       .arg(m_completionLimit.count() / 1000.0));
    }
    handOver(pending);
}

void ScreenshotMonitor::handOver(const std::shared_ptr<Pending>& pending) {
    pending->done = true;
    pending->folder->pending.remove(pending->key);
    Log::write(QStringLiteral("📤 Triggering upload callback for: ") + pending->name);
    if (!m_callback)
        return;
    // A copy, so that a callback that destroys the monitor does not destroy the function
    // while it runs; nothing of the monitor is touched after the call.
    const Callback callback = m_callback;
    callback(QUrl::fromLocalFile(pending->path));
}
