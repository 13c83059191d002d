#pragma once

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

class DBusMenuExporter;
class QMenu;
class StatusNotifierItemAdaptor;

// The application's tray icon as a StatusNotifierItem (org.kde.StatusNotifierItem), for the
// desktops whose shell draws tray icons from D-Bus: KDE, xfce4-panel, lxqt-panel, GNOME with
// the AppIndicator extension. The item sits at /StatusNotifierItem under a name of its own
// (org.kde.StatusNotifierItem-<pid>-<n>) on the session bus, with its menu exported at
// /MenuBar through DBusMenuExporter; it is registered with org.kde.StatusNotifierWatcher, and
// again whenever a watcher (re)appears. Unlike Qt's own tray icon it tells the shell its
// Status (Active, NeedsAttention) and a themed IconName besides the pictures. Every bus call
// is made without waiting.
class StatusNotifierItem : public QObject {
    Q_OBJECT

public:
    enum class Status {
        active,         // shown as usual
        needsAttention, // the shell may draw the attention icon or otherwise call the user
    };

    // `id` is the item's Id, stable between sessions (shells remember where the user put it);
    // `menu` must outlive the item.
    StatusNotifierItem(QString id, QMenu& menu, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // The picture: an icon theme's name where the picture is installed under it (empty
    // otherwise), and the picture itself, sent as pixmaps.
    void setIcon(const QString& themeName, const QIcon& icon);
    // What a shell shows in NeedsAttention.
    void setAttentionIcon(const QString& themeName, const QIcon& icon);
    // Where a theme name given above is found, for shells that do not look there themselves.
    void setIconThemePath(const QString& path);
    void setStatus(Status status);
    void setTitle(const QString& title);
    void setToolTip(const QString& title, const QString& text);

    // The icons folder (…/share/icons) whose hicolor theme holds `name` as a scalable status
    // icon, from the XDG data folders; empty where it is not installed.
    static QString installedIconFolder(const QString& name);

    // Takes the name and registers with the watcher; the item's properties may be set before.
    void show();
    bool isShown() const { return m_shown; }
    DBusMenuExporter& menuExporter() const { return *m_menu; }

signals:
    // The shell's clicks, with the pointer's position on the screen (0, 0 when it gives none):
    // the primary one, the middle one, and a request for the menu from a shell that does not
    // draw it.
    void activateRequested(QPoint position);
    void secondaryActivateRequested(QPoint position);
    void contextMenuRequested(QPoint position);

private:
    friend class StatusNotifierItemAdaptor;
    QCoro::Task<> registerItem();
    QCoro::Task<> registerWithWatcher();

    QDBusConnection m_bus;
    QString m_id;
    QString m_service;
    StatusNotifierItemAdaptor* m_adaptor;
    DBusMenuExporter* m_menu;
    bool m_exported = false;
    bool m_shown = false;
    bool m_ownsName = false;
    // What the adaptor reads.
    QString m_iconName;
    QIcon m_icon;
    QString m_attentionIconName;
    QIcon m_attentionIcon;
    QString m_iconThemePath;
    Status m_status = Status::active;
    QString m_title;
    QString m_toolTipTitle;
    QString m_toolTipText;
};
