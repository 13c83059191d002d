#include "FrozenSecretService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.secrets");
const QString connectionName = QStringLiteral("pellidor-frozen-secret-service");

// Takes every call below "/" and leaves it unanswered.
class Silence final : public QDBusVirtualObject {
public:
    explicit Silence(std::shared_ptr<std::atomic_int> calls)
        : m_calls(std::move(calls)) {}

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        if (message.type() == QDBusMessage::MethodCallMessage)
            ++*m_calls;
        return true;
    }

private:
    const std::shared_ptr<std::atomic_int> m_calls;
};

} // namespace

FrozenSecretService::FrozenSecretService()
    : m_calls(std::make_shared<std::atomic_int>(0))
    , m_object(std::make_unique<Silence>(m_calls))
    , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) {
    // Registered before it moves, as the connection gives it a helper object of its own.
    m_bus.registerVirtualObject(QStringLiteral("/"), m_object.get(), QDBusConnection::SubPath);
    m_thread.start();
    m_object->moveToThread(&m_thread);
    m_serving = m_bus.registerService(serviceName);
}

FrozenSecretService::~FrozenSecretService() {
    m_bus.unregisterService(serviceName);
    m_bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(connectionName);
    m_thread.quit();
    m_thread.wait();
}
