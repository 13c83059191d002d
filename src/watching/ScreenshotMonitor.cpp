#include "ScreenshotMonitor.h"

#include "DesktopDirectory.h"
#include "Log.h"
#include "ScreenshotName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>

#include <dirent.h>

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

} // namespace

ScreenshotMonitor::ScreenshotMonitor(Callback callback, QObject* parent)
    : ScreenshotMonitor(chooseFolder(), std::move(callback), parent) {}

ScreenshotMonitor::ScreenshotMonitor(const QString& folder, Callback callback, QObject* parent)
    : QObject(parent)
    , m_folder(QDir::cleanPath(folder))
    , m_callback(std::move(callback)) {
    m_coalescing.setSingleShot(true);
    m_coalescing.setInterval(coalescingInterval);
    connect(&m_coalescing, &QTimer::timeout, this, &ScreenshotMonitor::rescan);
    loadExistingScreenshots();
}

ScreenshotMonitor::~ScreenshotMonitor() {
    stop();
}

QString ScreenshotMonitor::chooseFolder() {
    const QString candidate = QDir::homePath() + QStringLiteral("/Desktop");
    if (QFileInfo::exists(candidate)) {
        Log::write(QStringLiteral("📸 Using real Desktop: ") + candidate);
        return candidate;
    }
    // With no desktop folder named at all, keep the candidate: watching it then fails
    // visibly at start() instead of watching some other folder.
    QString platform = DesktopDirectory::platformPath();
    if (platform.isEmpty())
        platform = candidate;
    Log::write(QStringLiteral("📸 Using sandboxed Desktop: ") + platform);
    return platform;
}

void ScreenshotMonitor::loadExistingScreenshots() {
    const std::optional<QStringList> names = listFolder(m_folder);
    if (!names)
        return;
    QSet<QString> screenshots;
    for (const QString& name : *names) {
        if (ScreenshotName::isScreenshot(name))
            screenshots.insert(name);
    }
    m_knownFiles = std::move(screenshots);
}

void ScreenshotMonitor::start() {
    if (m_watcher || m_stopped)
        return;
    Log::write(QStringLiteral("📸 Starting screenshot monitoring on: ") + m_folder);
    Log::write(QStringLiteral("📸 Known files at start: ") +
               QString::number(m_knownFiles.size()));

    auto watcher = std::make_unique<QFileSystemWatcher>();
    if (!QFileInfo::exists(m_folder) || !watcher->addPath(m_folder)) {
        Log::write(QStringLiteral("❌ Failed to create FSEvents stream"));
        return;
    }
    connect(watcher.get(), &QFileSystemWatcher::directoryChanged, this,
            &ScreenshotMonitor::fileEventsArrived);
    connect(watcher.get(), &QFileSystemWatcher::fileChanged, this,
            &ScreenshotMonitor::fileEventsArrived);
    m_watcher = std::move(watcher);
    Log::write(QStringLiteral("📸 FSEvents stream started: true"));
}

void ScreenshotMonitor::stop() {
    m_stopped = true;
    if (!m_watcher)
        return;
    m_watcher.reset();
    m_coalescing.stop();
}

void ScreenshotMonitor::fileEventsArrived() {
    // The first event of a batch starts the interval; later ones join it rather than push the
    // rescan further out, so a steady trickle of events cannot put it off for ever.
    if (!m_coalescing.isActive())
        m_coalescing.start();
}

void ScreenshotMonitor::rescan() {
    ++m_rescanCount;
    Log::write(QStringLiteral("📸 FSEvents triggered - checking for new screenshots..."));
    const std::optional<QStringList> names = listFolder(m_folder);
    if (!names) {
        Log::write(QStringLiteral("❌ Could not read directory contents"));
        emit rescanned();
        return;
    }
    Log::write(QStringLiteral("📸 Found ") + QString::number(names->size()) +
               QStringLiteral(" files in directory"));

    const QSet<QString> known = m_knownFiles;
    const QDir folder(m_folder);
    // The lines of one rescan are written to the log together, in order: a folder with many
    // other images would otherwise cost one write per image on every rescan.
    QStringList lines;
    for (const QString& name : *names) {
        // A known name is a screenshot recognised before, which the name test would pass again
        // without a line; every other name is tested on every rescan.
        if (known.contains(name))
            continue;
        const ScreenshotName::Kind kind = ScreenshotName::classify(name);
        if (kind == ScreenshotName::Kind::otherImage)
            lines.append(ScreenshotName::otherImageLine(name));
        if (kind != ScreenshotName::Kind::screenshot)
            continue;
        lines.append(QStringLiteral("✅ New screenshot detected: ") + name);
        m_knownFiles.insert(name);
        const QUrl url = QUrl::fromLocalFile(folder.filePath(name));
        // The context is the application, not the monitor, so that the line is written even
        // when the monitor is gone by then; the QPointer only tells whether it still exists.
        QTimer::singleShot(handOverDelay, QCoreApplication::instance(),
                           [monitor = QPointer<ScreenshotMonitor>(this), name, url] {
                               Log::write(QStringLiteral("📤 Triggering upload callback for: ") +
                                          name);
                               if (!monitor || !monitor->m_callback)
                                   return;
                               // A copy, so that a callback that destroys the monitor does
                               // not destroy the function while it runs.
                               const Callback callback = monitor->m_callback;
                               callback(url);
                           });
    }
    if (!lines.isEmpty())
        Log::write(lines.join(u'\n'));
    emit rescanned();
}
