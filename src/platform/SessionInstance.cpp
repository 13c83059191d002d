#include "SessionInstance.h"

#include "ApplicationIdentity.h"

#include <QCoro/QCoroDBus>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

const QString objectPath = QStringLiteral("/org/pellidor/Pellidor");
constexpr int callTimeoutMs = 5000;
// The bus's RequestName flag and answers that we use.
constexpr uint doNotQueue = 4;
constexpr uint primaryOwner = 1;
constexpr uint alreadyOwner = 4;

} // namespace

SessionInstance::SessionInstance(QObject* parent)
    : QObject(parent) {}

SessionInstance::~SessionInstance() {
    if (m_registered)
        QDBusConnection::sessionBus().unregisterObject(objectPath);
}

QCoro::Task<SessionInstance::Claim> SessionInstance::claim() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return Claim::noBus;
    // Exported first, so that a call arriving right after the name is ours finds it.
    m_registered = bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    call << ApplicationIdentity::identifier << doNotQueue;
    const QDBusMessage reply = co_await bus.asyncCall(call, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        co_return Claim::noBus;
    const uint answer = reply.arguments().constFirst().toUInt();
    co_return answer == primaryOwner || answer == alreadyOwner ? Claim::owned : Claim::running;
}

QCoro::Task<bool> SessionInstance::showRunningSettings() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return false;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        ApplicationIdentity::identifier, objectPath, ApplicationIdentity::identifier,
        QStringLiteral("ShowSettings"));
    const QDBusMessage reply = co_await bus.asyncCall(call, callTimeoutMs);
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

void SessionInstance::ShowSettings() {
    emit showSettingsRequested();
}
