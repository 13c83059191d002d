#include "RunningInstance.h"

#include "ApplicationIdentity.h"

#include <QCoro/QCoroDBus>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace RunningInstance {

namespace {

const QString objectPath = QStringLiteral("/org/pellidor/Pellidor");
// Quick questions; an upload is bounded by its caller.
constexpr std::chrono::milliseconds quickLimit{5000};

// The reply's first argument as a value of its own: a map or a list of maps is read out of
// the message here, as a QDBusArgument refers into the message and must not outlive it.
QVariant readValue(const QDBusMessage& reply) {
    const QVariant value = reply.arguments().value(0);
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return value;
    const auto argument = value.value<QDBusArgument>();
    const QString signature = argument.currentSignature();
    if (signature == QLatin1String("a{sv}"))
        return QVariant::fromValue(qdbus_cast<QVariantMap>(argument));
    if (signature == QLatin1String("aa{sv}"))
        return QVariant::fromValue(qdbus_cast<QList<QVariantMap>>(argument));
    return {};
}

QCoro::Task<Answer> send(QDBusMessage call, std::chrono::milliseconds limit) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return Answer{Answer::Kind::notRunning, {}, {}, {}};
    // Never started for the asking: only a Pellidor already running answers.
    call.setAutoStartService(false);
    const QDBusMessage reply = co_await bus.asyncCall(call, int(limit.count()));
    if (reply.type() == QDBusMessage::ReplyMessage)
        co_return Answer{Answer::Kind::answered, readValue(reply), {}, reply.service()};
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        co_return Answer{Answer::Kind::notRunning, {}, {}, {}};
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
        co_return Answer{Answer::Kind::noAnswer, {}, reply.errorMessage(), {}};
    co_return Answer{Answer::Kind::failed, {}, reply.errorMessage(), {}};
}

QCoro::Task<Answer> call(QString method, QVariantList arguments, std::chrono::milliseconds limit) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        ApplicationIdentity::identifier, objectPath, ApplicationIdentity::identifier, method);
    message.setArguments(arguments);
    co_return co_await send(std::move(message), limit);
}

QCoro::Task<Answer> property(QString name, std::chrono::milliseconds limit) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        ApplicationIdentity::identifier, objectPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message << ApplicationIdentity::identifier << name;
    Answer answer = co_await send(std::move(message), limit);
    if (answer.kind == Answer::Kind::answered)
        answer.value = answer.value.value<QDBusVariant>().variant();
    co_return answer;
}

} // namespace

QCoro::Task<Answer> uploadFile(QString path, std::chrono::milliseconds limit) {
    return call(QStringLiteral("UploadFile"), {path}, limit);
}

QCoro::Task<Answer> uploadClipboard(std::chrono::milliseconds limit) {
    return call(QStringLiteral("UploadClipboard"), {}, limit);
}

QCoro::Task<Answer> deleteUpload(QString url, std::chrono::milliseconds limit) {
    return call(QStringLiteral("DeleteUpload"), {url}, limit);
}

QCoro::Task<Answer> setWatching(bool on) {
    return call(on ? QStringLiteral("StartWatching") : QStringLiteral("StopWatching"), {},
                quickLimit);
}

QCoro::Task<Answer> watching() {
    return property(QStringLiteral("Watching"), quickLimit);
}

QCoro::Task<History> history(QString search, uint limit) {
    QVariantList arguments;
    arguments << search << limit;
    // Awaited on a statement of its own (see shortcutCall()).
    History result;
    result.answer = co_await call(QStringLiteral("History"), std::move(arguments), quickLimit);
    if (result.answer.kind != Answer::Kind::answered)
        co_return result;
    qDBusRegisterMetaType<QList<QVariantMap>>();
    const auto rows = qdbus_cast<QList<QVariantMap>>(result.answer.value);
    for (const QVariantMap& row : rows)
        result.rows.append(
            {QDateTime::fromString(row.value(QStringLiteral("time")).toString(), Qt::ISODate),
             row.value(QStringLiteral("name")).toString(),
             row.value(QStringLiteral("url")).toString(),
             row.value(QStringLiteral("protocol")).toString()});
    co_return result;
}

namespace {

QCoro::Task<ShortcutAnswer> shortcutCall(QString method) {
    // Awaited on a statement of its own: GCC destroys a temporary twice when the await is in a
    // braced initializer.
    ShortcutAnswer result;
    result.answer = co_await call(std::move(method), {}, quickLimit);
    if (result.answer.kind == Answer::Kind::answered)
        result.shortcut = SessionInstance::fromMap(qdbus_cast<QVariantMap>(result.answer.value));
    co_return result;
}

} // namespace

QCoro::Task<ShortcutAnswer> takeStoredSettings() {
    return shortcutCall(QStringLiteral("TakeStoredSettings"));
}

QCoro::Task<ShortcutAnswer> shortcut() {
    return shortcutCall(QStringLiteral("Shortcut"));
}

QCoro::Task<Answer> takeMetadataChoice() {
    return call(QStringLiteral("TakeMetadataChoice"), {}, quickLimit);
}

ShortcutSignal::ShortcutSignal(QObject* parent)
    : QObject(parent) {
    // Matched by path and interface, any sender: naming the service would make Qt ask the bus
    // for its owner and wait for the answer. The sender is checked as each signal comes.
    QDBusConnection::sessionBus().connect(QString(), objectPath, ApplicationIdentity::identifier,
                                          QStringLiteral("ShortcutChanged"), this,
                                          SLOT(take(QDBusMessage)));
}

void ShortcutSignal::take(const QDBusMessage& message) {
    if (m_sender.isEmpty() || message.service() != m_sender || message.arguments().isEmpty())
        return;
    emit changed(
        SessionInstance::fromMap(qdbus_cast<QVariantMap>(message.arguments().constFirst())));
}

} // namespace RunningInstance
