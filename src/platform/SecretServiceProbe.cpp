#include "SecretServiceProbe.h"

#include <QCoro/QCoroDBus>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QMap>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString sessionInterface = QStringLiteral("org.freedesktop.Secret.Session");
const QString searchItems = QStringLiteral("SearchItems");
const QString openSession = QStringLiteral("OpenSession");
const QString getSecrets = QStringLiteral("GetSecrets");
const QString closeSession = QStringLiteral("Close");
const QString plainAlgorithm = QStringLiteral("plain");

// One call, given what is left of the question's time (at least a millisecond: a time-out of
// zero would mean the bus's own 25 s). An error, a time-out included, is no answer: `problem`
// then says which.
QCoro::Task<std::optional<QDBusMessage>> call(const QString& method, const QVariantList& arguments,
                                              const QDeadlineTimer& deadline, QString* problem) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(serviceName, servicePath, serviceInterface, method);
    message.setArguments(arguments);
    // Only a service that runs is asked: none is started for the question (a keyring
    // started so would come up locked), and no prompt is allowed.
    message.setAutoStartService(false);
    message.setInteractiveAuthorizationAllowed(false);
    const int timeoutMs = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
    const QDBusMessage reply = co_await QDBusConnection::sessionBus().asyncCall(message, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        const QString error = reply.errorName();
        if (error == u"org.freedesktop.DBus.Error.ServiceUnknown" ||
            error == u"org.freedesktop.DBus.Error.NameHasNoOwner" ||
            error == u"org.freedesktop.DBus.Error.Disconnected" || error.isEmpty())
            *problem = QStringLiteral("no secret store is running");
        else if (error == u"org.freedesktop.DBus.Error.NoReply" ||
                 error == u"org.freedesktop.DBus.Error.Timeout" ||
                 error == u"org.freedesktop.DBus.Error.TimedOut")
            *problem = QStringLiteral("the secret store did not answer");
        else
            *problem = QStringLiteral("the secret store refused the request");
        co_return std::nullopt;
    }
    co_return reply;
}

QVariant attributes(const QString& service, const QString& account) {
    QDBusArgument argument;
    argument.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    for (const auto& [key, value] : {std::pair{QStringLiteral("account"), account},
                                     std::pair{QStringLiteral("service"), service}}) {
        argument.beginMapEntry();
        argument << key << value;
        argument.endMapEntry();
    }
    argument.endMap();
    return QVariant::fromValue(argument);
}

// The secrets of a GetSecrets reply, a{o(oayays)}: whether the one asked for is usable text.
bool holdsText(const QDBusArgument& secrets) {
    bool usable = false;
    secrets.beginMap();
    while (!secrets.atEnd()) {
        QDBusObjectPath item;
        QDBusObjectPath session;
        QByteArray parameters;
        QByteArray value;
        QString contentType;
        secrets.beginMapEntry();
        secrets >> item;
        secrets.beginStructure();
        secrets >> session >> parameters >> value >> contentType;
        secrets.endStructure();
        secrets.endMapEntry();
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
        const QString text = decoder.decode(value);
        usable = !decoder.hasError() && !text.isEmpty();
    }
    secrets.endMap();
    return usable;
}

} // namespace

namespace SecretServiceProbe {

QCoro::Task<Answer> ask(QString service, QString account) {
    // (The argument lists are made before each co_await: GCC 12 cannot keep an initializer
    // list alive across one.)
    Answer answer;
    const QDeadlineTimer deadline(timeout);
    const QVariantList searchArguments{attributes(service, account)};
    const auto found = co_await call(searchItems, searchArguments, deadline, &answer.problem);
    if (!found)
        co_return answer;
    if (found->arguments().size() != 2) {
        answer.problem = QStringLiteral("the secret store refused the request");
        co_return answer;
    }
    // The first list is of the unlocked items; the locked ones are never read.
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(found->arguments().at(0));
    if (unlocked.isEmpty()) {
        if (!qdbus_cast<QList<QDBusObjectPath>>(found->arguments().at(1)).isEmpty())
            answer.problem = QStringLiteral("the secret store is locked");
        co_return answer;
    }

    // A plain session: the secret crosses only the local bus, and is dropped once looked at.
    const QVariantList sessionArguments{plainAlgorithm,
                                        QVariant::fromValue(QDBusVariant(QString()))};
    const auto opened = co_await call(openSession, sessionArguments, deadline, &answer.problem);
    if (!opened)
        co_return answer;
    if (opened->arguments().size() != 2) {
        answer.problem = QStringLiteral("the secret store refused the request");
        co_return answer;
    }
    const auto session = qdbus_cast<QDBusObjectPath>(opened->arguments().at(1));

    // The first unlocked item, the one a read of the password takes.
    const QVariantList secretArguments{
        QVariant::fromValue(QList<QDBusObjectPath>{unlocked.first()}),
        QVariant::fromValue(session)};
    const auto secrets = co_await call(getSecrets, secretArguments, deadline, &answer.problem);
    // Closed whatever came back; its answer is not waited for.
    if (!session.path().isEmpty()) {
        QDBusMessage close = QDBusMessage::createMethodCall(serviceName, session.path(),
                                                            sessionInterface, closeSession);
        close.setAutoStartService(false);
        QDBusConnection::sessionBus().send(close);
    }
    if (!secrets)
        co_return answer;
    if (secrets->arguments().size() != 1) {
        answer.problem = QStringLiteral("the secret store refused the request");
        co_return answer;
    }
    answer.holdsText = ::holdsText(secrets->arguments().at(0).value<QDBusArgument>());
    co_return answer;
}

QCoro::Task<bool> holdsText(QString service, QString account) {
    const Answer answer = co_await ask(std::move(service), std::move(account));
    co_return answer.holdsText;
}

} // namespace SecretServiceProbe
