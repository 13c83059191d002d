#pragma once

#include <QDBusMessage>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

// A desktop shell's side of the tray for one test: a real StatusNotifierItem watcher and host
// on the test's session bus, and a client of the items' exported menus (com.canonical.dbusmenu)
// that reads and clicks rows the way a shell does. Every call is asynchronous and waited for
// with the event loop running, so a menu served by the test's own process answers.
class TrayHost {
public:
    struct Row {
        int id = 0;
        QString label;
        bool enabled = true;
        bool visible = true;
        QString type;
        QByteArray iconData; // the row's icon as PNG, when it has one
    };

    // Starts the watcher and the host and waits until the host is registered; isReady() says
    // whether that worked.
    TrayHost();
    ~TrayHost();

    TrayHost(const TrayHost&) = delete;
    TrayHost& operator=(const TrayHost&) = delete;

    bool isReady() const { return m_ready; }

    // Waits for a registered item and finds its menu; false when none came.
    bool findItem(int timeoutMs = 10000);
    const QString& itemService() const { return m_service; }
    const QString& itemPath() const { return m_itemPath; }
    QVariant itemProperty(const QString& name) const;

    // The menu's top-level rows.
    QList<Row> rows() const;
    // The visible rows as "label|on" or "label|off", separators as "-".
    QStringList summary() const;
    // Chooses the first row whose label begins with `label`; true when the menu answered.
    bool click(const QString& label) const;
    // Opens the menu as a shell does before it draws it (AboutToShow, then "opened").
    bool openMenu() const;

    // A call made without holding up the event loop.
    static QDBusMessage call(const QDBusMessage& message, int timeoutMs = 10000);
    static QVariant property(const QString& service, const QString& path, const QString& interface,
                             const QString& name);

private:
    QProcess m_watcher;
    QProcess m_host;
    bool m_ready = false;
    QString m_service;
    QString m_itemPath;
    QString m_menuPath;
};
