#include "SecretServiceWatcher.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QTimer>

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.secrets");

struct Subscription {
    const char* interface;
    const char* member;
};

// On any object path of the service: items live under their collection's path, and a
// collection's lock state is one of its properties.
constexpr Subscription subscriptions[] = {
    {"org.freedesktop.Secret.Collection", "ItemCreated"},
    {"org.freedesktop.Secret.Collection", "ItemChanged"},
    {"org.freedesktop.Secret.Collection", "ItemDeleted"},
    {"org.freedesktop.Secret.Service", "CollectionCreated"},
    {"org.freedesktop.Secret.Service", "CollectionChanged"},
    {"org.freedesktop.Secret.Service", "CollectionDeleted"},
    {"org.freedesktop.DBus.Properties", "PropertiesChanged"},
};

} // namespace

SecretServiceWatcher::SecretServiceWatcher(QObject* parent)
    : QObject(parent)
    , m_watcher(new QDBusServiceWatcher(serviceName, QDBusConnection::sessionBus(),
                                        QDBusServiceWatcher::WatchForOwnerChange, this))
    , m_burst(new QTimer(this)) {
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &SecretServiceWatcher::ownerChanged);
    m_burst->setSingleShot(true);
    m_burst->setInterval(0);
    connect(m_burst, &QTimer::timeout, this, &SecretServiceWatcher::contentsChanged);
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const Subscription& subscription : subscriptions)
        bus.connect(serviceName, QString(), QString::fromLatin1(subscription.interface),
                    QString::fromLatin1(subscription.member), this, SLOT(onServiceSignal()));
}

SecretServiceWatcher::~SecretServiceWatcher() = default;

void SecretServiceWatcher::onServiceSignal() {
    m_burst->start();
}
