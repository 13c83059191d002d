#pragma once

#include <QCoro/QCoroTask>
#include <QDBusMessage>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// One Pellidor per user session, held as the session bus name org.pellidor.Pellidor. The
// holder exports the interface org.pellidor.Pellidor at /org/pellidor/Pellidor: ShowSettings()
// for a second start of the program, what the command line asks of the running program
// (uploads, watching, the history), and what the settings window's program needs of it (the
// settings it stored taken anew, the global shortcut's state). Every bus call is asynchronous
// and bounded in time.
class SessionInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pellidor.Pellidor")
    Q_PROPERTY(bool Watching READ watching NOTIFY WatchingChanged SCRIPTABLE true)

public:
    enum class Claim {
        owned,   // this process holds the name
        running, // another process holds it
        noBus,   // no session bus, or it did not answer: nothing to hold
    };

    // How an upload asked for over the bus ended: the address, or the failure's text.
    struct UploadAnswer {
        std::optional<QString> url;
        QString failure;
    };

    // How a deletion asked for over the bus ended: the status line's text either way.
    struct DeleteAnswer {
        bool deleted = false;
        QString text;
    };

    // One row of the history, newest first, as the bus carries it (a{sv} with "time" in
    // ISO 8601 UTC, "name", "url", "protocol").
    struct HistoryRow {
        QDateTime time;
        QString name;
        QString url;
        QString protocol;
    };

    // Who holds the global shortcut, as the bus carries it (a{sv} with "route", the route's
    // name, "assigned", the keys the desktop assigned, and "failure", why it is not held).
    struct ShortcutState {
        QString route;
        QString assigned;
        QString failure;
    };
    static QVariantMap toMap(const ShortcutState& state);
    static ShortcutState fromMap(const QVariantMap& map);

    // What the program does for each call. Calls that arrive before these are set are
    // answered with an error saying that Pellidor is still starting.
    struct Commands {
        std::function<QCoro::Task<UploadAnswer>(QString path)> uploadFile;
        std::function<QCoro::Task<UploadAnswer>()> uploadClipboard;
        // Nothing when done, or why not.
        std::function<std::optional<QString>(bool on)> setWatching;
        // The uploads whose address or name holds `text` in any case (all when it is empty),
        // newest first, at most `limit` of them (all when 0).
        std::function<QCoro::Task<QList<HistoryRow>>(QString text, qsizetype limit)> history;
        std::function<QCoro::Task<DeleteAnswer>(QString url)> deleteUpload;
        // The settings as stored now taken, the shortcut set anew; answers with its state then.
        std::function<ShortcutState()> takeStoredSettings;
        // The stored choice on location and camera data taken.
        std::function<void()> takeMetadataChoice;
        std::function<ShortcutState()> shortcutState;
    };

    explicit SessionInstance(QObject* parent = nullptr);
    ~SessionInstance() override;

    // Exports the object, then asks for the name without queueing.
    QCoro::Task<Claim> claim();

    // Asks the process holding the name to show its settings window; true once it answered.
    static QCoro::Task<bool> showRunningSettings();

    void setCommands(Commands commands);
    bool watching() const { return m_watching; }
    // Says on the bus that watching started or stopped (PropertiesChanged and WatchingChanged).
    void setWatching(bool on);
    // Says on the bus that the global shortcut's state changed (ShortcutChanged).
    void announceShortcut(const ShortcutState& state);

public slots:
    // Called over the bus by a second start of the program.
    Q_SCRIPTABLE void ShowSettings();
    // Uploads a file named by its absolute path; answers with its public address once it is
    // uploaded, or with the error org.pellidor.Pellidor.Error.UploadFailed.
    Q_SCRIPTABLE QString UploadFile(const QString& path, const QDBusMessage& message);
    // Uploads what the clipboard holds, as the shortcut does; answers as UploadFile.
    Q_SCRIPTABLE QString UploadClipboard(const QDBusMessage& message);
    Q_SCRIPTABLE void StartWatching(const QDBusMessage& message);
    Q_SCRIPTABLE void StopWatching(const QDBusMessage& message);
    // The uploads whose address or name holds `search` in any case (every one when it is
    // empty), newest first, at most `limit` of them (all when 0); answered once they are read.
    Q_SCRIPTABLE QList<QVariantMap> History(const QString& search, uint limit,
                                            const QDBusMessage& message);
    // Deletes the upload with the public address `url` from its server and forgets it;
    // answers with the status line's text once done, or with the error
    // org.pellidor.Pellidor.Error.DeleteFailed.
    Q_SCRIPTABLE QString DeleteUpload(const QString& url, const QDBusMessage& message);
    // Called by the settings window's program once it stored the settings: they are read
    // again from the preference files as at start-up and the shortcut set anew; answers with
    // the shortcut's state (see ShortcutState) once that is done.
    Q_SCRIPTABLE QVariantMap TakeStoredSettings(const QDBusMessage& message);
    // The same for the choice on location and camera data, stored at once by the window.
    Q_SCRIPTABLE void TakeMetadataChoice(const QDBusMessage& message);
    // The global shortcut's state now.
    Q_SCRIPTABLE QVariantMap Shortcut(const QDBusMessage& message);

signals:
    // Another start of the program asked for the settings window.
    void showSettingsRequested();
    Q_SCRIPTABLE void WatchingChanged(bool watching);
    Q_SCRIPTABLE void ShortcutChanged(const QVariantMap& state);

private:
    // False (with the error sent) while the commands are not set yet.
    bool ready(const QDBusMessage& message);
    void switchWatching(bool on, const QDBusMessage& message);
    void answerUpload(const QDBusMessage& message, QCoro::Task<UploadAnswer> upload);

    bool m_registered = false;
    bool m_watching = false;
    std::optional<Commands> m_commands;
};
