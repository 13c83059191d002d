#pragma once

#include <QProcess>

// A GNOME Keyring on the test's bus, unlocked, with its data in the test's XDG_DATA_HOME, so
// what one stores the next one started finds. For tests registered with NO_KEYRING, which
// start and stop the Secret Service themselves.
class GnomeKeyring {
public:
    GnomeKeyring();
    // Stops the daemon and waits until its name has left the bus.
    ~GnomeKeyring();
    GnomeKeyring(const GnomeKeyring&) = delete;
    GnomeKeyring& operator=(const GnomeKeyring&) = delete;

    // True once the daemon owns the service name.
    bool isReady() const { return m_ready; }

    // Stops the daemon where it stands (SIGSTOP): it keeps its name and answers nothing, as a
    // hung keyring does; resume() lets it go on. The destructor resumes a stopped one.
    void freeze();
    void resume();

    // Whether anyone owns the Secret Service's name on the session bus.
    static bool serviceIsOnTheBus();

private:
    QProcess m_process;
    bool m_ready = false;
    bool m_frozen = false;
};
