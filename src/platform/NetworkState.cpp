#include "NetworkState.h"

#include "Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {

const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString objectPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString interface = QStringLiteral("org.freedesktop.NetworkManager");

// NetworkManager's NMState values that say no network is up.
constexpr std::uint32_t asleep = 10;
constexpr std::uint32_t connecting = 40;

// An answer that does not come within this long counts as none.
constexpr int askTimeout = 2000;

} // namespace

NetworkState::NetworkState(QObject* parent)
    : QObject(parent)
    , m_watcher(new QDBusServiceWatcher(service, QDBusConnection::systemBus(),
                                        QDBusServiceWatcher::WatchForOwnerChange, this)) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    bus.connect(service, objectPath, interface, QStringLiteral("StateChanged"), this,
                SLOT(onStateChanged(uint)));
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // Gone: nothing tells the network is down any more. Back: ask what it says.
                ++m_asked;
                if (newOwner.isEmpty())
                    take(0);
                else
                    askState();
            });
    askState();
}

NetworkState::~NetworkState() = default;

bool NetworkState::meansOffline(std::uint32_t state) {
    return state >= asleep && state <= connecting;
}

void NetworkState::onStateChanged(uint state) {
    // A newer word than any answer still on its way.
    ++m_asked;
    take(state);
}

void NetworkState::askState() {
    const std::uint64_t asked = ++m_asked;
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    message << interface << QStringLiteral("State");
    // NetworkManager is not started on demand: a bus without it answers at once.
    message.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(
        QDBusConnection::systemBus().asyncCall(message, askTimeout), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, asked](QDBusPendingCallWatcher* watcher) {
                watcher->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *watcher;
                if (asked != m_asked || reply.isError())
                    return;
                bool ok = false;
                const uint state = reply.value().variant().toUInt(&ok);
                if (ok)
                    take(state);
            });
}

void NetworkState::take(std::uint32_t state) {
    const bool offline = meansOffline(state);
    if (offline == m_offline)
        return;
    m_offline = offline;
    Log::write(offline ? QStringLiteral("📴 The network is down: uploads wait for it")
                       : QStringLiteral("📶 The network is back"));
    emit offlineChanged(offline);
}
