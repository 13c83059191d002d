#include "NotificationCenter.h"

#include <QCoreApplication>
#include <QCoro/QCoroDBus>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// A server that does not answer within this time is taken as failed; the bus's own limit of
// 25 seconds would keep each caller waiting far too long.
constexpr int callTimeoutMs = 5000;

// Urgency levels and sound names as freedesktop.org's notification and sound-naming
// standards define them.
constexpr uchar urgencyNormal = 1;
constexpr uchar urgencyCritical = 2;

QString describe(const QDBusError& error) {
    return QStringLiteral("%1: %2").arg(error.name(), error.message());
}

QString describe(const QDBusMessage& reply) {
    return QStringLiteral("%1: %2").arg(reply.errorName(), reply.errorMessage());
}

QString applicationName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Pellidor") : name;
}

} // namespace

QCoro::Task<NotificationCenter::Permission> NotificationCenter::requestPermission() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return Permission{false, describe(bus.lastError())};

    // A server that tells what it can do is one that shows notifications. The call may start
    // a server that the bus knows how to activate.
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    const QDBusMessage reply = co_await bus.asyncCall(call, callTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        co_return Permission{true, {}};
    if (reply.errorName() == u"org.freedesktop.DBus.Error.ServiceUnknown" ||
        reply.errorName() == u"org.freedesktop.DBus.Error.NameHasNoOwner")
        co_return Permission{false, {}};
    co_return Permission{false, describe(reply)};
}

QCoro::Task<NotificationCenter::Posted> NotificationCenter::post(QString title, QString body,
                                                                 bool isError) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return Posted{std::nullopt, describe(bus.lastError())};

    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"),
                 QVariant::fromValue<uchar>(isError ? urgencyCritical : urgencyNormal));
    hints.insert(QStringLiteral("sound-name"), isError ? QStringLiteral("dialog-warning")
                                                       : QStringLiteral("message-new-instant"));

    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call << applicationName() // app_name
         << quint32(0)        // replaces_id: always a new notification
         << QString()         // app_icon
         << title             // summary
         << body              // body
         << QStringList()     // actions
         << hints             // hints
         << qint32(-1);       // expire_timeout: the server's default
    const QDBusMessage reply = co_await bus.asyncCall(call, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        co_return Posted{std::nullopt, describe(reply)};
    const QVariantList arguments = reply.arguments();
    if (arguments.isEmpty() || !arguments.first().canConvert<quint32>())
        co_return Posted{std::nullopt, QStringLiteral("The notification server gave no id")};
    co_return Posted{arguments.first().value<quint32>(), {}};
}
