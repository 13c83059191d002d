#pragma once

#include "NotificationCenter.h"
#include "TransferLimits.h"
#include "UploadHistory.h"
#include "UploadSettings.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

class GlobalKeyGrab;
class ScreenshotMonitor;
class SecretServiceWatcher;
class UploadService;
struct GlobalKeyPress;

Q_DECLARE_METATYPE(UploadSettings)

// The application controller: holds the live settings, the watching state and the one-line
// status, owns the screenshot monitor, the upload service and the global shortcut, and runs
// every upload. Everything happens on the main thread; uploads are tasks that suspend while a
// transfer program runs, so several can be in flight at once and report in the order in which
// they finish.
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isMonitoring READ isMonitoring NOTIFY isMonitoringChanged)
    Q_PROPERTY(QString lastUploadStatus READ lastUploadStatus NOTIFY lastUploadStatusChanged)
    Q_PROPERTY(UploadSettings settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(bool hasStoredPassword READ hasStoredPassword NOTIFY hasStoredPasswordChanged)

public:
    // The time-out the upload service is made with.
    static constexpr double uploadTimeout = 60.0;

    // Loads the settings, asks for notifications and sets the global shortcut. Never waits for
    // the user and never starts watching. Uploads run within `limits` (tests shorten them).
    explicit AppState(QObject* parent = nullptr, TransferLimits limits = {});
    ~AppState() override;

    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    bool isMonitoring() const { return m_isMonitoring; }
    const QString& lastUploadStatus() const { return m_lastUploadStatus; }
    const UploadSettings& settings() const { return m_settings; }
    void setSettings(const UploadSettings& settings);

    // Whether the secret store holds a non-empty server password, as this controller knows it
    // without asking: read off the interface thread at start-up and whenever the Secret
    // Service changes hands, and set by storePassword(). False until the first read is back.
    bool hasStoredPassword() const { return m_hasStoredPassword; }
    // The live settings' isValid with the kept flag; what the pipeline, the clipboard upload,
    // the menu and the log go by.
    bool settingsAreValid() const { return m_settings.isValid(m_hasStoredPassword); }
    // Stores the server password (the empty text: no password) and returns at once. The write
    // runs on the password's worker thread, after the ones asked for before it, and every
    // upload or connection test started from now on reads this text. The flag follows the
    // text at once; should the store refuse it, the flag follows what the store holds then.
    void storePassword(const QString& password);

    void startMonitoring();
    void stopMonitoring();
    // Persists the current settings and sets the global shortcut anew.
    void saveSettings();
    void updateHotkey();
    // Uploads what the clipboard holds; returns at once.
    void uploadClipboard();
    // Posts a desktop notification, with what the user can do from it where the server offers
    // that; returns at once (a failure is logged).
    void sendNotification(const QString& title, const QString& body, bool isError,
                          QList<NotificationCenter::Action> actions = {});

    // The last uploads, newest first; each successful upload adds one.
    const UploadHistory& history() const { return m_history; }
    // Puts an earlier upload's address on the clipboard again.
    void copyFromHistory(const UploadHistory::Entry& entry);
    void clearHistory();

    // Ends the controller's work for quitting: no more shortcut or watching, every transfer
    // program stopped (SIGTERM, then SIGKILL after a short grace), then waits, for well under
    // a second, until the uploads and notifications under way have ended, so that no transfer
    // program or temporary file outlives the process.
    QCoro::Task<> shutDown();

    // For those who look inside: the upload service, the monitor while watching, whether the
    // global shortcut is set, and how many tasks are under way.
    const UploadService& uploadService() const { return *m_uploadService; }
    const ScreenshotMonitor* screenshotMonitor() const { return m_screenshotMonitor.get(); }
    bool hasHotkey() const { return m_keyGrab != nullptr; }
    int runningTasks() const { return m_runningTasks; }

    // The character of the key at a virtual key code on a US keyboard (lower case), or
    // nothing for keys that have none.
    static std::optional<QString> keyCodeToChar(std::int64_t keyCode);

signals:
    void isMonitoringChanged(bool isMonitoring);
    void lastUploadStatusChanged(const QString& lastUploadStatus);
    void settingsChanged();
    void hasStoredPasswordChanged(bool hasStoredPassword);
    // The first answer on whether a password is stored has come (or one was stored since).
    void storedPasswordKnown();
    // The last task under way has finished.
    void tasksFinished();
    void historyChanged();
    // The user asked for the settings window (from a failure's notification).
    void settingsWindowRequested();

private:
    void setupNotifications();
    void cleanupEventTap();
    void setupGlobalHotkey();
    bool handleKeyPress(const GlobalKeyPress& press);
    void requestDesktopAccess();
    void setLastUploadStatus(const QString& status);
    void setMonitoring(bool monitoring);
    void setHasStoredPassword(bool stored);
    // Asks the secret store, without waiting on the interface thread, whether a password is
    // stored; the answer is taken unless storePassword() was called or another read asked
    // for meanwhile.
    void readStoredPassword();

    // Resumes once it is known whether a password is stored (at once, except just after
    // start-up while the first read is under way; bounded for a store that never answers).
    QCoro::Task<> storedPasswordAnswer();
    QCoro::Task<> handleNewScreenshot(QUrl fileUrl);
    QCoro::Task<> handleUploadClipboard();
    QCoro::Task<> uploadFile(QString localPath, QString remoteFileName, QString displayName);
    // A failure's notification: a click on it opens the settings.
    void sendFailureNotification(const QString& title, const QString& body);

    // Runs `task` (already started) to its end, counted in runningTasks().
    void track(QCoro::Task<> task);
    QCoro::Task<> runTracked(QCoro::Task<> task);

    bool m_isMonitoring = false;
    QString m_lastUploadStatus;
    UploadSettings m_settings;
    UploadHistory m_history;
    bool m_hasStoredPassword = false;
    // Until the first answer, an upload waits for it instead of taking "no password" as final.
    bool m_storedPasswordKnown = false;
    // Counts storePassword() calls; an answer asked for before the latest call is stale.
    std::uint64_t m_passwordChanges = 0;
    // Counts reads of the flag; only the latest one's answer is taken, as the reads need not
    // answer in the order they were asked (a service that is replaced may answer late).
    std::uint64_t m_passwordReads = 0;
    std::unique_ptr<ScreenshotMonitor> m_screenshotMonitor;
    // Shared with the uploads under way, which keep it while they run.
    std::shared_ptr<const UploadService> m_uploadService;
    SecretServiceWatcher* m_secretServiceWatcher = nullptr;
    std::unique_ptr<GlobalKeyGrab> m_keyGrab;
    std::unique_ptr<NotificationCenter> m_notifications;
    int m_runningTasks = 0;
    bool m_shuttingDown = false;
};
