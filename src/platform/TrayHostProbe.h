#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

// Whether the desktop has a tray to show an icon in, asked without making one: a
// StatusNotifierItem host registered with the watcher on the session bus (KDE, GNOME with the
// AppIndicator extension, most panels), or an XEmbed tray holding the X selection
// _NET_SYSTEM_TRAY_S<screen>. Qt's own tray icon settles once per process, when the first one
// is made, whether it speaks to a StatusNotifierItem host; a program that finds no tray makes
// its icon only once hostAppeared() tells that one is there.
class TrayHostProbe : public QObject {
    Q_OBJECT

public:
    enum class Host {
        none,
        statusNotifierItem, // the icon and its menu are exported over D-Bus; the shell draws them
        xembed,             // Qt draws the icon in the tray's window, and the menu itself
    };

    explicit TrayHostProbe(QObject* parent = nullptr);

    // The tray there is now, a StatusNotifierItem host first (Qt prefers it when both are
    // there). The bus is asked asynchronously.
    QCoro::Task<Host> host();

signals:
    // A StatusNotifierItem host has registered with the watcher.
    void hostAppeared();

private:
    QCoro::Task<bool> hasStatusNotifierHost();
    static bool hasXEmbedTray();
    void onWatcherRegistered();
};
