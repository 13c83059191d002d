#pragma once

#include <QWidget>

class AppState;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SettingsDraft;

// The General tab: launch at login and watching from the start (both switched at once, without
// the window's Save), the version and build, and what the program needs from the desktop.
class GeneralSettingsContent : public QWidget {
    Q_OBJECT

public:
    GeneralSettingsContent(AppState& appState, SettingsDraft& draft, QWidget* parent = nullptr);

    // Adds a card below the tab's own ones (the column's closing stretch stays last).
    void addCard(QWidget* card);

    QCheckBox* launchAtLoginToggle() const { return m_launchAtLogin; }
    QCheckBox* watchAtStartToggle() const { return m_watchAtStart; }
    QLabel* versionLabel() const { return m_version; }
    QLabel* buildLabel() const { return m_build; }
    QPushButton* systemSettingsButton() const { return m_systemSettings; }

private:
    SettingsDraft& m_draft;
    QVBoxLayout* m_cards;
    QCheckBox* m_launchAtLogin;
    QCheckBox* m_watchAtStart;
    QLabel* m_version;
    QLabel* m_build;
    QPushButton* m_systemSettings;
};
