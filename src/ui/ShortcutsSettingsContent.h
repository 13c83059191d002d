#pragma once

#include <QWidget>

class AppState;
class SettingsDraft;

// The Shortcuts tab: the global shortcut and its recorder.
class ShortcutsSettingsContent : public QWidget {
    Q_OBJECT

public:
    ShortcutsSettingsContent(AppState& appState, SettingsDraft& draft, QWidget* parent = nullptr);

private:
    AppState& m_appState;
    SettingsDraft& m_draft;
};
