#pragma once

#include <QDBusConnection>
#include <QThread>

#include <atomic>
#include <memory>

class QDBusVirtualObject;

// A Secret Service that has stopped answering: it takes org.freedesktop.secrets on the test's
// session bus, over a connection of its own, accepts every call on every object path and never
// replies, so each caller waits until its own time-out. The calls are taken on a thread of its
// own, so the test's main thread is never held up by the fixture itself. The name must be free:
// register the test with NO_KEYRING (or stop the keyring first).
class FrozenSecretService {
public:
    FrozenSecretService();
    ~FrozenSecretService();
    FrozenSecretService(const FrozenSecretService&) = delete;
    FrozenSecretService& operator=(const FrozenSecretService&) = delete;

    // True once the service name is ours.
    bool isServing() const { return m_serving; }
    // How many calls have reached the service (none of them answered).
    int callsReceived() const { return m_calls->load(); }

private:
    const std::shared_ptr<std::atomic_int> m_calls;
    QThread m_thread;
    std::unique_ptr<QDBusVirtualObject> m_object;
    QDBusConnection m_bus;
    bool m_serving = false;
};
