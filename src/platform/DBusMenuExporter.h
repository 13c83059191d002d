#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariantMap>

#include <optional>
#include <utility>

class DBusMenuAdaptor;
class QAction;
class QIcon;
class QMenu;

// A QMenu exported over com.canonical.dbusmenu, the way a StatusNotifierItem's shell draws the
// menu of a tray icon: every row as a plain item (label with its mnemonic mark, enabled,
// visible, separator, submenu, check mark, shortcut, icon as PNG), read with GetLayout and the
// property calls, chosen with Event("clicked"). The shell's AboutToShow is the menu's own
// aboutToShow(), so what follows the menu's opening follows it here too; changes of the rows
// are announced to the shell (ItemsPropertiesUpdated, LayoutUpdated) once per turn of the loop.
// Labels are the actions' texts as they are, with their first "&" as the shell's "_": the
// texts themselves are written for the shell that draws them.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    // QtDBus gives a call's context to the object an adaptor belongs to.
    friend class DBusMenuAdaptor;

public:
    // Exports `menu` at `path` on `bus`; the menu must outlive the exporter.
    DBusMenuExporter(QMenu& menu, QDBusConnection bus, QString path, QObject* parent = nullptr);
    ~DBusMenuExporter() override;

    bool isExported() const { return m_exported; }
    const QString& path() const { return m_path; }

    // What the shell reads and does, answered by the exported adaptor.
    struct Node {
        int id = 0;
        QVariantMap properties;
        QList<Node> children;
    };
    uint revision() const { return m_revision; }
    // The node `id` (0: the menu itself) with its rows `depth` levels down (-1: all), only the
    // properties in `names` (all when empty).
    Node layout(int id, int depth, const QStringList& names);
    // One row's properties; none for an id that names no row.
    std::optional<QVariantMap> properties(int id, const QStringList& names);
    // The ids of the rows handed out so far.
    QList<int> knownIds() const;
    // The shell opens the menu (0) or a submenu: its aboutToShow(). False for no such menu.
    bool aboutToShow(int id);
    // The shell's event on row `id`: "clicked" chooses it (on the next turn of the loop),
    // "closed" on a menu is its aboutToHide(). False for an id that names nothing.
    bool takeEvent(int id, const QString& eventId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int idOf(QAction* action);
    QMenu* menuOf(int id) const;
    void watch(QMenu* menu);
    QVariantMap rowProperties(QAction* action);
    QByteArray iconData(int id, const QIcon& icon);
    void announce();

    DBusMenuAdaptor* m_adaptor;

    QMenu& m_menu;
    QDBusConnection m_bus;
    QString m_path;
    bool m_exported = false;
    uint m_revision = 1;
    int m_nextId = 1;
    QHash<QAction*, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    QSet<QMenu*> m_watched;
    // Each row's icon as last encoded: the icon's cache key and its PNG.
    QHash<int, std::pair<qint64, QByteArray>> m_iconData;
    // What changed since the last announcement.
    QSet<int> m_changedRows;
    QSet<int> m_changedMenus;
    QTimer m_announce;
};
