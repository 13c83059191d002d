#pragma once

#include <QWidget>

class AppState;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SettingsDraft;

// The General tab: launch at login, watching from the start and removing location and camera
// data from images (each switched at once, without the window's Save), the watched folders, the
// version and build, and what the program needs from the desktop.
class GeneralSettingsContent : public QWidget {
    Q_OBJECT

public:
    GeneralSettingsContent(AppState& appState, SettingsDraft& draft, QWidget* parent = nullptr);

    // Adds a card below the tab's own ones (the column's closing stretch stays last).
    void addCard(QWidget* card);

    QCheckBox* launchAtLoginToggle() const { return m_launchAtLogin; }
    QCheckBox* watchAtStartToggle() const { return m_watchAtStart; }
    QCheckBox* removeMetadataToggle() const { return m_removeMetadata; }
    QLabel* versionLabel() const { return m_version; }
    QLabel* buildLabel() const { return m_build; }
    QPushButton* systemSettingsButton() const { return m_systemSettings; }

private:
    SettingsDraft& m_draft;
    QVBoxLayout* m_cards;
    QCheckBox* m_launchAtLogin;
    QCheckBox* m_watchAtStart;
    QCheckBox* m_removeMetadata;
    QLabel* m_version;
    QLabel* m_build;
    QPushButton* m_systemSettings;
};
