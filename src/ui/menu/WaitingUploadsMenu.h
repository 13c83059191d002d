#pragma once

#include <QMenu>
#include <QString>

class UploadQueue;

// The tray menu's "Waiting Uploads" submenu: each upload that waits to be tried again,
// "{name} — {reason}", and under it "Remove from Queue". Plain actions only, so that a desktop
// shell drawing the menu from its exported form shows it whole. Follows the queue as it
// changes.
class WaitingUploadsMenu : public QMenu {
    Q_OBJECT

public:
    explicit WaitingUploadsMenu(UploadQueue& queue, QWidget* parent = nullptr);

    // Whether a desktop shell draws the menu from its exported form (see MenuText).
    void setExported(bool exported);

private:
    void rebuild();

    UploadQueue& m_queue;
    bool m_exported = false;
};
