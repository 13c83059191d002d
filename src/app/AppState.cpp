#include "AppState.h"

#include "ChildProcess.h"
#include "Clipboard.h"
#include "FileKind.h"
#include "FolderPanel.h"
#include "GlobalKeyGrab.h"
#include "GlobalShortcutsPortal.h"
#include "KeychainHelper.h"
#include "KnownDestinations.h"
#include "Log.h"
#include "MetadataRemoval.h"
#include "MonitoredFolders.h"
#include "NotificationCenter.h"
#include "PasswordQueue.h"
#include "PortalTrigger.h"
#include "RunningInstance.h"
#include "ScreenshotMonitor.h"
#include "SecretServiceWatcher.h"
#include "SessionType.h"
#include "StartupWatching.h"
#include "StateDirectory.h"
#include "StoredPassword.h"
#include "SystemError.h"
#include "UploadError.h"
#include "UploadNotifications.h"
#include "UploadService.h"
#include "UrlPathEncoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMetaEnum>
#include <QPointer>
#include <QTimer>

#include <algorithm>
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

// What an upload's caller hears when Pellidor quits before the upload ended.
AppState::Outcome quitting() {
    return AppState::Outcome{std::nullopt,
                             QCoreApplication::translate("AppState", "Pellidor is quitting")};
}

TranslatableText describe(const std::exception& error) {
    if (const auto* upload = dynamic_cast<const UploadError*>(&error))
        return upload->description();
    if (const auto* system = dynamic_cast<const SystemError*>(&error))
        return system->text();
    return TranslatableText::verbatim(QString::fromUtf8(error.what()));
}

// A file for clipboard content, "clipboard_{seconds}{extension}" in the upload queue's private
// folder, where it stays until its upload has ended (a restart in between too). When that
// name is taken (a second clipboard upload within the same second) a counter goes before the
// extension, so no upload shares another's file.
QString createClipboardFile(const QString& folder, const QString& extension,
                            const QByteArray& contents) {
    if (folder.isEmpty())
        throw SystemError(TranslatableText(
            "AppState", QT_TRANSLATE_NOOP("AppState", "there is no private folder for it")));
    const double seconds = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    const QString stem = QStringLiteral("clipboard_") + QString::asprintf("%.0f", seconds);
    for (int attempt = 1;; ++attempt) {
        const QString name = FileNaming::numbered(stem + extension, attempt);
        if (QFileInfo::exists(QDir(folder).filePath(name)) ||
            QFileInfo(QDir(folder).filePath(name)).isSymLink())
            continue;
        TranslatableText error;
        // Readable by all: sftp gives the uploaded file the local file's mode, and the web
        // server behind the public URL must be able to read it. The private folder still
        // keeps everyone else out while the file exists here.
        if (std::optional<QString> path =
                StateDirectory::createFile(folder, name, contents, 0644, &error))
            return *path;
        // Taken in between by another upload: try the next name. Anything else is final.
        if (!QFileInfo::exists(QDir(folder).filePath(name)) || attempt >= 1000)
            throw SystemError(error);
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

AppState::AppState(QObject* parent, TransferLimits limits, RetryPolicy::Schedule retries, Role role)
    : QObject(parent)
    , m_role(role)
    , m_lastUploadStatus(tr("Ready"))
    , m_settings(UploadSettings::load())
    , m_history(UploadHistory::defaultFilePath())
    , m_removesMetadata(MetadataRemoval::isEnabled())
    , m_knownDestinations(KnownDestinations::load())
    , m_secretServiceWatcher(new SecretServiceWatcher(this))
    , m_notifications(std::make_unique<NotificationCenter>())
    , m_uploadNotices(role != Role::tray ? nullptr
                                         : std::make_unique<UploadNotifications>(
                                               *m_notifications, [this](QCoro::Task<> task) {
                                                   track(std::move(task));
                                               })) {
    UploadQueue::Options options = UploadQueue::defaultOptions();
    options.schedule = std::move(retries);
    options.removesMetadata = [this] { return m_removesMetadata; };
    if (role == Role::settingsWindow) {
        // The window uploads nothing of its own (its connection test has a service of its
        // own) and keeps no queue: the tray's is the one.
        options.filePath.clear();
        options.kept = false;
        options.retries = false;
    } else if (role == Role::command) {
        // A command run on its own reports how its uploads ended and stops: nothing is kept
        // for later, and its clipboard files are its own.
        options.filePath.clear();
        options.kept = false;
        options.retries = false;
        options.clipboardFolder =
            StateDirectory::privateFolder(
                QStringLiteral("clipboard-%1").arg(qApp->applicationPid()), nullptr)
                .value_or(QString());
    }
    // Each attempt goes with the settings of its start, when they are valid then.
    const auto settingsNow = [this]() -> std::optional<UploadSettings> {
        return settingsAreValid() ? std::optional(m_settings) : std::nullopt;
    };
    m_queue = new UploadQueue(
        std::make_shared<const UploadService>(limits), settingsNow,
        [this](QCoro::Task<> task) { track(std::move(task)); }, std::move(options), this);
    // The menu's rows follow the history when it refills them after a removal.
    m_history.setRecentChanged([this] { emit historyChanged(); });
    connect(m_queue, &UploadQueue::finished, this, &AppState::reportOutcome);
    // The status line and the notification of an upload's start follow its program's start.
    connect(m_queue, &UploadQueue::transferStarted, this, &AppState::announceStart);
    connect(m_queue, &UploadQueue::startedWaiting, this,
            [this](quint64 id, const QString& name, const TranslatableText& detail) {
                skipAnnouncement(id);
                sendWaitingNotification(name, detail);
            });
    connect(m_queue, &UploadQueue::waitingChanged, this, [this] {
        if (const QString waiting = m_queue->statusText(); !waiting.isEmpty())
            setLastUploadStatus(waiting);
    });
    // Whatever a controller before this one stopped when it quit, this one may run programs.
    allowChildProcesses();
    // A keyring that starts, stops or is replaced may hold another password, or none.
    connect(m_secretServiceWatcher, &SecretServiceWatcher::ownerChanged, this,
            &AppState::readStoredPassword);
    // So may one whose items are created, changed or deleted by another program (secret-tool,
    // a password manager), or whose collection is unlocked after login.
    connect(m_secretServiceWatcher, &SecretServiceWatcher::contentsChanged, this,
            &AppState::readStoredPassword);
    readStoredPassword();
    if (m_role == Role::settingsWindow) {
        followTrayShortcut();
        return;
    }
    // The uploads kept from the last run need to know, like any other, whether a password is
    // stored before they can be judged.
    // (Bounded as storedPasswordAnswer() is, for a store that never answers.)
    // Queued: the signal comes before the flag itself is set.
    connect(this, &AppState::storedPasswordKnown, m_queue, &UploadQueue::resume,
            Qt::QueuedConnection);
    QTimer::singleShot(std::chrono::seconds(5), m_queue, &UploadQueue::resume);
    if (m_role == Role::command)
        return;
    setupNotifications();
    setupGlobalHotkey();
}

const UploadService& AppState::uploadService() const {
    return m_queue->service();
}

AppState::~AppState() {
    cleanupEventTap();
    delete m_portal;
    // Whoever still waits for an upload hears that it will not end here (never a promise
    // broken without a word, which would leave its future without a value).
    answerWaitersQuitting();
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
    const auto take = [this, change, read](bool stored, const QString& problem) {
        takeStoredPasswordAnswer(change, read, stored, problem);
    };
    // With nothing in the password's queue, the Secret Service is asked straight away, which
    // needs no secret-store library; otherwise the read goes behind what is queued, so that
    // it sees what the writes leave.
    if (PasswordQueue::isIdle()) {
        QCoro::connect(KeychainHelper::askForPassword(), this,
                       [take](const KeychainHelper::PasswordPresence& presence) {
                           take(presence.stored, presence.problem);
                       });
        return;
    }
    PasswordQueue::whenDone(this, PasswordQueue::read(),
                            [take](const KeychainHelper::PasswordRead& found) {
                                take(found.password && !found.password->isEmpty(), found.problem);
                            });
}

void AppState::takeStoredPasswordAnswer(std::uint64_t change, std::uint64_t read, bool stored,
                                        const QString& problem) {
    // Taken unless the password was stored since it was asked, or the answer to a read asked
    // for later has been taken already (the reads need not answer in the order asked).
    if (change == m_passwordChanges && read > m_passwordReadTaken) {
        m_passwordReadTaken = read;
        m_passwordProblem = problem;
        setHasStoredPassword(stored);
    }
    emit storedPasswordChecked();
}

void AppState::refreshStoredPassword() {
    readStoredPassword();
}

void AppState::storePassword(const QString& password) {
    const std::uint64_t change = ++m_passwordChanges;
    m_passwordProblem.clear();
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
    // The screenshots to come are judged by the flag; it is asked afresh for them.
    readStoredPassword();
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
    Log::write(QStringLiteral("✅ Monitoring started successfully"));
    // Nothing is published by surprise: where new screenshots go is said once for each place,
    // before the first of them goes there.
    const QString base = trimmedOfBlanks(m_settings.publicURLBase);
    if (base.isEmpty() || !rememberDestination(base)) {
        setLastUploadStatus(tr("Monitoring for screenshots..."));
        return;
    }
    const QString notice = tr("New screenshots will be uploaded to %1").arg(base);
    Log::write(QStringLiteral("🚀 New screenshots will be uploaded to %1").arg(base));
    setLastUploadStatus(notice);
    sendNotification(tr("New Upload Destination"), notice, false, {settingsAction()});
}

bool AppState::rememberDestination(const QString& publicURLBase) {
    const QString place = KnownDestinations::placeOf(publicURLBase);
    if (place.isEmpty() || m_knownDestinations.contains(place))
        return false;
    m_knownDestinations.insert(place);
    KnownDestinations::remember(place);
    return true;
}

bool AppState::setRemovesMetadata(bool removes) {
    if (!MetadataRemoval::setEnabled(removes))
        return false;
    m_removesMetadata = removes;
    if (m_role == Role::settingsWindow)
        track(handMetadataChoiceToTray());
    return true;
}

void AppState::watchAtLaunchIfChosen() {
    if (StartupWatching::isEnabled()) {
        [[maybe_unused]] auto starting = watchAtLaunch();
    }
}

QCoro::Task<> AppState::watchAtLaunch() {
    const QPointer<AppState> self(this);
    co_await storedPasswordAnswer();
    if (!self || m_shuttingDown || m_isMonitoring)
        co_return;
    if (!settingsAreValid()) {
        Log::write(QStringLiteral("⚠️ Not watching at start: the server settings are not "
                                  "complete"));
        co_return;
    }
    Log::write(QStringLiteral("🚀 Watching at start, as chosen in the settings"));
    startMonitoring();
}

void AppState::stopMonitoring() {
    if (m_screenshotMonitor)
        m_screenshotMonitor->stop();
    m_screenshotMonitor.reset();
    setMonitoring(false);
    setLastUploadStatus(tr("Monitoring stopped"));
}

void AppState::requestDesktopAccess() {
    const QString candidate = QDir(QDir::homePath()).filePath(QStringLiteral("Desktop"));
    const QFileInfo info(candidate);
    if (info.exists() && info.isReadable())
        return;
    Log::write(QStringLiteral("⚠️ No access to Desktop, requesting permission..."));
    FolderPanel::ask({tr("Please select your Desktop folder to allow screenshot monitoring"),
                      tr("Grant Access"), candidate},
                     this, [](bool chosen) {
                         Log::write(chosen ? QStringLiteral("✅ Desktop access granted")
                                           : QStringLiteral("❌ Desktop access denied"));
                     });
}

// Settings.

bool AppState::saveSettings(QString* reason) {
    const bool saved = m_settings.save(reason);
    if (m_role != Role::settingsWindow)
        updateHotkey();
    else if (saved)
        track(handSettingsToTray());
    return saved;
}

void AppState::takeStoredSettings() {
    m_removesMetadata = MetadataRemoval::isEnabled();
    setSettings(UploadSettings::load());
    updateHotkey();
}

void AppState::takeMetadataChoice() {
    m_removesMetadata = MetadataRemoval::isEnabled();
}

// The settings window's program and the tray.

void AppState::followTrayShortcut() {
    m_trayShortcut = new RunningInstance::ShortcutSignal(this);
    connect(m_trayShortcut, &RunningInstance::ShortcutSignal::changed, this,
            [this](const SessionInstance::ShortcutState& state) {
                takeTrayShortcut(state.route, state.assigned, state.failure);
            });
    track(askTrayShortcut());
}

QCoro::Task<> AppState::askTrayShortcut() {
    const QPointer<AppState> self(this);
    const RunningInstance::ShortcutAnswer answer = co_await RunningInstance::shortcut();
    if (self)
        self->takeTrayAnswer(answer);
}

QCoro::Task<> AppState::handSettingsToTray() {
    const QPointer<AppState> self(this);
    const RunningInstance::ShortcutAnswer answer = co_await RunningInstance::takeStoredSettings();
    if (!self || self->takeTrayAnswer(answer))
        co_return;
    Log::write(QStringLiteral("⚠️ The settings are saved, but Pellidor in the tray did not "
                              "take them: %1")
                   .arg(answer.answer.error.isEmpty() ? QStringLiteral("no answer")
                                                      : answer.answer.error));
    emit trayNotReached();
}

bool AppState::takeTrayAnswer(const RunningInstance::ShortcutAnswer& answer) {
    if (answer.answer.kind != RunningInstance::Answer::Kind::answered) {
        takeTrayShortcut(QString(), QString(), QString());
        return false;
    }
    // Signals are taken from the process that answered, and none from any other.
    m_trayShortcut->setSender(answer.answer.sender);
    takeTrayShortcut(answer.shortcut.route, answer.shortcut.assigned, answer.shortcut.failure);
    return true;
}

QCoro::Task<> AppState::handMetadataChoiceToTray() {
    const RunningInstance::Answer answer = co_await RunningInstance::takeMetadataChoice();
    if (answer.kind != RunningInstance::Answer::Kind::answered)
        Log::write(QStringLiteral("⚠️ The choice on location and camera data is saved, but "
                                  "Pellidor in the tray did not take it"));
}

void AppState::takeTrayShortcut(const QString& route, const QString& assigned,
                                const QString& failure) {
    bool known = false;
    const int value =
        QMetaEnum::fromType<ShortcutRoute>().keyToValue(route.toLatin1().constData(), &known);
    // No answer, or one this program cannot read: nothing is claimed about the shortcut.
    const ShortcutRoute taken = known ? ShortcutRoute(value) : ShortcutRoute::trayUnknown;
    const QString takenFailure = taken == ShortcutRoute::trayUnknown ? QString() : failure;
    if (takenFailure != m_hotkeyFailure) {
        m_hotkeyFailure = takenFailure;
        emit hotkeyChanged();
    }
    if (taken != m_shortcutRoute || assigned != m_assignedShortcut) {
        m_shortcutRoute = taken;
        m_assignedShortcut = assigned;
        emit shortcutRouteChanged();
    }
}

void AppState::updateHotkey() {
    setupGlobalHotkey();
}

// The global shortcut.

std::optional<std::int64_t> AppState::charToKeyCode(const QString& key) {
    return shortcutKeyCode({key, {}});
}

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
    // Under Wayland an X11 grab sees keys only while an X11 window has the focus.
    if (SessionType::isWayland()) {
        bindThroughPortal();
        return;
    }
    const UploadSettings::KeyboardShortcut& shortcut = m_settings.uploadClipboardShortcut;
    const QString shown = shortcut.displayString();
    QString reason;
    QString shownReason; // the reason in the user's language, where it is our own
    // A key that no position produces can never match; there is nothing to hold then, and
    // the shortcut is not registered.
    if (const std::optional<std::int64_t> keyCode = shortcutKeyCode(shortcut)) {
        const QPointer<AppState> self(this);
        m_keyGrab = GlobalKeyGrab::install(
            *keyCode, requiredFlags(shortcut),
            [self](const GlobalKeyPress& press) { return self && self->handleKeyPress(press); },
            &reason);
        if (!m_keyGrab)
            Log::write(QStringLiteral("❌ Failed to create event tap. Grant Accessibility "
                                      "permission in System Settings."));
    } else {
        reason = QStringLiteral("no key on the keyboard has \"%1\"").arg(shortcut.key);
        shownReason = tr("no key on the keyboard has \"%1\"").arg(shortcut.key);
        Log::write(QStringLiteral("❌ Global hotkey not registered: %1").arg(shown));
    }
    if (!m_keyGrab) {
        Log::write(QStringLiteral("   - ") + reason);
        m_hotkeyFailure = shownReason.isEmpty() ? reason : shownReason;
        emit hotkeyChanged();
        return;
    }
    m_hotkeyFailure.clear();
    Log::write(QStringLiteral("✅ Global hotkey registered: %1").arg(shown));
    emit hotkeyChanged();
}

void AppState::bindThroughPortal() {
    if (!m_portal) {
        m_portal = new GlobalShortcutsPortal(QStringLiteral("upload-clipboard"),
                                             tr("Upload from Clipboard"), this);
        connect(m_portal, &GlobalShortcutsPortal::activated, this, &AppState::uploadClipboard);
        connect(m_portal, &GlobalShortcutsPortal::stateChanged, this, &AppState::takePortalState);
    }
    m_portal->bind(portalTrigger(m_settings.uploadClipboardShortcut));
    // Asked from now on, whatever the portal answered before.
    takePortalState();
}

void AppState::takePortalState() {
    using State = GlobalShortcutsPortal::State;
    const State state = m_portal->state();
    const ShortcutRoute route = state == State::binding     ? ShortcutRoute::desktopAsked
                                : state == State::bound     ? ShortcutRoute::desktop
                                : state == State::cancelled ? ShortcutRoute::declined
                                : state == State::failed    ? ShortcutRoute::failed
                                : state == State::noAnswer  ? ShortcutRoute::noAnswer
                                                            : ShortcutRoute::none;
    if (route == ShortcutRoute::desktop)
        Log::write(QStringLiteral("✅ Global hotkey registered by the desktop: %1")
                       .arg(m_portal->assignedTrigger()));
    else if (route == ShortcutRoute::declined)
        Log::write(QStringLiteral("❌ The desktop declined the global hotkey"));
    else if (route == ShortcutRoute::failed)
        Log::write(QStringLiteral("❌ The desktop could not register the global hotkey: %1")
                       .arg(m_portal->detail()));
    else if (route == ShortcutRoute::noAnswer)
        Log::write(QStringLiteral("❌ No answer from the desktop on the global hotkey"));
    else if (route == ShortcutRoute::none && !m_noShortcutLogged) {
        m_noShortcutLogged = true;
        Log::write(QStringLiteral("⚠️ This Wayland session offers no global shortcuts to "
                                  "applications: bind `pellidor upload --clipboard` as a custom "
                                  "shortcut in the desktop's keyboard settings"));
    }
    if (route == m_shortcutRoute && m_portal->assignedTrigger() == m_assignedShortcut)
        return;
    m_shortcutRoute = route;
    m_assignedShortcut = m_portal->assignedTrigger();
    emit shortcutRouteChanged();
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
    if (m_role != Role::tray)
        return;
    track(postNotification(*m_notifications, title, body, isError, std::move(actions)));
}

NotificationCenter::Action AppState::settingsAction() {
    const QPointer<AppState> self(this);
    return {QStringLiteral("default"), tr("Settings..."), [self] {
                if (self)
                    emit self->settingsWindowRequested();
            }};
}

void AppState::sendFailureNotification(const QString& title, const QString& body) {
    sendNotification(title, body, true, {settingsAction()});
}

void AppState::sendWaitingNotification(const QString& displayName, const TranslatableText& detail) {
    const QPointer<AppState> self(this);
    const auto retry = [self] {
        if (self)
            self->m_queue->retryNow();
    };
    sendNotification(
        tr("⏳ Upload Waiting"),
        tr("%1: %2. It is tried again by itself.").arg(displayName, detail.translated()), false,
        {{QStringLiteral("default"), tr("Retry Now"), retry},
         {QStringLiteral("retry"), tr("Retry Now"), retry}});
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

void AppState::answerWaitersQuitting() {
    for (const std::shared_ptr<QPromise<Outcome>>& waiter : std::as_const(m_waiters)) {
        waiter->addResult(quitting());
        waiter->finish();
    }
    m_waiters.clear();
}

QCoro::Task<> AppState::shutDown() {
    m_shuttingDown = true;
    // What waits, and what is under way now, is tried again at the next start; whoever waits
    // for one of them hears that now.
    m_queue->shutDown();
    answerWaitersQuitting();
    cleanupEventTap();
    // The desktop's session for the shortcut ends with us.
    delete m_portal;
    m_portal = nullptr;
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

QCoro::Task<> AppState::freshStoredPasswordAnswer() {
    const QPointer<AppState> self(this);
    const std::uint64_t change = m_passwordChanges;
    const std::uint64_t read = ++m_passwordReads;
    // As readStoredPassword() asks, but awaited here: the upload goes on with the answer.
    bool stored = false;
    QString problem;
    if (PasswordQueue::isIdle()) {
        const KeychainHelper::PasswordPresence presence = co_await KeychainHelper::askForPassword();
        stored = presence.stored;
        problem = presence.problem;
    } else {
        const KeychainHelper::PasswordRead found = co_await PasswordQueue::read();
        stored = found.password && !found.password->isEmpty();
        problem = found.problem;
    }
    if (self)
        self->takeStoredPasswordAnswer(change, read, stored, problem);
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
        reportInvalidSettings(true);
        co_return;
    }
    // A regular file when it was handed over; it must still be one as the transfer starts, not
    // a link to something else or a FIFO that would hold the transfer program.
    const FileKind::Kind kind = FileKind::of(fileUrl.toLocalFile()).kind;
    if (kind != FileKind::Kind::regular) {
        Log::write(kind == FileKind::Kind::missing
                       ? QStringLiteral("⚠️ File '%1' was removed before it could be uploaded")
                             .arg(name)
                       : QStringLiteral("⚠️ File '%1' is %2, not a regular file: skipped")
                             .arg(name, FileKind::describe(kind)));
        co_return;
    }
    const QString remoteFileName = freshRemoteName(fileUrl);
    enqueueUpload(fileUrl.toLocalFile(), remoteFileName, UploadQueue::Kind::screenshot,
                  {tr("📤 Uploading %1...").arg(name), tr("Uploading Screenshot"), name, true});
}

QString AppState::freshRemoteName(const QUrl& fileUrl) {
    const QString name = FileNaming::firstFree(
        generateRemoteFilename(m_settings, fileUrl),
        [this](const QString& taken) { return m_remoteNamesGiven.contains(taken); });
    m_remoteNamesGiven.insert(name);
    return name;
}

void AppState::noticeStarted(quint64 id, const Announcement& announcement,
                             UploadNotifications::Start start) {
    // A command run on its own posts nothing.
    if (m_uploadNotices)
        m_notices.insert(id, m_uploadNotices->started(announcement.title, announcement.name,
                                                      announcement.screenshot, start));
}

void AppState::announceStart(quint64 id) {
    const auto found = m_announcements.constFind(id);
    if (found == m_announcements.constEnd())
        return;
    const Announcement announcement = *found;
    m_announcements.erase(found);
    setLastUploadStatus(announcement.status);
    noticeStarted(id, announcement, UploadNotifications::Start::shown);
}

void AppState::skipAnnouncement(quint64 id) {
    const auto found = m_announcements.constFind(id);
    if (found == m_announcements.constEnd())
        return;
    const Announcement announcement = *found;
    m_announcements.erase(found);
    noticeStarted(id, announcement, UploadNotifications::Start::unseen);
}

QString AppState::reportInvalidSettings(bool showInStatus) {
    // Complete but for a password that the secret store could not tell about: that is what
    // is wrong, not the settings.
    if (!m_passwordProblem.isEmpty() && m_settings.isValid(true)) {
        const TranslatableText error =
            UploadError::uploadFailed(StoredPassword::unreadableText(m_passwordProblem))
                .description();
        Log::write(QStringLiteral("❌ ") + error.english());
        const QString failure = error.translated();
        setLastUploadStatus(tr("❌ Upload failed: %1").arg(failure));
        sendFailureNotification(tr("❌ Upload Failed"), failure);
        return failure;
    }
    Log::write(QStringLiteral("❌ Settings not valid"));
    if (showInStatus)
        setLastUploadStatus(tr("Error: Settings not configured"));
    const QString text = tr("Please configure server settings first");
    sendFailureNotification(tr("Upload Error"), text);
    return text;
}

void AppState::enqueueUpload(QString localPath, QString remoteFileName, UploadQueue::Kind kind,
                             Announcement announcement, std::shared_ptr<QPromise<Outcome>> ended) {
    // Known before the queue has it: an upload that cannot even start is reported at once.
    const quint64 id = m_queue->nextId();
    m_announcements.insert(id, std::move(announcement));
    if (ended)
        m_waiters.insert(id, std::move(ended));
    // The queue starts the transfer program now when it can (transferStarted tells the start,
    // after it); a wait or a refusal it reports instead takes the announcement's place.
    m_queue->add(
        {std::move(localPath), std::move(remoteFileName), kind, QDateTime::currentDateTimeUtc()});
    // Behind the uploads under way: told now, as it was asked for.
    if (!m_queue->isUnderWay(id))
        announceStart(id);
}

QCoro::Task<AppState::Outcome> AppState::uploadFile(QString localPath, QString remoteFileName,
                                                    UploadQueue::Kind kind,
                                                    Announcement announcement) {
    auto ended = std::make_shared<QPromise<Outcome>>();
    ended->start();
    QFuture<Outcome> future = ended->future();
    enqueueUpload(std::move(localPath), std::move(remoteFileName), kind, std::move(announcement),
                  std::move(ended));
    co_return co_await future;
}

void AppState::notifySuccess(const UploadNotifications::Ticket& notice, const QString& body,
                             QList<NotificationCenter::Action> actions,
                             QList<NotificationCenter::Action> ownActions) {
    const QString title = tr("✅ Screenshot Uploaded");
    if (m_uploadNotices && notice) {
        m_uploadNotices->succeeded(notice, title, body, std::move(actions), std::move(ownActions));
    } else {
        actions.append(ownActions);
        sendNotification(title, body, false, std::move(actions));
    }
}

void AppState::reportOutcome(const UploadQueue::Outcome& outcome) {
    // Ended before its program started (refused at once, its file not cleaned): the result is
    // the first the user hears of it.
    if (!m_shuttingDown)
        skipAnnouncement(outcome.id);
    m_announcements.remove(outcome.id);
    const UploadNotifications::Ticket notice = m_notices.take(outcome.id);
    const std::shared_ptr<QPromise<Outcome>> waiter = m_waiters.take(outcome.id);
    const auto answer = [&](Outcome result) {
        if (waiter) {
            waiter->addResult(std::move(result));
            waiter->finish();
        }
    };
    if (m_shuttingDown) {
        answer(quitting());
        return;
    }
    if (outcome.failure) {
        const QString failure = outcome.failureText.translated();
        const QString status = tr("❌ Upload failed: %1").arg(failure);
        setLastUploadStatus(status);
        if (m_uploadNotices && notice)
            m_uploadNotices->failed(notice, tr("❌ Upload Failed"), failure, {settingsAction()});
        else // carried over from the last run: no "Uploading…" notification to take its place
            sendFailureNotification(tr("❌ Upload Failed"), failure);
        answer(Outcome{std::nullopt, status});
        return;
    }
    const QString& displayName = outcome.displayName;
    const UploadSettings& snapshot = outcome.settings;
    const QString& remoteFileName = outcome.request.remoteFileName;

    // The base as the user typed it (spaces and tabs around it dropped), the name encoded so
    // that the address stays one valid URL even when the name has blanks in it.
    QString base = trimmedOfBlanks(snapshot.publicURLBase);
    if (!base.endsWith(u'/'))
        base += u'/';
    const QString url = base + encodeUrlPath(remoteFileName);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A new upload at the address of a deleted one is online again.
    m_deletedUrls.remove(url);
    m_history.add(
        {url, displayName, snapshot.serverType, now, RemoteLocation::of(snapshot, remoteFileName)});
    rememberDestination(snapshot.publicURLBase);
    emit historyChanged();
    setLastUploadStatus(tr("✅ Uploaded: %1").arg(displayName));
    const QPointer<AppState> self(this);
    // "Open" is the default action alone: servers that draw every action as a button show
    // one "Open".
    const NotificationCenter::Action open{QStringLiteral("default"), tr("Open"),
                                          [url] { openInBrowser(url); }};
    const NotificationCenter::Action remove{QStringLiteral("delete"), tr("Delete"), [self, url] {
                                                if (self)
                                                    self->deleteFromServer(url);
                                            }};
    if (RetryPolicy::replacesClipboard(outcome.request.askedAt, now)) {
        Clipboard::setText(url);
        notifySuccess(notice, tr("URL copied to clipboard: %1").arg(url), {open}, {remove});
        answer(Outcome{url, {}});
        return;
    }
    // Long after it was asked for, the clipboard holds what the user has copied since.
    const auto copy = [self, url, displayName] {
        if (self)
            self->copyFromHistory({url, displayName, {}, {}, std::nullopt});
    };
    notifySuccess(notice, tr("%1 is online: %2").arg(displayName, url),
                  {open, {QStringLiteral("copy"), tr("Copy Link"), copy}}, {remove});
    answer(Outcome{url, {}});
}

// The history of uploads.

void AppState::copyFromHistory(const UploadHistory::Entry& entry) {
    if (m_deletedUrls.contains(entry.url)) {
        setLastUploadStatus(
            tr("%1 was deleted from the server: its link is not copied").arg(entry.displayName));
        return;
    }
    Clipboard::setText(entry.url);
    setLastUploadStatus(tr("📋 Copied: %1").arg(entry.displayName));
}

void AppState::openFromHistory(const UploadHistory::Entry& entry) {
    openInBrowser(entry.url);
}

// Deleting an upload from its server.

void AppState::deleteFromServer(const QString& url) {
    track([](QCoro::Task<Deletion> deletion) -> QCoro::Task<> {
        co_await std::move(deletion);
    }(deleteUpload(url)));
}

QCoro::Task<AppState::Deletion> AppState::deleteUpload(QString url) {
    if (m_shuttingDown)
        co_return Deletion{false, quitting().failure};
    const QPointer<AppState> self(this);
    ++m_runningTasks;
    const Deletion deletion = co_await removeFromServer(std::move(url));
    if (self && --self->m_runningTasks == 0)
        emit self->tasksFinished();
    co_return deletion;
}

AppState::Deletion AppState::deletionFailed(const QString& name, const TranslatableText& reason) {
    Log::write(
        QStringLiteral("❌ Could not delete %1 from the server: %2").arg(name, reason.english()));
    const QString shown = reason.translated();
    const QString status = tr("❌ Could not delete %1: %2").arg(name, shown);
    setLastUploadStatus(status);
    sendNotification(tr("❌ Delete Failed"), tr("%1 is still on the server: %2").arg(name, shown),
                     true);
    return Deletion{false, status};
}

QCoro::Task<AppState::Deletion> AppState::removeFromServer(QString url) {
    const QPointer<AppState> self(this);
    const std::optional<UploadHistory::Entry> entry = co_await m_history.find(url);
    if (!self)
        co_return Deletion{false, quitting().failure};
    if (!entry)
        co_return deletionFailed(
            url,
            TranslatableText("AppState",
                             QT_TRANSLATE_NOOP("AppState", "it is not among the uploads Pellidor "
                                                           "remembers")));
    const QString name = entry->displayName;
    if (!entry->location)
        co_return deletionFailed(
            name, TranslatableText("AppState",
                                   QT_TRANSLATE_NOOP("AppState",
                                                     "Pellidor did not record where this upload "
                                                     "went on the server (it is older than "
                                                     "that)")));
    if (m_deleting.contains(url))
        co_return deletionFailed(
            name, TranslatableText("AppState",
                                   QT_TRANSLATE_NOOP("AppState", "it is being deleted already")));
    const RemoteLocation location = *entry->location;
    m_deleting.insert(url);
    co_await storedPasswordAnswer();
    if (!self)
        co_return Deletion{false, quitting().failure};
    // The stored password is the settings' server's; another server's is not stored.
    const bool withStoredPassword =
        location.sameAccountAs(m_settings) && (m_hasStoredPassword || !m_passwordProblem.isEmpty());
    Log::write(QStringLiteral("🗑️ Deleting %1 from %2@%3")
                   .arg(name, location.username, location.hostname));
    setLastUploadStatus(tr("🗑️ Deleting %1 from the server...").arg(name));
    std::optional<Removal> removal;
    TranslatableText reason;
    try {
        removal = co_await uploadService().removeUploaded(location, m_settings, withStoredPassword);
    } catch (const UploadError& error) {
        // The text alone: "Upload failed: " would say the wrong thing.
        reason =
            error.kind() == UploadError::Kind::uploadFailed ? error.reason() : error.description();
    } catch (const std::exception& error) {
        reason = describe(error);
    }
    if (!self)
        co_return Deletion{false, quitting().failure};
    m_deleting.remove(url);
    if (m_shuttingDown)
        co_return Deletion{false, quitting().failure};
    if (!removal)
        co_return deletionFailed(name, reason);

    // The file is gone from the server: so is its entry, and its address from the clipboard.
    m_history.remove(url);
    m_deletedUrls.insert(url);
    Clipboard::withdraw(url);
    emit historyChanged();
    const bool removedNow = *removal == Removal::removed;
    Log::write(
        removedNow
            ? QStringLiteral("✅ Deleted %1 from the server").arg(name)
            : QStringLiteral("✅ %1 was no longer on the server; its entry is removed").arg(name));
    const QString status =
        removedNow
            ? tr("🗑️ Deleted from the server: %1").arg(name)
            : tr("🗑️ %1 was no longer on the server; removed from Recent Uploads").arg(name);
    setLastUploadStatus(status);
    sendNotification(tr("🗑️ Deleted from Server"),
                     removedNow ? tr("%1 is no longer online: %2").arg(name, url)
                                : tr("%1 was no longer on the server: %2").arg(name, url),
                     false);
    co_return Deletion{true, status};
}

void AppState::clearHistory() {
    m_history.clear();
    emit historyChanged();
}

// The clipboard upload.

void AppState::uploadClipboard() {
    if (m_shuttingDown)
        return;
    track([](QCoro::Task<Outcome> upload) -> QCoro::Task<> {
        co_await std::move(upload);
    }(handleUploadClipboard()));
}

QCoro::Task<AppState::Outcome> AppState::uploadClipboardContent() {
    if (m_shuttingDown)
        co_return quitting();
    co_return co_await counted(handleUploadClipboard());
}

QCoro::Task<AppState::Outcome> AppState::uploadLocalFile(QString path) {
    const QFileInfo info(path);
    // Whoever names the file, only a regular one is read: a pipe or a device would hold the
    // transfer program, and a link may point anywhere by the time it runs.
    if (info.isSymLink() || !info.isFile())
        co_return Outcome{std::nullopt, tr("❌ Not a regular file: %1").arg(path)};
    if (m_shuttingDown)
        co_return quitting();
    co_return co_await counted(uploadNamedFile(info.absoluteFilePath()));
}

QCoro::Task<AppState::Outcome> AppState::counted(QCoro::Task<Outcome> task) {
    const QPointer<AppState> self(this);
    ++m_runningTasks;
    Outcome outcome = co_await std::move(task);
    if (self && --self->m_runningTasks == 0)
        emit self->tasksFinished();
    co_return outcome;
}

QCoro::Task<AppState::Outcome> AppState::uploadNamedFile(QString path) {
    const QPointer<AppState> self(this);
    co_await storedPasswordAnswer();
    if (!self)
        co_return quitting();
    if (!settingsAreValid())
        co_return settingsMissing();
    const QUrl fileUrl = QUrl::fromLocalFile(path);
    const QString name = fileUrl.fileName();
    const QString remoteFileName = freshRemoteName(fileUrl);
    // (A named value: GCC destroys a braced temporary in a co_await's arguments twice.)
    Announcement announcement{tr("📤 Uploading %1...").arg(name), tr("Uploading File"), name, false};
    co_return co_await uploadFile(path, remoteFileName, UploadQueue::Kind::file,
                                  std::move(announcement));
}

AppState::Outcome AppState::settingsMissing() {
    return Outcome{std::nullopt, reportInvalidSettings(false)};
}

QCoro::Task<AppState::Outcome> AppState::handleUploadClipboard() {
    const QPointer<AppState> self(this);
    Log::write(QStringLiteral("📋 Upload clipboard triggered"));
    // Another program may have stored the password since it was last asked.
    co_await freshStoredPasswordAnswer();
    if (!self)
        co_return quitting();
    if (!settingsAreValid())
        co_return settingsMissing();

    const Clipboard::Content copied = co_await Clipboard::read();
    if (!self)
        co_return quitting();

    if (copied.kind == Clipboard::Content::Kind::file) {
        const QUrl fileUrl = QUrl::fromLocalFile(copied.filePath);
        const QString name = fileUrl.fileName();
        Log::write(QStringLiteral("📋 Found file URL in clipboard: %1").arg(name));
        const QString remoteFileName = freshRemoteName(fileUrl);
        Announcement announcement{tr("📤 Uploading %1 from clipboard...").arg(name),
                                  tr("Uploading from Clipboard"), name, false};
        co_return co_await uploadFile(copied.filePath, remoteFileName,
                                      UploadQueue::Kind::clipboardFile, std::move(announcement));
    }

    if (copied.kind == Clipboard::Content::Kind::text) {
        Log::write(QStringLiteral("📋 Found text in clipboard, creating text file"));
        QString file;
        try {
            file = createClipboardFile(m_queue->clipboardFolder(), QStringLiteral(".txt"),
                                       copied.text.toUtf8());
        } catch (const std::exception& error) {
            const QString failure =
                tr("Could not create temp file: %1").arg(describe(error).translated());
            sendNotification(tr("❌ Upload Failed"), failure, true);
            co_return Outcome{std::nullopt, failure};
        }
        const QString remoteFileName = freshRemoteName(QUrl::fromLocalFile(file));
        // The queue removes the file when the upload has ended.
        Announcement announcement{tr("📤 Uploading text from clipboard..."), tr("Uploading Text"),
                                  tr("Text content from clipboard"), false};
        co_return co_await uploadFile(file, remoteFileName, UploadQueue::Kind::clipboardText,
                                      std::move(announcement));
    }

    if (copied.kind == Clipboard::Content::Kind::image) {
        Log::write(QStringLiteral("📋 Found image in clipboard, creating PNG file"));
        const std::optional<QByteArray> png = toPng(copied.image);
        if (!png) {
            const QString failure = tr("Could not convert clipboard image to PNG");
            sendNotification(tr("❌ Upload Failed"), failure, true);
            co_return Outcome{std::nullopt, failure};
        }
        QString file;
        try {
            file = createClipboardFile(m_queue->clipboardFolder(), QStringLiteral(".png"), *png);
        } catch (const std::exception& error) {
            const QString failure =
                tr("Could not save clipboard image: %1").arg(describe(error).translated());
            sendNotification(tr("❌ Upload Failed"), failure, true);
            co_return Outcome{std::nullopt, failure};
        }
        const QString remoteFileName = freshRemoteName(QUrl::fromLocalFile(file));
        Announcement announcement{tr("📤 Uploading image from clipboard..."), tr("Uploading Image"),
                                  tr("Image from clipboard"), false};
        co_return co_await uploadFile(file, remoteFileName, UploadQueue::Kind::clipboardImage,
                                      std::move(announcement));
    }

    const QString empty = tr("No file, text, or image found in clipboard");
    sendNotification(tr("❌ Clipboard Empty"), empty, true);
    co_return Outcome{std::nullopt, empty};
}
