#include "GlobalShortcutsPortal.h"

#include <QCoro/QCoroDBus>
#include <QCoro/QCoroSignal>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>
#include <QUuid>

#include <chrono>
#include <optional>
#include <tuple>

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString desktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString getMethod = QStringLiteral("Get");
const QString versionProperty = QStringLiteral("version");
const QString createSessionMethod = QStringLiteral("CreateSession");
const QString bindShortcutsMethod = QStringLiteral("BindShortcuts");
const QString separator = QStringLiteral(": ");
const QString handleTokenKey = QStringLiteral("handle_token");
const QString sessionTokenKey = QStringLiteral("session_handle_token");
const QString sessionHandleKey = QStringLiteral("session_handle");
const QString shortcutsKey = QStringLiteral("shortcuts");
const QString descriptionKey = QStringLiteral("description");
const QString preferredTriggerKey = QStringLiteral("preferred_trigger");
const QString noShortcutText = QStringLiteral("the desktop assigned no shortcut");
constexpr int callTimeoutMs = 5000;
// The desktop may ask the user before it binds; an answer later than this counts as none.
constexpr std::chrono::minutes answerLimit{3};

// One shortcut as the portal carries it: (sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace {

// A token unique to one call, as the portal wants it: letters, digits and underscores.
QString newToken() {
    return QStringLiteral("pellidor_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

// The object path at which the portal answers a call made with `token`.
QString requestPath(const QString& token) {
    QString sender = QDBusConnection::sessionBus().baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("%1/request/%2/%3").arg(desktopPath, sender, token);
}

// Receives one Request's Response signal.
class PendingResponse : public QObject {
    Q_OBJECT

public:
    explicit PendingResponse(const QString& path) {
        m_connected = QDBusConnection::sessionBus().connect(service, path, requestInterface,
                                                            QStringLiteral("Response"), this,
                                                            SLOT(onResponse(uint, QVariantMap)));
    }
    bool isConnected() const { return m_connected; }

signals:
    void answered(uint code, const QVariantMap& results);

public slots:
    void onResponse(uint code, const QVariantMap& results) { emit answered(code, results); }

private:
    bool m_connected = false;
};

struct Response {
    enum class Kind { answered, callFailed, noAnswer } kind;
    uint code = 2;
    QVariantMap results;
    QString error;
};

// Calls `method` with a handle_token in its options (the last argument) and waits for the
// Response of its Request object.
QCoro::Task<Response> request(QString method, QVariantList arguments) {
    const QString token = newToken();
    QVariantMap options = arguments.takeLast().toMap();
    options.insert(handleTokenKey, token);
    arguments.append(options);
    // Listening before the call, so that an answer sent at once is not missed.
    PendingResponse pending(requestPath(token));
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, desktopPath, shortcutsInterface, method);
    call.setArguments(arguments);
    const QDBusMessage reply =
        co_await QDBusConnection::sessionBus().asyncCall(call, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        co_return Response{Response::Kind::callFailed, 2, {}, reply.errorMessage()};
    const auto answer = co_await qCoro(&pending, &PendingResponse::answered, answerLimit);
    if (!answer)
        co_return Response{Response::Kind::noAnswer, 2, {}, {}};
    co_return Response{Response::Kind::answered, std::get<0>(*answer), std::get<1>(*answer), {}};
}

} // namespace

GlobalShortcutsPortal::GlobalShortcutsPortal(QString id, QString description, QObject* parent)
    : QObject(parent)
    , m_id(std::move(id))
    , m_description(std::move(description))
    , m_watcher(new QDBusServiceWatcher(service, QDBusConnection::sessionBus(),
                                        QDBusServiceWatcher::WatchForOwnerChange, this)) {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(service, desktopPath, shortcutsInterface, QStringLiteral("Activated"), this,
                SLOT(onActivated(QDBusMessage)));
    bus.connect(service, desktopPath, shortcutsInterface, QStringLiteral("ShortcutsChanged"), this,
                SLOT(onShortcutsChanged(QDBusMessage)));
    // A portal that restarts has forgotten our session: bind again with the new one.
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                m_session.clear();
                if (newOwner.isEmpty())
                    setState(State::unavailable, {}, QStringLiteral("the portal has ended"));
                else if (!m_trigger.isNull())
                    bind(m_trigger);
            });
}

GlobalShortcutsPortal::~GlobalShortcutsPortal() {
    closeSession();
}

void GlobalShortcutsPortal::bind(const QString& preferredTrigger) {
    m_trigger = preferredTrigger;
    closeSession();
    setState(State::binding);
    [[maybe_unused]] auto running = run(++m_attempts, preferredTrigger);
}

void GlobalShortcutsPortal::closeSession() {
    if (m_session.isEmpty())
        return;
    const QDBusMessage close = QDBusMessage::createMethodCall(
        service, m_session, QStringLiteral("org.freedesktop.portal.Session"),
        QStringLiteral("Close"));
    // Nobody waits for it: the session is over for us either way.
    QDBusConnection::sessionBus().call(close, QDBus::NoBlock);
    m_session.clear();
}

QCoro::Task<> GlobalShortcutsPortal::run(std::uint64_t attempt, QString trigger) {
    const QPointer<GlobalShortcutsPortal> self(this);
    const auto current = [&] { return self && m_attempts == attempt; };

    // Whether the portal is there and has global shortcuts: its version property.
    QDBusMessage get =
        QDBusMessage::createMethodCall(service, desktopPath, propertiesInterface, getMethod);
    get << shortcutsInterface << versionProperty;
    const QDBusMessage version =
        co_await QDBusConnection::sessionBus().asyncCall(get, callTimeoutMs);
    if (!current())
        co_return;
    if (version.type() != QDBusMessage::ReplyMessage) {
        setState(State::unavailable, {}, version.errorMessage());
        co_return;
    }

    QVariantMap sessionOptions;
    sessionOptions.insert(sessionTokenKey, newToken());
    QVariantList sessionArguments;
    sessionArguments << sessionOptions;
    const Response created = co_await request(createSessionMethod, sessionArguments);
    if (!current())
        co_return;
    if (created.kind != Response::Kind::answered || created.code != 0) {
        setState(created.kind == Response::Kind::noAnswer ? State::noAnswer
                 : created.code == 1                      ? State::cancelled
                                                          : State::failed,
                 {}, createSessionMethod + separator + created.error);
        co_return;
    }
    const QVariant handle = created.results.value(sessionHandleKey);
    m_session = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                     : handle.toString();

    QVariantMap properties;
    properties.insert(descriptionKey, m_description);
    properties.insert(preferredTriggerKey, trigger);
    const QList<PortalShortcut> shortcuts{PortalShortcut{m_id, properties}};
    QVariantList bindArguments;
    bindArguments << QVariant::fromValue(QDBusObjectPath(m_session))
                  << QVariant::fromValue(shortcuts) << QString() << QVariantMap();
    const Response bound = co_await request(bindShortcutsMethod, bindArguments);
    if (!current())
        co_return;
    if (bound.kind != Response::Kind::answered || bound.code != 0) {
        closeSession();
        setState(bound.kind == Response::Kind::noAnswer ? State::noAnswer
                 : bound.code == 1                      ? State::cancelled
                                                        : State::failed,
                 {}, bindShortcutsMethod + separator + bound.error);
        co_return;
    }
    if (!takeAssigned(bound.results.value(shortcutsKey))) {
        closeSession();
        setState(State::failed, {}, noShortcutText);
    }
}

bool GlobalShortcutsPortal::takeAssigned(const QVariant& shortcuts) {
    const auto list = qdbus_cast<QList<PortalShortcut>>(shortcuts);
    for (const PortalShortcut& shortcut : list) {
        if (shortcut.id != m_id)
            continue;
        const QString assigned =
            shortcut.properties.value(QStringLiteral("trigger_description")).toString();
        // A desktop that assigns no keys of its own still holds the shortcut.
        setState(State::bound, assigned.isEmpty() ? m_trigger : assigned);
        return true;
    }
    return false;
}

void GlobalShortcutsPortal::onActivated(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || m_session.isEmpty())
        return;
    if (arguments.at(0).value<QDBusObjectPath>().path() == m_session &&
        arguments.at(1).toString() == m_id)
        emit activated();
}

void GlobalShortcutsPortal::onShortcutsChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || m_session.isEmpty() ||
        arguments.at(0).value<QDBusObjectPath>().path() != m_session)
        return;
    takeAssigned(arguments.at(1));
}

void GlobalShortcutsPortal::setState(State state, QString assigned, QString detail) {
    if (state == m_state && assigned == m_assigned)
        return;
    m_state = state;
    m_assigned = std::move(assigned);
    m_detail = std::move(detail);
    emit stateChanged();
}

#include "GlobalShortcutsPortal.moc"
