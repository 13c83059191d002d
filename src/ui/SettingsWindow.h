#pragma once

#include "TransferLimits.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

class AppState;
class SettingsView;

// The settings window's own program (pellidor-settings), started by the tray program: a
// controller of its own in the settings window's role and the one window, shown at start and
// raised when the tray program asks again. The program ends when the window has been closed
// and its connection test (if one runs) has ended, and when the tray program is gone.
class SettingsWindow : public QObject {
    Q_OBJECT

public:
    // The program's whole run; returns the exit status.
    static int run(int argc, char* argv[]);

    explicit SettingsWindow(TransferLimits limits = {}, QObject* parent = nullptr);
    ~SettingsWindow() override;

    AppState& appState() const { return *m_appState; }
    SettingsView& view() const { return *m_view; }

    // For ending: the controller's tear-down, then the end of a connection test under way.
    QCoro::Task<> shutDown();

signals:
    // The window was closed, and no connection test runs any more: the program may end.
    void finished();

private:
    QCoro::Task<> closed();

    std::unique_ptr<AppState> m_appState;
    std::unique_ptr<SettingsView> m_view;
};
