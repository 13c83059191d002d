#pragma once

#include <QWidget>

class AppState;
class SettingsDraft;

// The Filenames tab: how uploaded files are named, with a live preview.
class FilenameSettingsContent : public QWidget {
    Q_OBJECT

public:
    FilenameSettingsContent(AppState& appState, SettingsDraft& draft, QWidget* parent = nullptr);

private:
    AppState& m_appState;
    SettingsDraft& m_draft;
};
