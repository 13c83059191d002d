#include "SecretServiceWatcher.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

SecretServiceWatcher::SecretServiceWatcher(QObject* parent)
    : QObject(parent)
    , m_watcher(new QDBusServiceWatcher(QStringLiteral("org.freedesktop.secrets"),
                                        QDBusConnection::sessionBus(),
                                        QDBusServiceWatcher::WatchForOwnerChange, this)) {
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &SecretServiceWatcher::ownerChanged);
}

SecretServiceWatcher::~SecretServiceWatcher() = default;
