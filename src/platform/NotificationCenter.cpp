#include "NotificationCenter.h"

#include "ApplicationIdentity.h"

#include <QCoreApplication>
#include <QCoro/QCoroDBus>
#include <QCoro/QCoroFuture>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QPointer>
#include <QVariantMap>

#include <utility>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// A server that does not answer within this time is taken as failed; the bus's own limit of
// 25 seconds would keep each caller waiting far too long.
constexpr int callTimeoutMs = 5000;

// Urgency levels and sound names as freedesktop.org's notification and sound-naming
// standards define them.
constexpr uchar urgencyNormal = 1;
constexpr uchar urgencyCritical = 2;

QString describe(const QDBusError& error) {
    return QStringLiteral("%1: %2").arg(error.name(), error.message());
}

QString describe(const QDBusMessage& reply) {
    return QStringLiteral("%1: %2").arg(reply.errorName(), reply.errorMessage());
}

QString applicationName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Pellidor") : name;
}

} // namespace

NotificationCenter::NotificationCenter(QObject* parent)
    : QObject(parent)
    , m_watcher(service, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForOwnerChange) {
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &NotificationCenter::forgetServer);
    // Heard from any sender, and judged by the sender when they arrive: naming the service here
    // would make Qt look its owner up with a call that waits.
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(QDBusMessage)));
    bus.connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(QDBusMessage)));
}

NotificationCenter::~NotificationCenter() = default;

QString NotificationCenter::escapeMarkup(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

void NotificationCenter::forgetServer() {
    m_capabilities = {};
    ++m_serverGeneration;
    // Whatever the server that went was showing is gone with it.
    m_open.clear();
    emit serverChanged();
}

void NotificationCenter::onActionInvoked(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    const auto open = m_open.constFind(arguments.at(0).value<quint32>());
    if (open == m_open.cend() || open->server != message.service())
        return;
    const QString key = arguments.at(1).toString();
    for (const Action& action : open->actions) {
        if (action.key == key && action.run) {
            // A copy: the action may post or close notifications, which changes m_open.
            const std::function<void()> run = action.run;
            run();
            return;
        }
    }
}

void NotificationCenter::onNotificationClosed(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.isEmpty())
        return;
    const auto open = m_open.find(arguments.at(0).value<quint32>());
    if (open != m_open.end() && open->server == message.service())
        m_open.erase(open);
}

QFuture<NotificationCenter::Capabilities> NotificationCenter::capabilities(bool askAgain) {
    // A question that found nobody, or failed, is asked again; an answer is kept.
    const bool known = m_capabilities.isValid() &&
                       (!m_capabilities.isFinished() || m_capabilities.result().answered);
    if (!known || askAgain) {
        QPromise<Capabilities> promise;
        m_capabilities = promise.future();
        promise.start();
        // Discarded: it runs to its end on its own, touching nothing but the promise.
        [[maybe_unused]] auto asking = askCapabilities(std::move(promise));
    }
    return m_capabilities;
}

QCoro::Task<> NotificationCenter::askCapabilities(QPromise<Capabilities> promise) {
    Capabilities answer;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        answer.errorName = bus.lastError().name();
        answer.error = describe(bus.lastError());
    } else {
        // The call may start a server that the bus knows how to activate.
        const QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface,
                                                                 QStringLiteral("GetCapabilities"));
        const QDBusMessage reply = co_await bus.asyncCall(call, callTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            answer.answered = true;
            if (!reply.arguments().isEmpty())
                answer.names = reply.arguments().first().toStringList();
        } else {
            answer.errorName = reply.errorName();
            answer.error = describe(reply);
        }
    }
    promise.addResult(answer);
    promise.finish();
}

QCoro::Task<NotificationCenter::Permission> NotificationCenter::requestPermission() {
    // A server that tells what it can do is one that shows notifications.
    const Capabilities answer = co_await capabilities(true);
    if (answer.answered)
        co_return Permission{true, {}};
    if (answer.errorName == u"org.freedesktop.DBus.Error.ServiceUnknown" ||
        answer.errorName == u"org.freedesktop.DBus.Error.NameHasNoOwner")
        co_return Permission{false, {}};
    co_return Permission{false, answer.error};
}

QCoro::Task<NotificationCenter::Posted> NotificationCenter::post(QString title, QString body,
                                                                 bool isError,
                                                                 QList<Action> actions,
                                                                 quint32 replaces) {
    const QPointer<NotificationCenter> self(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return Posted{std::nullopt, describe(bus.lastError())};

    // Without an answer the body goes as it is: a server that did not say it reads markup is
    // taken at its word.
    const Capabilities server = co_await capabilities(false);
    if (!self)
        co_return Posted{std::nullopt, QStringLiteral("The notification service has ended")};
    if (server.names.contains(u"body-markup"))
        body = escapeMarkup(body);
    if (!server.names.contains(u"actions"))
        actions.clear();
    QStringList actionTexts;
    for (const Action& action : actions)
        actionTexts << action.key << action.label;
    const quint64 generation = m_serverGeneration;

    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"),
                 QVariant::fromValue<uchar>(isError ? urgencyCritical : urgencyNormal));
    hints.insert(QStringLiteral("sound-name"), isError ? QStringLiteral("dialog-warning")
                                                       : QStringLiteral("message-new-instant"));
    // The desktop entry names the program, so the desktop groups and labels the notification
    // as ours.
    hints.insert(QStringLiteral("desktop-entry"), ApplicationIdentity::identifier);

    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call << applicationName()               // app_name
         << replaces                        // replaces_id: 0 for a new notification
         << ApplicationIdentity::identifier // app_icon: our name in the icon theme
         << title                           // summary
         << body                            // body
         << actionTexts                     // actions: key, label, key, label...
         << hints                           // hints
         << qint32(-1);                     // expire_timeout: the server's default
    const QDBusMessage reply = co_await bus.asyncCall(call, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        co_return Posted{std::nullopt, describe(reply)};
    const QVariantList arguments = reply.arguments();
    if (arguments.isEmpty() || !arguments.first().canConvert<quint32>())
        co_return Posted{std::nullopt, QStringLiteral("The notification server gave no id")};
    const quint32 id = arguments.first().value<quint32>();
    // The notification replaced is gone, and its actions with it.
    if (self && replaces != 0)
        self->m_open.remove(replaces);
    // Kept only while the server that answered is still the one we know.
    if (!actions.isEmpty() && self && self->m_serverGeneration == generation)
        self->m_open.insert(id, Open{reply.service(), std::move(actions)});
    co_return Posted{id, {}};
}
