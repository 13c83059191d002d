#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// The desktop portal's global shortcuts on the test's session bus: the real xdg-desktop-portal,
// pointed by XDG_DESKTOP_PORTAL_DIR at a .portal file of the test's own, with the test's own
// backend behind it (shortcuts-portal-backend), which stands in for the compositor. Both are
// stopped when the object goes.
class ShortcutsPortal {
public:
    ShortcutsPortal();
    ~ShortcutsPortal();

    ShortcutsPortal(const ShortcutsPortal&) = delete;
    ShortcutsPortal& operator=(const ShortcutsPortal&) = delete;

    // True once the portal offers GlobalShortcuts; otherwise errorText() says why not.
    bool isReady() const { return m_error.isEmpty(); }
    const QString& errorText() const { return m_error; }

    // Ends the portal's process and starts a new one, as a session does when it restarts.
    bool restartPortal();

    // The code BindShortcuts answers with from now on (0 bound, 1 cancelled, 2 failed).
    bool setResponse(uint code);
    // The user presses the shortcut `id`: Activated in every open session. How many.
    int press(const QString& id);
    // The desktop assigns other keys and says so with ShortcutsChanged.
    bool reassign(const QString& trigger);
    // The preferred triggers bound so far, one per BindShortcuts call.
    QStringList bound();

private:
    bool startPortal();

    QProcess m_backend;
    QProcess m_portal;
    QString m_error;
};
