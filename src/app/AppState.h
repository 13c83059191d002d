#pragma once

#include "NotificationCenter.h"
#include "RetryPolicy.h"
#include "TransferLimits.h"
#include "UploadHistory.h"
#include "UploadNotifications.h"
#include "UploadQueue.h"
#include "UploadSettings.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

namespace RunningInstance {
class ShortcutSignal;
struct ShortcutAnswer;
} // namespace RunningInstance
class GlobalKeyGrab;
class GlobalShortcutsPortal;
class ScreenshotMonitor;
class SecretServiceWatcher;
class UploadService;
struct GlobalKeyPress;

Q_DECLARE_METATYPE(UploadSettings)

// The application controller: holds the live settings, the watching state and the one-line
// status, owns the screenshot monitor, the upload queue and the global shortcut, asks the
// queue for every upload and reports how each ended. Everything happens on the main thread;
// uploads are tasks that suspend while a transfer program runs, so several can be in flight at
// once and report in the order in which they finish.
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isMonitoring READ isMonitoring NOTIFY isMonitoringChanged)
    Q_PROPERTY(QString lastUploadStatus READ lastUploadStatus NOTIFY lastUploadStatusChanged)
    Q_PROPERTY(UploadSettings settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(bool hasStoredPassword READ hasStoredPassword NOTIFY hasStoredPasswordChanged)
    Q_PROPERTY(ShortcutRoute shortcutRoute READ shortcutRoute NOTIFY shortcutRouteChanged)

public:
    // The time-out the upload service is made with.
    static constexpr double uploadTimeout = 60.0;

    // What the controller is made for: the program in the tray, or one command of the command
    // line run while no Pellidor is running, which takes no shortcut and posts no
    // notifications (nothing would be left to answer them), or the settings window's own
    // program: the settings loaded and the password's flag kept as the others do, but no
    // watching, no uploads of its own, no notifications and no shortcut; the program in the
    // tray takes what it stores and tells it who holds the shortcut.
    enum class Role { tray, command, settingsWindow };

    // Who holds the clipboard shortcut: the X11 grab (an X11 session), or in a Wayland session
    // the desktop through its portal, which may still be asked, hold it, have declined it,
    // have failed it or not answered; or nobody, in a Wayland session without that portal.
    // In the settings window's program, `trayUnknown` when the program in the tray did not
    // answer: who holds the shortcut is not known then.
    enum class ShortcutRoute {
        x11Grab,
        desktopAsked,
        desktop,
        declined,
        failed,
        noAnswer,
        none,
        trayUnknown
    };
    Q_ENUM(ShortcutRoute)

    // How one upload asked for by name ended: the public address, or the failure as the status
    // line says it.
    struct Outcome {
        std::optional<QString> url;
        QString failure;
    };

    // Loads the settings, asks for notifications and sets the global shortcut. Never waits for
    // the user and never starts watching; the uploads kept from the last run go on once it is
    // known whether a password is stored. Uploads run within `limits` and failed ones are
    // tried again on `retries` (tests shorten both).
    explicit AppState(QObject* parent = nullptr, TransferLimits limits = {},
                      RetryPolicy::Schedule retries = {}, Role role = Role::tray);
    ~AppState() override;

    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    bool isMonitoring() const { return m_isMonitoring; }
    const QString& lastUploadStatus() const { return m_lastUploadStatus; }
    const UploadSettings& settings() const { return m_settings; }
    void setSettings(const UploadSettings& settings);

    // Whether the secret store holds a non-empty server password, as this controller knows it
    // without asking: read off the interface thread at start-up, whenever the Secret Service
    // changes hands or reports a change of its items or collections, when refreshed, and set
    // by storePassword(). False until the first read is back.
    bool hasStoredPassword() const { return m_hasStoredPassword; }
    // The live settings' isValid with the kept flag; what the pipeline, the clipboard upload,
    // the menu and the log go by.
    bool settingsAreValid() const { return m_settings.isValid(m_hasStoredPassword); }
    // Stores the server password (the empty text: no password) and returns at once. The write
    // runs on the password's worker thread, after the ones asked for before it, and every
    // upload or connection test started from now on reads this text. The flag follows the
    // text at once; should the store refuse it, the flag follows what the store holds then.
    void storePassword(const QString& password);
    // Asks the secret store again whether a password is stored and returns at once; the flag
    // follows the answer. For the moments a user looks (the menu opens, the settings window
    // is shown): another program may have stored or removed it meanwhile.
    void refreshStoredPassword();

    // Starts watching. The first time with a public URL base that no upload has gone to and
    // that was never announced, the status line and a notification say where new screenshots
    // will be published.
    void startMonitoring();
    void stopMonitoring();
    // At start-up: starts watching when the user chose so (StartupWatching), once it is known
    // whether a password is stored and only when the settings are then valid.
    void watchAtLaunchIfChosen();
    // Whether JPEG and PNG files go without their location and camera data (the General tab's
    // switch, stored beside the settings record): asked as each upload attempt starts.
    bool removesMetadata() const { return m_removesMetadata; }
    // Stores the choice and takes it for the attempts that start from now on; false, keeping
    // the choice before, when it could not be stored.
    bool setRemovesMetadata(bool removes);
    // Persists the current settings and sets the global shortcut anew. True when the record
    // was stored; otherwise `reason`, when given, says what failed. In the settings window's
    // program the program in the tray is told, and sets the shortcut; its answer comes later
    // (hotkeyChanged, shortcutRouteChanged, or trayNotReached).
    bool saveSettings(QString* reason = nullptr);
    // In the tray: the settings as stored now (read from the preference files as at start-up:
    // the record and the choice on location and camera data) taken as setSettings() takes
    // them, and the global shortcut set anew; for the settings window's program, which
    // stored them.
    void takeStoredSettings();
    // In the tray: the stored choice on location and camera data taken.
    void takeMetadataChoice();
    void updateHotkey();
    // Uploads what the clipboard holds; returns at once.
    void uploadClipboard();
    // The same, for a caller that waits for the address.
    QCoro::Task<Outcome> uploadClipboardContent();
    // Uploads a local file as the clipboard's file upload does (its name, the naming style).
    // Only a regular file is read; anything else fails before a transfer starts.
    QCoro::Task<Outcome> uploadLocalFile(QString path);
    // Posts a desktop notification, with what the user can do from it where the server offers
    // that; returns at once (a failure is logged).
    void sendNotification(const QString& title, const QString& body, bool isError,
                          QList<NotificationCenter::Action> actions = {});

    // Every upload, newest first; each successful upload adds one.
    const UploadHistory& history() const { return m_history; }
    // Puts an earlier upload's address on the clipboard again, unless that upload was deleted
    // from its server (the status line says so then).
    void copyFromHistory(const UploadHistory::Entry& entry);
    // Opens an earlier upload's address in the user's browser.
    void openFromHistory(const UploadHistory::Entry& entry);
    void clearHistory();

    // How a deletion from the server ended: `deleted` when the file is gone from the server
    // (removed now, or no longer there) and its entry forgotten; `text` is the status line's.
    struct Deletion {
        bool deleted = false;
        QString text;
    };
    // Deletes the upload with the public address `url` from the server it went to (as its
    // history entry recorded it, whatever server the settings name now), then forgets its
    // entry; its address is never put on the clipboard again, and taken off it when it is
    // still there as Pellidor put it. The stored password is used only where the entry's
    // server and account are the settings' own; elsewhere only SSH keys can be. Reported in
    // the status line and a notification; on failure the entry is kept.
    QCoro::Task<Deletion> deleteUpload(QString url);
    // The same for the menu and notifications; returns at once.
    void deleteFromServer(const QString& url);

    // Ends the controller's work for quitting: no more shortcut or watching, every transfer
    // program stopped (SIGTERM, then SIGKILL after a short grace), then waits, for well under
    // a second, until the uploads and notifications under way have ended, so that no transfer
    // program or temporary file outlives the process.
    QCoro::Task<> shutDown();

    // The uploads asked for and not yet done: the menu lists those that wait.
    UploadQueue& uploadQueue() const { return *m_queue; }

    // For those who look inside: the upload service, the monitor while watching, whether the
    // global shortcut is set, and how many tasks are under way.
    const UploadService& uploadService() const;
    const ScreenshotMonitor* screenshotMonitor() const { return m_screenshotMonitor.get(); }
    bool hasHotkey() const { return m_keyGrab != nullptr; }
    ShortcutRoute shortcutRoute() const { return m_shortcutRoute; }
    // The keys the desktop assigned, in its own words, while it holds the shortcut.
    const QString& assignedShortcut() const { return m_assignedShortcut; }
    // Why the saved shortcut is not held (the key types no character a key position gives,
    // or the desktop refused the grab); empty while it is held.
    const QString& hotkeyFailure() const { return m_hotkeyFailure; }
    int runningTasks() const { return m_runningTasks; }

    // The character of the key at a virtual key code on a US keyboard (lower case), or
    // nothing for keys that have none.
    static std::optional<QString> keyCodeToChar(std::int64_t keyCode);
    // The virtual key code whose character is `key` (either case); nothing when no key has
    // it, and the global shortcut then cannot hold a combination with it.
    static std::optional<std::int64_t> charToKeyCode(const QString& key);

signals:
    void isMonitoringChanged(bool isMonitoring);
    void lastUploadStatusChanged(const QString& lastUploadStatus);
    void settingsChanged();
    void hasStoredPasswordChanged(bool hasStoredPassword);
    // The first answer on whether a password is stored has come (or one was stored since).
    void storedPasswordKnown();
    // A read of the flag has been answered (taken or not).
    void storedPasswordChecked();
    // The last task under way has finished.
    void tasksFinished();
    void historyChanged();
    // The global shortcut was set anew: held, or not with hotkeyFailure() saying why.
    void hotkeyChanged();
    // The user asked for the settings window (from a failure's notification).
    void settingsWindowRequested();
    void shortcutRouteChanged();
    // In the settings window's program: the program in the tray did not answer when told of
    // stored settings (they are stored; it has not taken them).
    void trayNotReached();

private:
    void setupNotifications();
    void cleanupEventTap();
    void setupGlobalHotkey();
    bool handleKeyPress(const GlobalKeyPress& press);
    // In a Wayland session: the shortcut bound through the desktop's portal.
    void bindThroughPortal();
    void takePortalState();
    void requestDesktopAccess();
    // The settings window's program: the tray's shortcut asked for and followed.
    void followTrayShortcut();
    QCoro::Task<> askTrayShortcut();
    QCoro::Task<> handSettingsToTray();
    QCoro::Task<> handMetadataChoiceToTray();
    // Takes the tray's answer on the shortcut, following its signals from then on; false, with
    // nothing claimed about the shortcut, when the tray gave none.
    bool takeTrayAnswer(const RunningInstance::ShortcutAnswer& answer);
    // Takes the tray's word on the shortcut (its route's name, the desktop's keys, why not held).
    void takeTrayShortcut(const QString& route, const QString& assigned, const QString& failure);
    void setLastUploadStatus(const QString& status);
    // Remembers that `publicURLBase` has been uploaded to or announced; true when it had not.
    bool rememberDestination(const QString& publicURLBase);
    void setMonitoring(bool monitoring);
    void setHasStoredPassword(bool stored);
    // Asks the secret store, without waiting on the interface thread, whether a password is
    // stored; the answer is taken unless storePassword() was called or another read asked
    // for meanwhile.
    void readStoredPassword();

    // Resumes once it is known whether a password is stored (at once, except just after
    // start-up while the first read is under way; bounded for a store that never answers).
    QCoro::Task<> storedPasswordAnswer();
    QCoro::Task<> watchAtLaunch();
    // Asks again and resumes with the answer taken (bounded as the store's calls are).
    QCoro::Task<> freshStoredPasswordAnswer();
    void takeStoredPasswordAnswer(std::uint64_t change, std::uint64_t read, bool stored,
                                  const QString& problem);
    QCoro::Task<> handleNewScreenshot(QUrl fileUrl);
    QCoro::Task<Outcome> handleUploadClipboard();
    QCoro::Task<Outcome> uploadNamedFile(QString path);
    // The settings lack something: said as reportInvalidSettings(false) does.
    Outcome settingsMissing();
    // Runs `task` (already started) to its end, counted in runningTasks(), and passes on
    // what it gives.
    QCoro::Task<Outcome> counted(QCoro::Task<Outcome> task);
    // What the user is told as an upload begins: the status line, then the "Uploading…"
    // notification (`title`, `name`; `screenshot` as UploadNotifications::started takes it).
    struct Announcement {
        QString status;
        QString title;
        QString name;
        bool screenshot = false;
    };
    // Queues one file; `announcement` is told once its transfer program has started (at once
    // for one that waits its turn behind others), and `ended`, when given, is told how the
    // upload ended.
    void enqueueUpload(QString localPath, QString remoteFileName, UploadQueue::Kind kind,
                       Announcement announcement, std::shared_ptr<QPromise<Outcome>> ended = {});
    // The same, resuming with how it ended.
    QCoro::Task<Outcome> uploadFile(QString localPath, QString remoteFileName,
                                    UploadQueue::Kind kind, Announcement announcement);
    // Tells the user that the upload has begun (its announcement, once; none for an upload
    // carried over from the last run or tried again).
    void announceStart(quint64 id);
    // For an upload that waits or has ended before its beginning was told: its notifications'
    // ticket without an "Uploading…" notification, the status line left to what came instead.
    void skipAnnouncement(quint64 id);
    // Tells everyone who waits for an upload that it will not end in this run.
    void answerWaitersQuitting();
    // What the user sees when an upload has ended, and what its caller hears.
    void reportOutcome(const UploadQueue::Outcome& outcome);
    // `ownActions` only where the notification is this upload's alone (see
    // UploadNotifications::succeeded).
    void notifySuccess(const UploadNotifications::Ticket& notice, const QString& body,
                       QList<NotificationCenter::Action> actions,
                       QList<NotificationCenter::Action> ownActions);
    // An upload's notifications begin (none for a command run on its own).
    void noticeStarted(quint64 id, const Announcement& announcement,
                       UploadNotifications::Start start);
    // A failure notification's click: it opens the settings.
    NotificationCenter::Action settingsAction();
    // Tells the user why an upload cannot start with the settings as they are: the password
    // the secret store could not be asked about, or settings not complete (in the status line
    // too when `showInStatus`); returns the text it showed.
    QString reportInvalidSettings(bool showInStatus);
    // The remote name for an upload of `fileUrl` under the current settings, never one this
    // controller has handed out before: a repeat gets "-2", "-3"… before its extension.
    QString freshRemoteName(const QUrl& fileUrl);
    // A failure's notification: a click on it opens the settings.
    void sendFailureNotification(const QString& title, const QString& body);
    // The one notification of an upload that waits to be tried again.
    void sendWaitingNotification(const QString& displayName, const TranslatableText& detail);

    QCoro::Task<Deletion> removeFromServer(QString url);
    // A deletion that did not happen, told as the status line and a notification.
    // The log has `reason` in English, the status line and the notification translated.
    Deletion deletionFailed(const QString& name, const TranslatableText& reason);

    // Runs `task` (already started) to its end, counted in runningTasks().
    void track(QCoro::Task<> task);
    QCoro::Task<> runTracked(QCoro::Task<> task);

    Role m_role;
    bool m_isMonitoring = false;
    QString m_lastUploadStatus;
    UploadSettings m_settings;
    UploadHistory m_history;
    // Every remote name handed out so far (uploads in the same second, the same original
    // name twice), so that no upload lands on another's file.
    QSet<QString> m_remoteNamesGiven;
    bool m_removesMetadata = true;
    // The public URL bases uploaded to or announced (KnownDestinations::placeOf).
    QSet<QString> m_knownDestinations;
    // The addresses of uploads deleted from their servers in this run (never copied again),
    // and of those being deleted now.
    QSet<QString> m_deletedUrls;
    QSet<QString> m_deleting;
    bool m_hasStoredPassword = false;
    // Why the last read could not tell whether a password is stored; empty when it could.
    QString m_passwordProblem;
    // Until the first answer, an upload waits for it instead of taking "no password" as final.
    bool m_storedPasswordKnown = false;
    // Counts storePassword() calls; an answer asked for before the latest call is stale.
    std::uint64_t m_passwordChanges = 0;
    // Counts reads of the flag; an answer older than one already taken is dropped, as the
    // reads need not answer in the order they were asked (a service that is replaced may
    // answer late).
    std::uint64_t m_passwordReads = 0;
    std::uint64_t m_passwordReadTaken = 0;
    std::unique_ptr<ScreenshotMonitor> m_screenshotMonitor;
    UploadQueue* m_queue;
    SecretServiceWatcher* m_secretServiceWatcher = nullptr;
    std::unique_ptr<GlobalKeyGrab> m_keyGrab;
    GlobalShortcutsPortal* m_portal = nullptr;
    ShortcutRoute m_shortcutRoute = ShortcutRoute::x11Grab;
    QString m_assignedShortcut;
    // The log says once that this session has no way to a global shortcut.
    bool m_noShortcutLogged = false;
    QString m_hotkeyFailure;
    // The settings window's program: the tray's signals on the shortcut, from the process
    // that answered the first question alone.
    RunningInstance::ShortcutSignal* m_trayShortcut = nullptr;
    std::unique_ptr<NotificationCenter> m_notifications;
    // The uploads' progress, results and burst summaries (after the centre it posts through).
    std::unique_ptr<UploadNotifications> m_uploadNotices;
    // The uploads in the queue: what is told as they begin, until it has been, their
    // notifications' tickets, and who waits to hear how they ended (by the queue's ids).
    QHash<quint64, Announcement> m_announcements;
    QHash<quint64, UploadNotifications::Ticket> m_notices;
    QHash<quint64, std::shared_ptr<QPromise<Outcome>>> m_waiters;
    int m_runningTasks = 0;
    bool m_shuttingDown = false;
};
