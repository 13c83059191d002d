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

QCoro::Task<Answer> send(QDBusMessage call, std::chrono::milliseconds limit) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return Answer{Answer::Kind::notRunning, {}, {}};
    // Never started for the asking: only a Pellidor already running answers.
    call.setAutoStartService(false);
    const QDBusMessage reply = co_await bus.asyncCall(call, int(limit.count()));
    if (reply.type() == QDBusMessage::ReplyMessage)
        co_return Answer{Answer::Kind::answered, reply.arguments().value(0), {}};
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        co_return Answer{Answer::Kind::notRunning, {}, {}};
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
        co_return Answer{Answer::Kind::noAnswer, {}, reply.errorMessage()};
    co_return Answer{Answer::Kind::failed, {}, reply.errorMessage()};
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
    History result{co_await call(QStringLiteral("History"), std::move(arguments), quickLimit), {}};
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

} // namespace RunningInstance
