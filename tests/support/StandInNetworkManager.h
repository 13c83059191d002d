#pragma once

#include <QObject>

// NetworkManager as the program hears it: the State property and its StateChanged signal, on
// the test's bus (which stands for the system bus in the tests), for as long as it lives.
class StandInNetworkManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)

public:
    static constexpr uint disconnected = 20;
    static constexpr uint connectedGlobal = 70;

    explicit StandInNetworkManager(uint state);
    ~StandInNetworkManager() override;

    bool isRegistered() const { return m_registered; }
    uint state() const { return m_state; }
    void setState(uint state);

signals:
    void StateChanged(uint state);

private:
    uint m_state;
    bool m_registered = false;
};
