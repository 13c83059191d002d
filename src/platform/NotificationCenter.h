#pragma once

#include <QCoro/QCoroTask>
#include <QDBusServiceWatcher>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <optional>

class QDBusMessage;

// The desktop's notification service (org.freedesktop.Notifications on the session bus).
// Every notification is posted as a new one, so none replaces another. The calls never block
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

    explicit NotificationCenter(QObject* parent = nullptr);
    ~NotificationCenter() override;

    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Asks whether notifications can be shown. The answer also tells what the server can do,
    // which later notifications go by.
    QCoro::Task<Permission> requestPermission();

    // Posts one notification at once, with the application's icon and desktop entry. Errors are
    // shown with critical urgency and a warning sound, everything else with normal urgency and
    // a message sound.
    QCoro::Task<Posted> post(QString title, QString body, bool isError);

    // A body as a server that reads markup shows it as the same text: "&", "<" and ">" escaped.
    static QString escapeMarkup(const QString& text);

signals:
    // Another program has taken over the notification service, or it has gone; what the
    // server can do is asked anew with the next notification.
    void serverChanged();

private:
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
};
