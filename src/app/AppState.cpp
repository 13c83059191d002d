#include "AppState.h"

#include "ChildProcess.h"
#include "Clipboard.h"
#include "FolderPanel.h"
#include "GlobalKeyGrab.h"
#include "KeychainHelper.h"
#include "Log.h"
#include "MonitoredFolders.h"
#include "NotificationCenter.h"
#include "PasswordQueue.h"
#include "PrivateTempDir.h"
#include "ScreenshotMonitor.h"
#include "SecretServiceWatcher.h"
#include "SystemError.h"
#include "UploadError.h"
#include "UploadService.h"
#include "UrlPathEncoding.h"

#include <QBuffer>
#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPointer>
#include <QTimer>

#include <array>
#include <chrono>
#include <utility>

namespace {

// Quitting: how long a transfer program gets between SIGTERM and SIGKILL, and how long the
// tear-down waits for the tasks under way.
constexpr std::chrono::milliseconds shutdownGrace{300};
constexpr std::chrono::milliseconds shutdownLimit{800};

// The US-layout character of each virtual key code that has one.
constexpr std::array<std::pair<std::int64_t, char16_t>, 46> keyCharacters{{
    {0, u'a'},  {1, u's'},  {2, u'd'},   {3, u'f'},  {4, u'h'},  {5, u'g'},   {6, u'z'},
    {7, u'x'},  {8, u'c'},  {9, u'v'},   {11, u'b'}, {12, u'q'}, {13, u'w'},  {14, u'e'},
    {15, u'r'}, {16, u'y'}, {17, u't'},  {18, u'1'}, {19, u'2'}, {20, u'3'},  {21, u'4'},
    {22, u'6'}, {23, u'5'}, {24, u'='},  {25, u'9'}, {26, u'7'}, {27, u'-'},  {28, u'8'},
    {29, u'0'}, {30, u']'}, {31, u'o'},  {32, u'u'}, {33, u'['}, {34, u'i'},  {35, u'p'},
    {37, u'l'}, {38, u'j'}, {39, u'\''}, {40, u'k'}, {41, u';'}, {42, u'\\'}, {43, u','},
    {44, u'/'}, {45, u'n'}, {46, u'm'},  {47, u'.'},
}};

// The modifier flags a shortcut can ask for, and the modifier that asks for each.
constexpr std::array<std::pair<UploadSettings::KeyModifier, std::uint64_t>, 4> shortcutFlags{{
    {UploadSettings::KeyModifier::command, KeyFlag::command},
    {UploadSettings::KeyModifier::shift, KeyFlag::shift},
    {UploadSettings::KeyModifier::option, KeyFlag::option},
    {UploadSettings::KeyModifier::control, KeyFlag::control},
}};

std::uint64_t requiredFlags(const UploadSettings::KeyboardShortcut& shortcut) {
    std::uint64_t flags = 0;
    for (const auto& [modifier, flag] : shortcutFlags)
        if (shortcut.modifiers.contains(modifier))
            flags |= flag;
    return flags;
}

// The virtual key code whose character is the shortcut's key; nothing when no key has it.
std::optional<std::int64_t> shortcutKeyCode(const UploadSettings::KeyboardShortcut& shortcut) {
    const QString key = shortcut.key.toLower();
    for (const auto& [code, character] : keyCharacters)
        if (key == QString(QChar(character)))
            return code;
    return std::nullopt;
}

// Spaces and tabs off both ends; line breaks stay.
QString trimmedOfBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString describe(const std::exception& error) {
    if (const auto* upload = dynamic_cast<const UploadError*>(&error))
        return upload->errorDescription();
    if (const auto* system = dynamic_cast<const SystemError*>(&error))
        return system->description();
    return QString::fromUtf8(error.what());
}

// A temporary file for clipboard content, "clipboard_{seconds}{extension}" in the private
// temporary directory. When that name is taken (a second clipboard upload within the same
// second) a counter goes before the extension, so no upload shares another's file.
TemporaryFile createClipboardFile(const QString& extension, const QByteArray& contents) {
    QString error;
    const std::optional<QString> directory = PrivateTempDir::path(&error);
    if (!directory)
        throw SystemError(error);
    const double seconds = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    const QString stem = QStringLiteral("clipboard_") + QString::asprintf("%.0f", seconds);
    for (int attempt = 1;; ++attempt) {
        const QString name = attempt == 1
                                 ? stem + extension
                                 : QStringLiteral("%1-%2%3").arg(stem).arg(attempt).arg(extension);
        if (QFileInfo::exists(QDir(*directory).filePath(name)))
            continue;
        try {
            // Readable by all: sftp gives the uploaded file the local file's mode, and the
            // web server behind the public URL must be able to read it. The private directory
            // still keeps everyone else out while the file exists here.
            return TemporaryFile(name, contents, 0644);
        } catch (const SystemError&) {
            // Taken in between by another upload: try the next name. Anything else is final.
            if (!QFileInfo::exists(QDir(*directory).filePath(name)) || attempt >= 1000)
                throw;
        }
    }
}

std::optional<QByteArray> toPng(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image) || png.isEmpty())
        return std::nullopt;
    return png;
}

// Opens an uploaded file's address in the user's browser.
void openInBrowser(const QString& url) {
    if (!QDesktopServices::openUrl(QUrl(url)))
        Log::write(QStringLiteral("❌ Could not open %1 in a browser").arg(url));
}

QCoro::Task<> askNotificationPermission(NotificationCenter& center) {
    const NotificationCenter::Permission permission = co_await center.requestPermission();
    if (permission.granted)
        Log::write(QStringLiteral("✅ Notification permission granted"));
    else if (!permission.error.isEmpty())
        Log::write(QStringLiteral("❌ Notification permission error: %1").arg(permission.error));
    else
        Log::write(QStringLiteral("❌ Notification permission denied"));
}

QCoro::Task<> postNotification(NotificationCenter& center, QString title, QString body,
                               bool isError, QList<NotificationCenter::Action> actions) {
    const NotificationCenter::Posted posted =
        co_await center.post(std::move(title), std::move(body), isError, std::move(actions));
    if (!posted.id)
        Log::write(QStringLiteral("❌ Failed to send notification: %1").arg(posted.error));
}

} // namespace

AppState::AppState(QObject* parent, TransferLimits limits)
    : QObject(parent)
    , m_lastUploadStatus(QStringLiteral("Ready"))
    , m_settings(UploadSettings::load())
    , m_history(UploadHistory::defaultFilePath())
    , m_uploadService(std::make_shared<const UploadService>(limits))
    , m_secretServiceWatcher(new SecretServiceWatcher(this))
    , m_notifications(std::make_unique<NotificationCenter>()) {
    // Whatever a controller before this one stopped when it quit, this one may run programs.
    allowChildProcesses();
    // A keyring that starts, stops or is replaced may hold another password, or none.
    connect(m_secretServiceWatcher, &SecretServiceWatcher::ownerChanged, this,
            &AppState::readStoredPassword);
    readStoredPassword();
    setupNotifications();
    setupGlobalHotkey();
}

AppState::~AppState() {
    cleanupEventTap();
    // The monitor stops itself when it goes; uploads still under way find the controller gone
    // when they resume and end without reporting.
}

void AppState::setSettings(const UploadSettings& settings) {
    m_settings = settings;
    emit settingsChanged();
}

// The server password.

void AppState::setHasStoredPassword(bool stored) {
    if (!m_storedPasswordKnown) {
        m_storedPasswordKnown = true;
        emit storedPasswordKnown();
    }
    if (m_hasStoredPassword == stored)
        return;
    m_hasStoredPassword = stored;
    emit hasStoredPasswordChanged(m_hasStoredPassword);
}

void AppState::readStoredPassword() {
    const std::uint64_t change = m_passwordChanges;
    const std::uint64_t read = ++m_passwordReads;
    const auto take = [this, change, read](bool stored) {
        if (change == m_passwordChanges && read == m_passwordReads)
            setHasStoredPassword(stored);
    };
    // With nothing in the password's queue, the Secret Service is asked straight away, which
    // needs no secret-store library; otherwise the read goes behind what is queued, so that
    // it sees what the writes leave.
    if (PasswordQueue::isIdle()) {
        QCoro::connect(KeychainHelper::hasPassword(), this, take);
        return;
    }
    PasswordQueue::whenDone(
        this, PasswordQueue::load(),
        [take](const std::optional<QString>& password) { take(password && !password->isEmpty()); });
}

void AppState::storePassword(const QString& password) {
    const std::uint64_t change = ++m_passwordChanges;
    setHasStoredPassword(!password.isEmpty());
    PasswordQueue::whenDone(this, PasswordQueue::save(password), [this, change](bool stored) {
        // Refused, and nothing newer asked for: what the store holds now is what counts.
        if (!stored && change == m_passwordChanges)
            readStoredPassword();
    });
}

void AppState::setLastUploadStatus(const QString& status) {
    if (m_lastUploadStatus == status)
        return;
    m_lastUploadStatus = status;
    emit lastUploadStatusChanged(m_lastUploadStatus);
}

void AppState::setMonitoring(bool monitoring) {
    if (m_isMonitoring == monitoring)
        return;
    m_isMonitoring = monitoring;
    emit isMonitoringChanged(m_isMonitoring);
}

// Watching.

void AppState::startMonitoring() {
    if (m_isMonitoring) {
        Log::write(QStringLiteral("⚠️ Already monitoring, skipping start"));
        return;
    }
    if (m_shuttingDown)
        return;
    Log::write(QStringLiteral("🚀 Starting monitoring..."));
    Log::write(QStringLiteral("🚀 Settings valid: %1")
                   .arg(settingsAreValid() ? QStringLiteral("true") : QStringLiteral("false")));
    Log::write(QStringLiteral("🚀 Server: %1").arg(m_settings.hostname));
    requestDesktopAccess();

    const QPointer<AppState> self(this);
    // The Desktop, the screenshot tools' folders and the user's own.
    m_screenshotMonitor = std::make_unique<ScreenshotMonitor>(
        ScreenshotMonitor::withDesktop(MonitoredFolders::besideDesktop()),
        [self](const QUrl& fileUrl) {
            Log::write(QStringLiteral("📸 Screenshot callback received for: %1")
                           .arg(fileUrl.fileName()));
            if (self && !self->m_shuttingDown)
                self->track(self->handleNewScreenshot(fileUrl));
        });
    m_screenshotMonitor->start();

    setMonitoring(true);
    setLastUploadStatus(QStringLiteral("Monitoring for screenshots..."));
    Log::write(QStringLiteral("✅ Monitoring started successfully"));
}

void AppState::stopMonitoring() {
    if (m_screenshotMonitor)
        m_screenshotMonitor->stop();
    m_screenshotMonitor.reset();
    setMonitoring(false);
    setLastUploadStatus(QStringLiteral("Monitoring stopped"));
}

void AppState::requestDesktopAccess() {
    const QString candidate = QDir(QDir::homePath()).filePath(QStringLiteral("Desktop"));
    const QFileInfo info(candidate);
    if (info.exists() && info.isReadable())
        return;
    Log::write(QStringLiteral("⚠️ No access to Desktop, requesting permission..."));
    FolderPanel::ask(
        {QStringLiteral("Please select your Desktop folder to allow screenshot monitoring"),
         QStringLiteral("Grant Access"), candidate},
        this, [](bool chosen) {
            Log::write(chosen ? QStringLiteral("✅ Desktop access granted")
                              : QStringLiteral("❌ Desktop access denied"));
        });
}

// Settings.

void AppState::saveSettings() {
    m_settings.save();
    updateHotkey();
}

void AppState::updateHotkey() {
    setupGlobalHotkey();
}

// The global shortcut.

std::optional<QString> AppState::keyCodeToChar(std::int64_t keyCode) {
    for (const auto& [code, character] : keyCharacters)
        if (code == keyCode)
            return QString(QChar(character));
    return std::nullopt;
}

void AppState::cleanupEventTap() {
    m_keyGrab.reset();
}

void AppState::setupGlobalHotkey() {
    cleanupEventTap();
    if (m_shuttingDown)
        return;
    const UploadSettings::KeyboardShortcut& shortcut = m_settings.uploadClipboardShortcut;
    // A key that no position produces can never match; there is nothing to hold then.
    if (const std::optional<std::int64_t> keyCode = shortcutKeyCode(shortcut)) {
        const QPointer<AppState> self(this);
        QString reason;
        m_keyGrab = GlobalKeyGrab::install(
            *keyCode, requiredFlags(shortcut),
            [self](const GlobalKeyPress& press) { return self && self->handleKeyPress(press); },
            &reason);
        if (!m_keyGrab) {
            Log::write(QStringLiteral("❌ Failed to create event tap. Grant Accessibility "
                                      "permission in System Settings."));
            Log::write(QStringLiteral("   - ") + reason);
            return;
        }
    }
    Log::write(QStringLiteral("✅ Global hotkey registered: %1").arg(shortcut.displayString()));
}

// Judges a key press of the held combination against the shortcut as it is now; true takes
// the press (and starts a clipboard upload), false hands it on.
bool AppState::handleKeyPress(const GlobalKeyPress& press) {
    const UploadSettings::KeyboardShortcut& shortcut = m_settings.uploadClipboardShortcut;
    for (const auto& [modifier, flag] : shortcutFlags) {
        const bool pressed = (press.flags & flag) != 0;
        if (pressed != shortcut.modifiers.contains(modifier))
            return false;
    }
    const std::optional<QString> character = keyCodeToChar(press.keyCode);
    if (!character || character->toLower() != shortcut.key.toLower())
        return false;
    QTimer::singleShot(0, this, &AppState::uploadClipboard);
    return true;
}

// Notifications.

void AppState::setupNotifications() {
    track(askNotificationPermission(*m_notifications));
}

void AppState::sendNotification(const QString& title, const QString& body, bool isError,
                                QList<NotificationCenter::Action> actions) {
    track(postNotification(*m_notifications, title, body, isError, std::move(actions)));
}

void AppState::sendFailureNotification(const QString& title, const QString& body) {
    const QPointer<AppState> self(this);
    const auto openSettings = [self] {
        if (self)
            emit self->settingsWindowRequested();
    };
    sendNotification(title, body, true,
                     {{QStringLiteral("default"), QStringLiteral("Settings..."), openSettings}});
}

// Tasks.

void AppState::track(QCoro::Task<> task) {
    // The wrapper is discarded: it runs to its end on its own and frees itself.
    [[maybe_unused]] auto tracked = runTracked(std::move(task));
}

QCoro::Task<> AppState::runTracked(QCoro::Task<> task) {
    const QPointer<AppState> self(this);
    ++m_runningTasks;
    co_await std::move(task);
    if (self && --self->m_runningTasks == 0)
        emit self->tasksFinished();
}

QCoro::Task<> AppState::shutDown() {
    m_shuttingDown = true;
    cleanupEventTap();
    if (m_screenshotMonitor)
        m_screenshotMonitor->stop();
    m_screenshotMonitor.reset();
    // Transfers under way end now: their programs are stopped, and the uploads waiting for
    // them unwind, removing their temporary files, without reporting.
    stopAllChildProcesses(shutdownGrace);
    const QPointer<AppState> self(this);
    const auto deadline = std::chrono::steady_clock::now() + shutdownLimit;
    while (self && self->m_runningTasks > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Whatever still waits then (a secret store or notification server that does not
        // answer) is left behind rather than keeping the program from ending.
        if (left <= std::chrono::milliseconds(0))
            break;
        co_await qCoro(self.data(), &AppState::tasksFinished, left);
    }
}

QCoro::Task<> AppState::storedPasswordAnswer() {
    if (m_storedPasswordKnown)
        co_return;
    // The store's own calls are bounded at about 2.5 s; this only keeps a lost answer from
    // holding the upload for ever.
    co_await qCoro(this, &AppState::storedPasswordKnown, std::chrono::seconds(5));
}

// The screenshot pipeline.

QCoro::Task<> AppState::handleNewScreenshot(QUrl fileUrl) {
    const QString name = fileUrl.fileName();
    Log::write(QStringLiteral("🎯 handleNewScreenshot called for: %1").arg(name));
    const QPointer<AppState> guard(this);
    co_await storedPasswordAnswer();
    if (!guard)
        co_return;
    if (!settingsAreValid()) {
        Log::write(QStringLiteral("❌ Settings not valid"));
        setLastUploadStatus(QStringLiteral("Error: Settings not configured"));
        sendFailureNotification(QStringLiteral("Upload Error"),
                                QStringLiteral("Please configure server settings first"));
        co_return;
    }
    const QString remoteFileName = generateRemoteFilename(m_settings, fileUrl);
    setLastUploadStatus(QStringLiteral("📤 Uploading %1...").arg(name));
    sendNotification(QStringLiteral("Uploading Screenshot"), name, false);
    co_await uploadFile(fileUrl.toLocalFile(), remoteFileName, name);
}

QCoro::Task<> AppState::uploadFile(QString localPath, QString remoteFileName, QString displayName) {
    const QPointer<AppState> self(this);
    // The service stays with this upload even if the controller goes meanwhile.
    const std::shared_ptr<const UploadService> service = m_uploadService;
    const UploadSettings snapshot = m_settings;
    QString failure;
    bool failed = false;
    try {
        co_await service->upload(localPath, snapshot, remoteFileName);
    } catch (const std::exception& error) {
        failed = true;
        failure = describe(error);
    } catch (...) {
        failed = true;
        failure = QStringLiteral("Unknown error");
    }
    if (!self || self->m_shuttingDown)
        co_return;

    if (failed) {
        setLastUploadStatus(QStringLiteral("❌ Upload failed: %1").arg(failure));
        sendFailureNotification(QStringLiteral("❌ Upload Failed"), failure);
        co_return;
    }

    // The base as the user typed it (spaces and tabs around it dropped), the name encoded so
    // that the address stays one valid URL even when the name has blanks in it.
    QString base = trimmedOfBlanks(m_settings.publicURLBase);
    if (!base.endsWith(u'/'))
        base += u'/';
    const QString url = base + encodeUrlPath(remoteFileName);
    Clipboard::setText(url);
    m_history.add({url, displayName, snapshot.serverType, QDateTime::currentDateTimeUtc()});
    emit historyChanged();
    setLastUploadStatus(QStringLiteral("✅ Uploaded: %1").arg(displayName));
    const auto open = [url] { openInBrowser(url); };
    sendNotification(QStringLiteral("✅ Screenshot Uploaded"),
                     QStringLiteral("URL copied to clipboard: %1").arg(url), false,
                     {{QStringLiteral("default"), QStringLiteral("Open"), open},
                      {QStringLiteral("open"), QStringLiteral("Open"), open}});
}

// The history of uploads.

void AppState::copyFromHistory(const UploadHistory::Entry& entry) {
    Clipboard::setText(entry.url);
    setLastUploadStatus(QStringLiteral("📋 Copied: %1").arg(entry.displayName));
}

void AppState::clearHistory() {
    m_history.clear();
    emit historyChanged();
}

// The clipboard upload.

void AppState::uploadClipboard() {
    if (m_shuttingDown)
        return;
    track(handleUploadClipboard());
}

QCoro::Task<> AppState::handleUploadClipboard() {
    const QPointer<AppState> self(this);
    Log::write(QStringLiteral("📋 Upload clipboard triggered"));
    co_await storedPasswordAnswer();
    if (!self)
        co_return;
    if (!settingsAreValid()) {
        Log::write(QStringLiteral("❌ Settings not valid"));
        sendFailureNotification(QStringLiteral("Upload Error"),
                                QStringLiteral("Please configure server settings first"));
        co_return;
    }

    if (const std::optional<QString> filePath = Clipboard::firstFilePath()) {
        const QUrl fileUrl = QUrl::fromLocalFile(*filePath);
        const QString name = fileUrl.fileName();
        Log::write(QStringLiteral("📋 Found file URL in clipboard: %1").arg(name));
        const QString remoteFileName = generateRemoteFilename(m_settings, fileUrl);
        setLastUploadStatus(QStringLiteral("📤 Uploading %1 from clipboard...").arg(name));
        sendNotification(QStringLiteral("Uploading from Clipboard"), name, false);
        co_await uploadFile(*filePath, remoteFileName, name);
        co_return;
    }

    if (const QString text = Clipboard::text(); !text.isEmpty()) {
        Log::write(QStringLiteral("📋 Found text in clipboard, creating text file"));
        std::optional<TemporaryFile> file;
        try {
            file.emplace(createClipboardFile(QStringLiteral(".txt"), text.toUtf8()));
        } catch (const std::exception& error) {
            sendNotification(QStringLiteral("❌ Upload Failed"),
                             QStringLiteral("Could not create temp file: %1").arg(describe(error)),
                             true);
            co_return;
        }
        const QString remoteFileName =
            generateRemoteFilename(m_settings, QUrl::fromLocalFile(file->path()));
        setLastUploadStatus(QStringLiteral("📤 Uploading text from clipboard..."));
        sendNotification(QStringLiteral("Uploading Text"),
                         QStringLiteral("Text content from clipboard"), false);
        co_await uploadFile(file->path(), remoteFileName, QStringLiteral("clipboard text"));
        co_return; // the temporary file goes with `file`
    }

    if (const std::optional<QImage> image = Clipboard::image()) {
        Log::write(QStringLiteral("📋 Found image in clipboard, creating PNG file"));
        const std::optional<QByteArray> png = toPng(*image);
        if (!png) {
            sendNotification(QStringLiteral("❌ Upload Failed"),
                             QStringLiteral("Could not convert clipboard image to PNG"), true);
            co_return;
        }
        std::optional<TemporaryFile> file;
        try {
            file.emplace(createClipboardFile(QStringLiteral(".png"), *png));
        } catch (const std::exception& error) {
            sendNotification(
                QStringLiteral("❌ Upload Failed"),
                QStringLiteral("Could not save clipboard image: %1").arg(describe(error)), true);
            co_return;
        }
        const QString remoteFileName =
            generateRemoteFilename(m_settings, QUrl::fromLocalFile(file->path()));
        setLastUploadStatus(QStringLiteral("📤 Uploading image from clipboard..."));
        sendNotification(QStringLiteral("Uploading Image"), QStringLiteral("Image from clipboard"),
                         false);
        co_await uploadFile(file->path(), remoteFileName, QStringLiteral("clipboard image"));
        co_return;
    }

    sendNotification(QStringLiteral("❌ Clipboard Empty"),
                     QStringLiteral("No file, text, or image found in clipboard"), true);
}
