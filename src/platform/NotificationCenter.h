#pragma once

#include <QCoro/QCoroTask>
#include <QDBusServiceWatcher>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDBusMessage;

// The desktop's notification service (org.freedesktop.Notifications on the session bus).
// A notification is posted as a new one unless the caller names one of its own to replace.
// The calls never block
// the event loop and are bounded in time, so a server that hangs cannot keep a caller waiting
// for long.
//
// What the server can do is asked once and kept until another program takes over the service
// name; a body goes escaped to a server that reads bodies as markup, so that a file name is
// always shown as the text it is.
class NotificationCenter : public QObject {
    Q_OBJECT

public:
    // What asking for permission gave: granted when a notification server answers; denied when
    // none is there; otherwise the error, in the bus's own words (name and message).
    struct Permission {
        bool granted = false;
        QString error;
    };

    // The server's id of a new notification, or the error (name and message) as `error`.
    struct Posted {
        std::optional<quint32> id;
        QString error;
    };

    // Something the user can do with a notification: `key` names it to the server ("default" is
    // a click on the notification itself), `label` is its button's text, and `run` is called
    // on the main thread when the user chooses it.
    struct Action {
        QString key;
        QString label;
        std::function<void()> run;
    };

    explicit NotificationCenter(QObject* parent = nullptr);
    ~NotificationCenter() override;

    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Asks whether notifications can be shown. The answer also tells what the server can do,
    // which later notifications go by.
    QCoro::Task<Permission> requestPermission();

    // Posts one notification at once, with the application's icon and desktop entry. Errors are
    // shown with critical urgency and a warning sound, everything else with normal urgency and
    // a message sound. The actions go with it when the server can show them; then each is run
    // when the server that showed the notification says the user chose it, until it closes.
    //
    // With `replaces` the id of a notification posted here, the server puts this one in its
    // place (it gives a new id when that one has closed meanwhile); its actions go with it.
    QCoro::Task<Posted> post(QString title, QString body, bool isError, QList<Action> actions = {},
                             quint32 replaces = 0);

    // How many notifications posted here still wait for the user's action.
    qsizetype openNotifications() const { return m_open.size(); }

    // A body as a server that reads markup shows it as the same text: "&", "<" and ">" escaped.
    static QString escapeMarkup(const QString& text);

signals:
    // Another program has taken over the notification service, or it has gone; what the
    // server can do is asked anew with the next notification.
    void serverChanged();

private slots:
    void onActionInvoked(const QDBusMessage& message);
    void onNotificationClosed(const QDBusMessage& message);

private:
    // A notification with actions, and the server (its unique bus name) that showed it: only
    // that server's word counts, as any program on the bus can send these signals.
    struct Open {
        QString server;
        QList<Action> actions;
    };

    // The server's answer to GetCapabilities: its capabilities, or the error that came instead.
    struct Capabilities {
        bool answered = false;
        QStringList names;
        QString errorName;
        QString error;
    };

    // What the server can do, asked when not yet known or when `askAgain` (one question at a
    // time; everyone asking meanwhile shares its answer).
    QFuture<Capabilities> capabilities(bool askAgain);
    static QCoro::Task<> askCapabilities(QPromise<Capabilities> promise);
    void forgetServer();

    QDBusServiceWatcher m_watcher;
    QFuture<Capabilities> m_capabilities;
    // Counts the servers seen, so that an answer from one that has gone is not taken.
    quint64 m_serverGeneration = 0;
    QHash<quint32, Open> m_open;
};
