#pragma once

#include "UploadHistory.h"

#include <QMenu>
#include <QString>

class AppState;

// The tray menu's "Recent Uploads" submenu: the newest uploads, each row its name and local
// time with a submenu of its own ("Copy Link", "Open", "Delete from Server"); "Clear History"
// at the end. Plain actions only,
// so a desktop shell that draws the menu from its exported form shows it whole. Follows the
// controller's history as it changes.
class RecentUploadsMenu : public QMenu {
    Q_OBJECT

public:
    // How many uploads the menu shows (the history keeps more).
    static constexpr qsizetype shownEntries = 10;
    static_assert(shownEntries <= UploadHistory::recentEntries,
                  "the history holds the rows the menu shows");

    explicit RecentUploadsMenu(AppState& state, QWidget* parent = nullptr);

    // A row's text as the user reads it: "{displayName} — {HH:mm}", the time in local time.
    static QString rowText(const UploadHistory::Entry& entry);

    // Whether a desktop shell draws the menu from its exported form (see MenuText).
    void setExported(bool exported);

private:
    void rebuild();

    AppState& m_state;
    bool m_exported = false;
};
