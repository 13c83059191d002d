#include "TrayHost.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QTest>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

QList<TrayHost::Row> readLayout(const QDBusArgument& argument) {
    QList<TrayHost::Row> rows;
    int rootId;
    QVariantMap rootProperties;
    argument.beginStructure();
    argument >> rootId >> rootProperties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        const QDBusArgument item = child.variant().value<QDBusArgument>();
        TrayHost::Row row;
        QVariantMap properties;
        item.beginStructure();
        item >> row.id >> properties;
        item.beginArray();
        while (!item.atEnd()) {
            QDBusVariant grandChild;
            item >> grandChild;
        }
        item.endArray();
        item.endStructure();
        row.label = properties.value(QStringLiteral("label")).toString();
        row.enabled = properties.value(QStringLiteral("enabled"), true).toBool();
        row.visible = properties.value(QStringLiteral("visible"), true).toBool();
        row.type = properties.value(QStringLiteral("type")).toString();
        row.iconData = properties.value(QStringLiteral("icon-data")).toByteArray();
        rows << row;
    }
    argument.endArray();
    argument.endStructure();
    return rows;
}

} // namespace

TrayHost::TrayHost() {
    m_watcher.start(QStringLiteral("/usr/bin/status-notifier-watcher"), {});
    if (!m_watcher.waitForStarted())
        return;
    if (!QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    watcherService);
            },
            10000))
        return;
    m_host.start(QStringLiteral("/usr/bin/gtk-sni-tray-standalone"), {});
    if (!m_host.waitForStarted())
        return;
    m_ready = QTest::qWaitFor(
        [] {
            return property(watcherService, watcherPath, watcherService,
                            QStringLiteral("IsStatusNotifierHostRegistered"))
                .toBool();
        },
        10000);
}

TrayHost::~TrayHost() {
    for (QProcess* process : {&m_host, &m_watcher}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000))
            process->kill();
        process->waitForFinished();
    }
}

QDBusMessage TrayHost::call(const QDBusMessage& message, int timeoutMs) {
    QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(message, timeoutMs));
    if (!QTest::qWaitFor([&] { return watcher.isFinished(); }, timeoutMs + 2000))
        return {};
    return watcher.reply();
}

QVariant TrayHost::property(const QString& service, const QString& path, const QString& interface,
                            const QString& name) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << name;
    const QDBusMessage reply = call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

bool TrayHost::findItem(int timeoutMs) {
    QStringList items;
    if (!QTest::qWaitFor(
            [&] {
                items = property(watcherService, watcherPath, watcherService,
                                 QStringLiteral("RegisteredStatusNotifierItems"))
                            .toStringList();
                return !items.isEmpty();
            },
            timeoutMs))
        return false;
    // "service/path", or the service alone for the standard path.
    const QString entry = items.first();
    const qsizetype slash = entry.indexOf(u'/');
    m_service = slash < 0 ? entry : entry.left(slash);
    m_itemPath = slash < 0 ? QStringLiteral("/StatusNotifierItem") : entry.mid(slash);
    m_menuPath = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    return !m_menuPath.isEmpty();
}

QVariant TrayHost::itemProperty(const QString& name) const {
    return property(m_service, m_itemPath, itemInterface, name);
}

QList<TrayHost::Row> TrayHost::rows() const {
    QDBusMessage get = QDBusMessage::createMethodCall(m_service, m_menuPath, menuInterface,
                                                      QStringLiteral("GetLayout"));
    get << 0 << -1 << QStringList();
    const QDBusMessage reply = call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return {};
    return readLayout(reply.arguments().at(1).value<QDBusArgument>());
}

QStringList TrayHost::summary() const {
    QStringList out;
    for (const Row& row : rows()) {
        if (!row.visible)
            continue;
        out << (row.type == QStringLiteral("separator")
                    ? QStringLiteral("-")
                    : row.label + (row.enabled ? QStringLiteral("|on") : QStringLiteral("|off")));
    }
    return out;
}

bool TrayHost::click(const QString& label) const {
    for (const Row& row : rows()) {
        if (!row.label.startsWith(label))
            continue;
        QDBusMessage event = QDBusMessage::createMethodCall(m_service, m_menuPath, menuInterface,
                                                            QStringLiteral("Event"));
        event << row.id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
              << uint(0);
        return call(event).type() == QDBusMessage::ReplyMessage;
    }
    return false;
}

bool TrayHost::openMenu() const {
    QDBusMessage aboutToShow = QDBusMessage::createMethodCall(m_service, m_menuPath, menuInterface,
                                                              QStringLiteral("AboutToShow"));
    aboutToShow << 0;
    QDBusMessage opened = QDBusMessage::createMethodCall(m_service, m_menuPath, menuInterface,
                                                         QStringLiteral("Event"));
    opened << 0 << QStringLiteral("opened") << QVariant::fromValue(QDBusVariant(0)) << uint(0);
    return call(aboutToShow).type() == QDBusMessage::ReplyMessage &&
           call(opened).type() == QDBusMessage::ReplyMessage;
}
