#pragma once

#include <QWidget>

class AppState;
class SettingsDraft;

// The General tab: launch at login, permissions and the version.
class GeneralSettingsContent : public QWidget {
    Q_OBJECT

public:
    GeneralSettingsContent(AppState& appState, SettingsDraft& draft, QWidget* parent = nullptr);

private:
    AppState& m_appState;
    SettingsDraft& m_draft;
};
