#include "StandInNetworkManager.h"

#include <QDBusConnection>

StandInNetworkManager::StandInNetworkManager(uint state)
    : m_state(state) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_registered = bus.registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), this,
                                      QDBusConnection::ExportAllProperties |
                                          QDBusConnection::ExportAllSignals) &&
                   bus.registerService(QStringLiteral("org.freedesktop.NetworkManager"));
}

StandInNetworkManager::~StandInNetworkManager() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QStringLiteral("org.freedesktop.NetworkManager"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/NetworkManager"));
}

void StandInNetworkManager::setState(uint state) {
    m_state = state;
    emit StateChanged(state);
}
