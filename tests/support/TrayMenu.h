#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Another program's tray menu, reached as a desktop shell reaches it: the StatusNotifierItem
// that the program registered with the watcher, the item's Menu property, and the menu itself
// over com.canonical.dbusmenu. Calls wait for their answers: the program is another process.
class TrayMenu {
public:
    struct Row {
        int id = 0;
        QString label; // without mnemonic marks and without the trailing text
        QString hint;  // the text after a tab in the label (a shortcut shown on the right)
        bool enabled = true;
        bool visible = true;
        bool separator = false;
        QString shortcut; // the key equivalent, as "Control+Q"; empty when none

        bool operator==(const Row&) const = default;
    };

    // The menu of the item registered by process `pid`, once it is there (within `timeoutMs`,
    // running the event loop meanwhile).
    static std::optional<TrayMenu> forProcess(qint64 pid, int timeoutMs = 20000);

    // The item's bus name and the menu's object path.
    const QString& service() const { return m_service; }
    const QString& path() const { return m_path; }

    // The visible top-level rows in order, separators included; empty when the call fails.
    // With `parent` the id of a submenu's row, that submenu's rows instead.
    QList<Row> rows(int parent = 0) const;
    // The labels of the visible rows, separators as "-", disabled rows as "(label)"; hints
    // left out.
    QStringList outline(int parent = 0) const;
    std::optional<Row> row(const QString& label, int parent = 0) const;
    // Chooses the visible, enabled row with `label` as a click does; false when there is none
    // or the call fails.
    bool click(const QString& label, int parent = 0) const;

private:
    TrayMenu(QString service, QString path);

    QDBusConnection m_bus;
    QString m_service;
    QString m_path;
};
