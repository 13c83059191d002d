#include "NotifyRecorder.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString connectionName = QStringLiteral("pellidor-notify-recorder");
} // namespace

NotifyRecorder::NotifyRecorder()
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) {
    m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                         QDBusConnection::ExportAllSlots);
    m_registered = m_bus.registerService(serviceName);
}

NotifyRecorder::~NotifyRecorder() {
    m_bus.unregisterService(serviceName);
    m_bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    QDBusConnection::disconnectFromBus(connectionName);
}

QStringList NotifyRecorder::summaries() const {
    QStringList result;
    for (const Call& call : m_calls)
        result << call.summary;
    return result;
}

uint NotifyRecorder::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                            const QString& summary, const QString& body, const QStringList& actions,
                            const QVariantMap& hints, int) {
    if (m_failing) {
        ++m_refused;
        sendErrorReply(QStringLiteral("org.pellidor.Test.Refused"),
                       QStringLiteral("refused by the test"));
        return 0;
    }
    m_calls.append(Call{appName, replacesId, appIcon, summary, body, actions, hints, m_nextId});
    emit notified();
    return m_nextId++;
}

QStringList NotifyRecorder::GetCapabilities() {
    ++m_capabilityQuestions;
    if (m_failing) {
        sendErrorReply(QStringLiteral("org.pellidor.Test.Refused"),
                       QStringLiteral("refused by the test"));
        return {};
    }
    return m_capabilities;
}

QString NotifyRecorder::GetServerInformation(QString& vendor, QString& version,
                                             QString& specVersion) {
    vendor = QStringLiteral("Pellidor tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("notify-recorder");
}

void NotifyRecorder::CloseNotification(uint) {}

void NotifyRecorder::invokeAction(uint id, const QString& actionKey) {
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"), serviceName,
                                   QStringLiteral("ActionInvoked"));
    signal << id << actionKey;
    m_bus.send(signal);
}

void NotifyRecorder::close(uint id, uint reason) {
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"), serviceName,
                                   QStringLiteral("NotificationClosed"));
    signal << id << reason;
    m_bus.send(signal);
}

namespace {
const QString anotherProgram = QStringLiteral("another-program");
} // namespace

AnotherBusClient::AnotherBusClient()
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, anotherProgram)) {}

AnotherBusClient::~AnotherBusClient() {
    QDBusConnection::disconnectFromBus(anotherProgram);
}

std::optional<uint> AnotherBusClient::notify() {
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify << QStringLiteral("other") << 0u << QString() << QStringLiteral("x")
           << QStringLiteral("y") << QStringList{QStringLiteral("default"), QStringLiteral("Go")}
           << QVariantMap() << -1;
    const QDBusMessage reply = m_bus.call(notify, QDBus::BlockWithGui);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().first().toUInt();
}
