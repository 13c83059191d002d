#pragma once

#include "SettingsCard.h"
#include "WatchedFolders.h"

#include <QList>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The General tab's "Watched Folders" card: the Desktop and the screenshot tools' own folders
// as detected on this desktop, each with its tool, then the user's own folders, each with its
// "Every new image" tick and a button that removes it, and a button that adds one through the
// folder dialog. Every change is stored at once (no Save needed) and applies from the next
// start of monitoring.
class WatchedFoldersCard : public SettingsCard {
    Q_OBJECT

public:
    explicit WatchedFoldersCard(QWidget* parent = nullptr);

    // Detects the tools' folders again and shows the stored folders; done when shown.
    void refresh();

    // Adds a folder of the user's (as the folder dialog does); one already listed is not
    // added twice.
    void addFolder(const QString& path);

    // For those who look inside: the rows shown.
    QPushButton* addFolderButton() const { return m_addButton; }
    const QList<QLabel*>& detectedRows() const { return m_detectedRows; }
    const QList<QCheckBox*>& everyImageToggles() const { return m_everyImageToggles; }
    const QList<QPushButton*>& removeButtons() const { return m_removeButtons; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildOwnRows();
    void store();

    QVBoxLayout* m_detected;
    QVBoxLayout* m_own;
    QLabel* m_noOwn;
    QPushButton* m_addButton;
    WatchedFolders m_folders;
    QList<QLabel*> m_detectedRows;
    QList<QCheckBox*> m_everyImageToggles;
    QList<QPushButton*> m_removeButtons;
};
