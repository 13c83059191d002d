#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// A notification server for tests: owns org.freedesktop.Notifications on the session bus over a
// connection of its own (so calls really pass through the bus) and records every Notify call.
// With `failing` set it answers every call with an error instead. It tells the capabilities it is
// given, and sends the signals a server sends when the user acts on a notification.
class NotifyRecorder : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        uint id = 0;
    };

    NotifyRecorder();
    ~NotifyRecorder() override;

    // True once the service name is ours.
    bool isRegistered() const { return m_registered; }
    const QList<Call>& calls() const { return m_calls; }
    QStringList summaries() const;
    void setFailing(bool failing) { m_failing = failing; }
    // How many Notify calls were refused while failing.
    int refusedNotifications() const { return m_refused; }
    // What GetCapabilities answers ("body" and "sound" unless told otherwise), and how often it
    // was asked.
    void setCapabilities(const QStringList& capabilities) { m_capabilities = capabilities; }
    int capabilityQuestions() const { return m_capabilityQuestions; }

    // The signals a server sends when the user chooses an action of notification `id`, and
    // when the notification closes (reason 2: dismissed by the user).
    void invokeAction(uint id, const QString& actionKey);
    void close(uint id, uint reason = 2);

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout);
    QStringList GetCapabilities();
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);
    void CloseNotification(uint id);

signals:
    void notified();

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    bool m_failing = false;
    int m_refused = 0;
    uint m_nextId = 1;
    QList<Call> m_calls;
    QStringList m_capabilities{QStringLiteral("body"), QStringLiteral("sound")};
    int m_capabilityQuestions = 0;
};

// Another program on the session bus, with a connection of its own (closed when this goes): for
// notifications and signals that are not the program's.
class AnotherBusClient {
public:
    AnotherBusClient();
    ~AnotherBusClient();
    AnotherBusClient(const AnotherBusClient&) = delete;
    AnotherBusClient& operator=(const AnotherBusClient&) = delete;

    QDBusConnection& connection() { return m_bus; }
    // Posts a notification with a default action, as that program would: its id, or nothing
    // when the server did not answer.
    std::optional<uint> notify();

private:
    QDBusConnection m_bus;
};
