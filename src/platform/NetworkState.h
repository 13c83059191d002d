#pragma once

#include <QObject>

#include <cstdint>

class QDBusServiceWatcher;

// Whether the computer is offline, as NetworkManager tells it on the system bus (its State
// property, then its StateChanged signal). Nothing here waits: the property is asked without
// blocking, and until an answer comes, or where NetworkManager is not running, the network
// counts as up, so that callers simply try and see.
class NetworkState : public QObject {
    Q_OBJECT

public:
    explicit NetworkState(QObject* parent = nullptr);
    ~NetworkState() override;

    bool isOffline() const { return m_offline; }

    // Whether a NetworkManager state means that no network is up: asleep, disconnected,
    // disconnecting or still connecting. "Unknown" and every connected state (a local one
    // too: the server may be on the local network) do not.
    static bool meansOffline(std::uint32_t state);

signals:
    void offlineChanged(bool offline);

private slots:
    void onStateChanged(uint state);

private:
    void askState();
    void take(std::uint32_t state);

    QDBusServiceWatcher* m_watcher;
    bool m_offline = false;
    // Counts the questions asked, so that only the latest one's answer is taken.
    std::uint64_t m_asked = 0;
};
