#include "DBusMenuExporter.h"

#include "PngData.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QIcon>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QPixmap>

namespace {

constexpr int iconSize = 16;

} // namespace

// The wire forms of com.canonical.dbusmenu, in a namespace of their own so that the
// introspection data names them.
namespace DBusMenuWire {

struct MenuRow { // (ia{sv})
    int id = 0;
    QVariantMap properties;
};
using MenuRows = QList<MenuRow>;
struct MenuRowKeys { // (ias)
    int id = 0;
    QStringList keys;
};
using MenuRowKeysList = QList<MenuRowKeys>;
struct MenuEvent { // (isvu)
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using MenuEvents = QList<MenuEvent>;
// A key combination as a list of key names; a shortcut is a list of them (aas).
using MenuShortcut = QList<QStringList>;

QDBusArgument& operator<<(QDBusArgument& argument, const MenuRow& row) {
    argument.beginStructure();
    argument << row.id << row.properties;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuRow& row) {
    argument.beginStructure();
    argument >> row.id >> row.properties;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const MenuRowKeys& row) {
    argument.beginStructure();
    argument << row.id << row.keys;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuRowKeys& row) {
    argument.beginStructure();
    argument >> row.id >> row.keys;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

} // namespace DBusMenuWire

Q_DECLARE_METATYPE(DBusMenuWire::MenuRow)
Q_DECLARE_METATYPE(DBusMenuWire::MenuRowKeys)
Q_DECLARE_METATYPE(DBusMenuWire::MenuEvent)
Q_DECLARE_METATYPE(DBusMenuExporter::Node)

using namespace DBusMenuWire;

// (ia{sv}av): each child a variant holding a node of its own.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuExporter::Node& node) {
    argument.beginStructure();
    argument << node.id << node.properties;
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuExporter::Node& child : node.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuExporter::Node& node) {
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        DBusMenuExporter::Node childNode;
        child.variant().value<QDBusArgument>() >> childNode;
        node.children << childNode;
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

namespace {

// Every property a row may carry, for telling the shell which ones a row no longer has.
const QStringList rowPropertyNames{
    QStringLiteral("type"),         QStringLiteral("label"),
    QStringLiteral("enabled"),      QStringLiteral("visible"),
    QStringLiteral("icon-name"),    QStringLiteral("icon-data"),
    QStringLiteral("shortcut"),     QStringLiteral("toggle-type"),
    QStringLiteral("toggle-state"), QStringLiteral("children-display")};

// The shell marks a mnemonic with "_" where Qt writes "&": the first "&" that is not the last
// character becomes the mark; the rest of the text is left as it is.
QString shellLabel(const QString& text) {
    const qsizetype mark = text.indexOf(u'&');
    if (mark < 0 || mark == text.size() - 1)
        return text;
    QString label = text;
    label[mark] = u'_';
    return label;
}

MenuShortcut shellShortcut(const QKeySequence& sequence) {
    MenuShortcut shortcut;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        QStringList keys;
        if (modifiers & Qt::MetaModifier)
            keys << QStringLiteral("Super");
        if (modifiers & Qt::ControlModifier)
            keys << QStringLiteral("Control");
        if (modifiers & Qt::AltModifier)
            keys << QStringLiteral("Alt");
        if (modifiers & Qt::ShiftModifier)
            keys << QStringLiteral("Shift");
        if (modifiers & Qt::KeypadModifier)
            keys << QStringLiteral("Num");
        const QString key = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
        keys << (key == u"+"   ? QStringLiteral("plus")
                 : key == u"-" ? QStringLiteral("minus")
                               : key);
        shortcut << keys;
    }
    return shortcut;
}

QVariantMap only(const QVariantMap& properties, const QStringList& names) {
    if (names.isEmpty())
        return properties;
    QVariantMap kept;
    for (const QString& name : names) {
        if (const auto found = properties.constFind(name); found != properties.constEnd())
            kept.insert(name, *found);
    }
    return kept;
}

} // namespace

// com.canonical.dbusmenu, answered from the exporter.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    explicit DBusMenuAdaptor(DBusMenuExporter& exporter)
        : QDBusAbstractAdaptor(&exporter)
        , m_exporter(exporter) {}

    uint version() const { return 3; }
    QString textDirection() const {
        return QLocale().textDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                            : QStringLiteral("ltr");
    }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   DBusMenuExporter::Node& layout) {
        layout = m_exporter.layout(parentId, recursionDepth, propertyNames);
        return m_exporter.revision();
    }
    MenuRows GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames) {
        MenuRows rows;
        for (const int id : ids.isEmpty() ? m_exporter.knownIds() : ids) {
            if (const auto properties = m_exporter.properties(id, propertyNames))
                rows << MenuRow{id, *properties};
        }
        return rows;
    }
    QDBusVariant GetProperty(int id, const QString& name) {
        const auto properties = m_exporter.properties(id, {name});
        const QVariant value = properties ? properties->value(name) : QVariant();
        // A value that is not there cannot be sent as one: the caller hears why instead.
        if (!value.isValid())
            m_exporter.sendErrorReply(QDBusError::InvalidArgs,
                                      properties
                                          ? QStringLiteral("The row has no property %1").arg(name)
                                          : QStringLiteral("No row with id %1").arg(id));
        return QDBusVariant(value);
    }
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp) {
        Q_UNUSED(data)
        Q_UNUSED(timestamp)
        m_exporter.takeEvent(id, eventId);
    }
    QList<int> EventGroup(const MenuEvents& events) {
        QList<int> unknown;
        for (const MenuEvent& event : events) {
            if (!m_exporter.takeEvent(event.id, event.eventId))
                unknown << event.id;
        }
        return unknown;
    }
    bool AboutToShow(int id) {
        m_exporter.aboutToShow(id);
        // The rows are announced as they change; nothing to fetch again now.
        return false;
    }
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
        idErrors.clear();
        for (const int id : ids) {
            if (!m_exporter.aboutToShow(id))
                idErrors << id;
        }
        return {};
    }

signals:
    void ItemsPropertiesUpdated(const MenuRows& updatedProps, const MenuRowKeysList& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    DBusMenuExporter& m_exporter;
};

DBusMenuExporter::DBusMenuExporter(QMenu& menu, QDBusConnection bus, QString path, QObject* parent)
    : QObject(parent)
    , m_menu(menu)
    , m_bus(std::move(bus))
    , m_path(std::move(path)) {
    qDBusRegisterMetaType<MenuRow>();
    qDBusRegisterMetaType<MenuRows>();
    qDBusRegisterMetaType<MenuRowKeys>();
    qDBusRegisterMetaType<MenuRowKeysList>();
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<MenuEvents>();
    qDBusRegisterMetaType<MenuShortcut>();
    qDBusRegisterMetaType<Node>();
    // The names the adaptor's signatures use, for the bus to match them with the types.
    qRegisterMetaType<MenuRows>("MenuRows");
    qRegisterMetaType<MenuRowKeysList>("MenuRowKeysList");
    qRegisterMetaType<MenuEvents>("MenuEvents");
    m_adaptor = new DBusMenuAdaptor(*this);
    m_announce.setSingleShot(true);
    m_announce.setInterval(0);
    connect(&m_announce, &QTimer::timeout, this, &DBusMenuExporter::announce);
    watch(&m_menu);
    m_exported = m_bus.registerObject(m_path, this, QDBusConnection::ExportAdaptors);
}

DBusMenuExporter::~DBusMenuExporter() {
    if (m_exported)
        m_bus.unregisterObject(m_path);
    for (QMenu* menu : std::as_const(m_watched))
        menu->removeEventFilter(this);
}

int DBusMenuExporter::idOf(QAction* action) {
    if (const auto known = m_ids.constFind(action); known != m_ids.constEnd())
        return *known;
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    connect(action, &QObject::destroyed, this, [this, action, id] {
        m_ids.remove(action);
        m_actions.remove(id);
        m_iconData.remove(id);
    });
    return id;
}

QMenu* DBusMenuExporter::menuOf(int id) const {
    if (id == 0)
        return &m_menu;
    const QAction* action = m_actions.value(id);
    return action ? action->menu() : nullptr;
}

void DBusMenuExporter::watch(QMenu* menu) {
    if (m_watched.contains(menu))
        return;
    m_watched.insert(menu);
    menu->installEventFilter(this);
    connect(menu, &QObject::destroyed, this, [this, menu] { m_watched.remove(menu); });
}

QVariantMap DBusMenuExporter::rowProperties(QAction* action) {
    QVariantMap properties;
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        properties.insert(QStringLiteral("label"), shellLabel(action->text()));
        properties.insert(QStringLiteral("enabled"), action->isEnabled());
        if (QMenu* submenu = action->menu()) {
            properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
            watch(submenu);
        }
        if (action->isCheckable()) {
            const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
            properties.insert(QStringLiteral("toggle-type"),
                              radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
        if (!action->shortcut().isEmpty())
            properties.insert(QStringLiteral("shortcut"),
                              QVariant::fromValue(shellShortcut(action->shortcut())));
        const QIcon icon = action->isIconVisibleInMenu() ? action->icon() : QIcon();
        if (!icon.name().isEmpty()) {
            properties.insert(QStringLiteral("icon-name"), icon.name());
        } else if (!icon.isNull()) {
            properties.insert(QStringLiteral("icon-data"), iconData(m_ids.value(action), icon));
        }
    }
    properties.insert(QStringLiteral("visible"), action->isVisible());
    return properties;
}

QByteArray DBusMenuExporter::iconData(int id, const QIcon& icon) {
    // Encoded again only when the row shows another picture: the shell asks for the rows
    // after every change, and most changes are of the text alone.
    if (const auto sent = m_iconData.constFind(id);
        sent != m_iconData.constEnd() && sent->first == icon.cacheKey())
        return sent->second;
    const QByteArray png = PngData::encode(icon.pixmap(iconSize).toImage());
    m_iconData.insert(id, {icon.cacheKey(), png});
    return png;
}

DBusMenuExporter::Node DBusMenuExporter::layout(int id, int depth, const QStringList& names) {
    Node node;
    node.id = id;
    QAction* action = id == 0 ? nullptr : m_actions.value(id).data();
    if (id == 0)
        node.properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    else if (action)
        node.properties = only(rowProperties(action), names);
    QMenu* menu = menuOf(id);
    if (!menu || depth == 0)
        return node;
    watch(menu);
    const QList<QAction*> rows = menu->actions();
    for (QAction* row : rows)
        node.children << layout(idOf(row), depth < 0 ? -1 : depth - 1, names);
    return node;
}

std::optional<QVariantMap> DBusMenuExporter::properties(int id, const QStringList& names) {
    QAction* action = m_actions.value(id).data();
    if (!action)
        return std::nullopt;
    return only(rowProperties(action), names);
}

QList<int> DBusMenuExporter::knownIds() const {
    return m_actions.keys();
}

bool DBusMenuExporter::aboutToShow(int id) {
    QMenu* menu = menuOf(id);
    if (!menu)
        return false;
    emit menu->aboutToShow();
    return true;
}

bool DBusMenuExporter::takeEvent(int id, const QString& eventId) {
    QAction* action = id == 0 ? nullptr : m_actions.value(id).data();
    if (id != 0 && !action)
        return false;
    if (eventId == u"clicked" && action && !action->menu() && action->isEnabled()) {
        // After the answer: what the row does may take a while or end the menu.
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    } else if (eventId == u"closed") {
        if (QMenu* menu = menuOf(id))
            emit menu->aboutToHide();
    }
    return true;
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ActionAdded || type == QEvent::ActionRemoved ||
        type == QEvent::ActionChanged) {
        auto* menu = static_cast<QMenu*>(watched);
        QAction* action = static_cast<QActionEvent*>(event)->action();
        const bool known = m_ids.contains(action);
        if (type == QEvent::ActionChanged && known) {
            m_changedRows.insert(m_ids.value(action));
        } else if (type != QEvent::ActionChanged) {
            // The menu's row in its parent, 0 for the exported menu itself.
            int parent = 0;
            if (menu != &m_menu)
                parent = m_ids.value(menu->menuAction(), 0);
            m_changedMenus.insert(parent);
        }
        if (!m_changedRows.isEmpty() || !m_changedMenus.isEmpty())
            m_announce.start();
    }
    return QObject::eventFilter(watched, event);
}

void DBusMenuExporter::announce() {
    if (!m_changedMenus.isEmpty()) {
        ++m_revision;
        // A change in several menus is one change of the whole.
        const int parent = m_changedMenus.size() == 1 ? *m_changedMenus.constBegin() : 0;
        emit m_adaptor->LayoutUpdated(m_revision, parent);
    }
    MenuRows updated;
    MenuRowKeysList removed;
    for (const int id : std::as_const(m_changedRows)) {
        QAction* action = m_actions.value(id).data();
        if (!action)
            continue;
        const QVariantMap properties = rowProperties(action);
        updated << MenuRow{id, properties};
        QStringList gone;
        for (const QString& name : rowPropertyNames) {
            if (!properties.contains(name))
                gone << name;
        }
        removed << MenuRowKeys{id, gone};
    }
    m_changedRows.clear();
    m_changedMenus.clear();
    if (!updated.isEmpty())
        emit m_adaptor->ItemsPropertiesUpdated(updated, removed);
}

#include "DBusMenuExporter.moc"
