#pragma once

#include "SettingsProgram.h"
#include "TransferLimits.h"
#include "TrayIcon.h"

#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class AppState;
class MenuBarView;
class TrayHostProbe;

// The application: makes the one controller at launch and keeps it for the life of the
// process, shows the tray icon with its menu, and opens the settings window: its own program
// (SettingsProgram), started when it is first asked for and raised when asked for again, that
// ends when the window is closed. There is no main window.
class PellidorApp : public QObject {
    Q_OBJECT

public:
    // The program's whole run, from the display check to the tear-down; returns the exit
    // status. A second start in the same session opens the running one's settings window.
    static int run(int argc, char* argv[]);

    // How long a start without a tray waits for one before it tells the user: a panel
    // started with the session may come up after Pellidor.
    static constexpr std::chrono::milliseconds defaultTrayWait = std::chrono::seconds(15);

    explicit PellidorApp(TransferLimits limits = {},
                         std::chrono::milliseconds trayWait = defaultTrayWait,
                         QObject* parent = nullptr);
    ~PellidorApp() override;

    AppState& appState() const { return *m_appState; }
    MenuBarView& menu() const { return *m_menu; }
    // The tray icon once a tray is known to be there; null before.
    TrayIcon* trayIcon() const { return m_trayIcon; }
    // The settings window's program.
    SettingsProgram& settingsProgram() const { return *m_settingsProgram; }

    // For quitting: the controller's tear-down, then the settings window's program's end.
    QCoro::Task<> shutDown();

    // Opens the settings window, or brings it to the front.
    void showSettings();

private:
    QCoro::Task<> showTrayIcon();
    // Made for the tray there is: `exported` when a StatusNotifierItem host draws the menu.
    void makeTrayIcon(bool exported);
    void popupMenu();
    void reportMissingTray();
    // The icon and tooltip for the controller's state.
    void updateTrayIcon();
    // The menu was opened: a failure shown on the icon has been seen.
    void failureSeen();

    std::unique_ptr<AppState> m_appState;
    std::unique_ptr<MenuBarView> m_menu;
    // The menu a click shows where the tray's shell draws the exported one; made on first use.
    std::unique_ptr<MenuBarView> m_drawnMenu;
    TrayHostProbe* m_trayProbe;
    // While no tray is there: asks again now and then until the wait is over.
    QDeadlineTimer m_trayDeadline;
    QTimer m_trayPoll;
    // Start-up, and the tray's first reads of a new icon, are over once it fires: what they
    // left free goes back to the system.
    QTimer m_settled;
    TrayIcon* m_trayIcon = nullptr;
    bool m_failureUnseen = false;
    SettingsProgram* m_settingsProgram;
};
