#pragma once

#include "SettingsView.h"
#include "TransferLimits.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>

class AppState;
class MenuBarView;
class QSystemTrayIcon;
class TrayHostProbe;

// The application: makes the one controller at launch and keeps it for the life of the
// process, shows the tray icon with its menu, and opens the settings window, made when it is
// first asked for and raised when asked for again. There is no main window.
class PellidorApp : public QObject {
    Q_OBJECT

public:
    // The program's whole run, from the display check to the tear-down; returns the exit
    // status. A second start in the same session opens the running one's settings window.
    static int run(int argc, char* argv[]);

    explicit PellidorApp(TransferLimits limits = {}, QObject* parent = nullptr);
    ~PellidorApp() override;

    AppState& appState() const { return *m_appState; }
    MenuBarView& menu() const { return *m_menu; }
    // The tray icon once a tray is known to be there; null before.
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    // The settings window once it has been opened; null before.
    SettingsView* settingsView() const { return m_settingsView; }

    // For quitting: the controller's tear-down, then the end of a connection test under way.
    QCoro::Task<> shutDown();

    // Opens the settings window, or brings it to the front.
    void showSettings();

private:
    QCoro::Task<> showTrayIcon();
    // Made for the tray there is: `exported` when a StatusNotifierItem host draws the menu.
    void makeTrayIcon(bool exported);
    void popupMenu();
    void reportMissingTray();

    std::unique_ptr<AppState> m_appState;
    std::unique_ptr<MenuBarView> m_menu;
    // The menu a click shows where the tray's shell draws the exported one; made on first use.
    std::unique_ptr<MenuBarView> m_drawnMenu;
    TrayHostProbe* m_trayProbe;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QPointer<SettingsView> m_settingsView;
};
