#pragma once

#include <QHash>
#include <QIcon>
#include <QMenu>

class AppState;
class QAction;
class RecentUploadsMenu;
class WaitingUploadsMenu;

// The tray icon's menu, built from plain actions only so that a desktop shell drawing it from
// its exported D-Bus form shows every row: the watching state and the status line as disabled
// rows, start or stop, the clipboard upload with its shortcut, the recent uploads, the uploads
// waiting to be tried again, the settings, quitting. It keeps
// no state of its own and is redrawn whenever the controller's state changes; the symbols are
// drawn once per palette, and a row's icon is set again only when the picture changes.
class MenuBarView : public QMenu {
    Q_OBJECT

public:
    explicit MenuBarView(AppState& appState, QWidget* parent = nullptr);

    // Whether a desktop shell draws this menu from its exported D-Bus form (a StatusNotifierItem
    // tray) rather than Qt drawing it here; free texts are written for whoever draws them.
    bool isExported() const { return m_exported; }
    void setExported(bool exported);

    // The rows, for those who look inside.
    QAction* headerAction() const { return m_header; }
    QAction* statusActions(int line) const { return line == 0 ? m_status : m_statusMore; }
    QAction* startStopAction() const { return m_startStop; }
    QAction* uploadAction() const { return m_upload; }
    RecentUploadsMenu* recentUploadsMenu() const { return m_recentUploads; }
    QAction* retryAction() const { return m_retry; }
    WaitingUploadsMenu* waitingUploadsMenu() const { return m_waitingUploads; }
    QAction* settingsAction() const { return m_settings; }
    QAction* quitAction() const { return m_quit; }

    // The status text as the menu shows it: at most two lines of `lineLength` characters,
    // broken at a blank where one fits, the second cut with an ellipsis.
    static QStringList statusLines(const QString& status, int lineLength);

signals:
    // "Settings..." was chosen.
    void settingsRequested();
    // "Quit" was chosen.
    void quitRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // How a symbol is coloured: green, in the palette's secondary text colour, or in the
    // palette's text colours for each mode (normal, selected, disabled).
    enum class Tint { green, secondary, palette };

    void redraw();
    // `symbol` drawn in `tint`, drawn once for as long as the palette stays.
    QIcon icon(QStringView symbol, Tint tint);

    AppState& m_appState;
    bool m_exported = false;
    QAction* m_header;
    QAction* m_status;
    QAction* m_statusMore;
    QAction* m_startStop;
    QAction* m_upload;
    RecentUploadsMenu* m_recentUploads;
    QAction* m_retry;
    WaitingUploadsMenu* m_waitingUploads;
    QAction* m_settings;
    QAction* m_quit;
    // The symbols drawn so far, by symbol and tint, for the palette of today.
    QHash<QString, QIcon> m_icons;
};
