#pragma once

#include <QWidget>

class AppState;
class SettingsDraft;

// The Server tab: protocol, host, port, credentials, folders and TLS options.
class ServerSettingsContent : public QWidget {
    Q_OBJECT

public:
    ServerSettingsContent(AppState& appState, SettingsDraft& draft, QWidget* parent = nullptr);

private:
    AppState& m_appState;
    SettingsDraft& m_draft;
};
