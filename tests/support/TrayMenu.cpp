#include "TrayMenu.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString watcherService = u"org.kde.StatusNotifierWatcher"_s;
const QString itemInterface = u"org.kde.StatusNotifierItem"_s;
const QString menuInterface = u"com.canonical.dbusmenu"_s;

// One node of GetLayout's answer: (ia{sv}av).
struct LayoutNode {
    int id = 0;
    QVariantMap properties;
    QList<LayoutNode> children;
};

LayoutNode readNode(const QDBusArgument& argument) {
    LayoutNode node;
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        node.children << readNode(child.variant().value<QDBusArgument>());
    }
    argument.endArray();
    argument.endStructure();
    return node;
}

// The shortcut property is a list of key combinations, each a list of key names (aas).
QString readShortcut(const QVariant& value) {
    if (!value.isValid())
        return {};
    const auto argument = value.value<QDBusArgument>();
    QStringList combinations;
    argument.beginArray();
    while (!argument.atEnd()) {
        QStringList keys;
        argument >> keys;
        combinations << keys.join(u'+');
    }
    argument.endArray();
    return combinations.join(u", "_s);
}

QString withoutMnemonic(QString label) {
    // dbusmenu marks the mnemonic with "_" and writes a literal underscore as "__".
    label.replace(u"__"_s, u"\x01"_s);
    label.remove(u'_');
    label.replace(u'\x01', u'_');
    return label;
}

QVariant property(const QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& name) {
    auto call = QDBusMessage::createMethodCall(service, path, u"org.freedesktop.DBus.Properties"_s,
                                               u"Get"_s);
    call << interface << name;
    const QDBusReply<QDBusVariant> reply = bus.call(call, QDBus::Block, 5000);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

} // namespace

TrayMenu::TrayMenu(QString service, QString path)
    : m_bus(QDBusConnection::sessionBus())
    , m_service(std::move(service))
    , m_path(std::move(path)) {}

std::optional<TrayMenu> TrayMenu::forProcess(qint64 pid, int timeoutMs) {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDeadlineTimer deadline(timeoutMs);
    do {
        // Entries are "service/path" or a bare service whose item sits at the standard path.
        const QStringList items = property(bus, watcherService, u"/StatusNotifierWatcher"_s,
                                           watcherService, u"RegisteredStatusNotifierItems"_s)
                                      .toStringList();
        for (const QString& entry : items) {
            const qsizetype slash = entry.indexOf(u'/');
            const QString service = slash < 0 ? entry : entry.left(slash);
            const QString itemPath = slash < 0 ? u"/StatusNotifierItem"_s : entry.mid(slash);
            const QDBusReply<uint> owner = bus.interface()->servicePid(service);
            if (!owner.isValid() || qint64(owner.value()) != pid)
                continue;
            const auto menuPath =
                property(bus, service, itemPath, itemInterface, u"Menu"_s).value<QDBusObjectPath>();
            if (!menuPath.path().isEmpty())
                return TrayMenu(service, menuPath.path());
        }
        QTest::qWait(50); // the caller's event loop goes on meanwhile
    } while (!deadline.hasExpired());
    return std::nullopt;
}

QList<TrayMenu::Row> TrayMenu::rows(int parent) const {
    // A shell tells the program that the menu is about to open, then reads it.
    auto opening =
        QDBusMessage::createMethodCall(m_service, m_path, menuInterface, u"AboutToShow"_s);
    opening << parent;
    m_bus.call(opening, QDBus::Block, 5000);

    auto call = QDBusMessage::createMethodCall(m_service, m_path, menuInterface, u"GetLayout"_s);
    call << parent << -1 << QStringList();
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return {};
    const LayoutNode root = readNode(reply.arguments().at(1).value<QDBusArgument>());
    QList<Row> rows;
    for (const LayoutNode& node : root.children) {
        Row row;
        row.id = node.id;
        const QString label = withoutMnemonic(node.properties.value(u"label"_s).toString());
        row.label = label.section(u'\t', 0, 0);
        row.hint = label.section(u'\t', 1);
        row.enabled = node.properties.value(u"enabled"_s, true).toBool();
        row.visible = node.properties.value(u"visible"_s, true).toBool();
        row.separator = node.properties.value(u"type"_s).toString() == u"separator";
        row.shortcut = readShortcut(node.properties.value(u"shortcut"_s));
        if (row.visible)
            rows << row;
    }
    return rows;
}

QStringList TrayMenu::outline(int parent) const {
    QStringList lines;
    for (const Row& row : rows(parent))
        lines << (row.separator ? u"-"_s : row.enabled ? row.label : u"("_s + row.label + u")"_s);
    return lines;
}

std::optional<TrayMenu::Row> TrayMenu::row(const QString& label, int parent) const {
    for (const Row& candidate : rows(parent)) {
        if (!candidate.separator && candidate.label == label)
            return candidate;
    }
    return std::nullopt;
}

bool TrayMenu::click(const QString& label, int parent) const {
    const auto chosen = row(label, parent);
    if (!chosen || !chosen->enabled)
        return false;
    auto call = QDBusMessage::createMethodCall(m_service, m_path, menuInterface, u"Event"_s);
    call << chosen->id << u"clicked"_s << QVariant::fromValue(QDBusVariant(0))
         << uint(QDateTime::currentSecsSinceEpoch());
    return m_bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}
