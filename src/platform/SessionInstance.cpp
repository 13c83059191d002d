#include "SessionInstance.h"

#include "ApplicationIdentity.h"

#include <QCoreApplication>
#include <QCoro/QCoroDBus>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QThreadPool>

namespace {

const QString objectPath = QStringLiteral("/org/pellidor/Pellidor");
const QString uploadFailed = QStringLiteral("org.pellidor.Pellidor.Error.UploadFailed");
const QString deleteFailed = QStringLiteral("org.pellidor.Pellidor.Error.DeleteFailed");
const QString refused = QStringLiteral("org.pellidor.Pellidor.Error.Refused");
const QString notReady = QStringLiteral("org.pellidor.Pellidor.Error.Starting");
constexpr int callTimeoutMs = 5000;
// The bus's RequestName flag and answers that we use.
constexpr uint doNotQueue = 4;
constexpr uint primaryOwner = 1;
constexpr uint alreadyOwner = 4;

// Sends the answer to an upload once it is known. The task owns copies of what it needs.
QCoro::Task<> replyWhenDone(QDBusMessage message,
                            QCoro::Task<SessionInstance::UploadAnswer> upload) {
    const SessionInstance::UploadAnswer answer = co_await std::move(upload);
    QDBusConnection::sessionBus().send(
        answer.url ? message.createReply(*answer.url)
                   : message.createErrorReply(uploadFailed, answer.failure));
}

QCoro::Task<> replyWhenDeleted(QDBusMessage message,
                               QCoro::Task<SessionInstance::DeleteAnswer> deletion) {
    const SessionInstance::DeleteAnswer answer = co_await std::move(deletion);
    QDBusConnection::sessionBus().send(answer.deleted
                                           ? message.createReply(answer.text)
                                           : message.createErrorReply(deleteFailed, answer.text));
}

QCoro::Task<> replyWithHistory(QDBusMessage message,
                               QCoro::Task<QList<SessionInstance::HistoryRow>> search) {
    QList<SessionInstance::HistoryRow> found = co_await std::move(search);
    // A hundred thousand rows take a quarter of a second to put in a message: done on a
    // thread of the pool, the interface going on meanwhile (a connection sends from any thread).
    QThreadPool::globalInstance()->start([message, found = std::move(found)] {
        QList<QVariantMap> rows;
        rows.reserve(found.size());
        for (const SessionInstance::HistoryRow& row : found)
            rows.append({{QStringLiteral("time"), row.time.toUTC().toString(Qt::ISODate)},
                         {QStringLiteral("name"), row.name},
                         {QStringLiteral("url"), row.url},
                         {QStringLiteral("protocol"), row.protocol}});
        QDBusConnection::sessionBus().send(message.createReply(QVariant::fromValue(rows)));
    });
}

} // namespace

SessionInstance::SessionInstance(QObject* parent)
    : QObject(parent) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

SessionInstance::~SessionInstance() {
    if (m_registered)
        QDBusConnection::sessionBus().unregisterObject(objectPath);
}

QCoro::Task<SessionInstance::Claim> SessionInstance::claim() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return Claim::noBus;
    // Exported first, so that a call arriving right after the name is ours finds it.
    m_registered = bus.registerObject(objectPath, this,
                                      QDBusConnection::ExportScriptableSlots |
                                          QDBusConnection::ExportScriptableSignals |
                                          QDBusConnection::ExportScriptableProperties);

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    call << ApplicationIdentity::identifier << doNotQueue;
    const QDBusMessage reply = co_await bus.asyncCall(call, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        co_return Claim::noBus;
    const uint answer = reply.arguments().constFirst().toUInt();
    co_return answer == primaryOwner || answer == alreadyOwner ? Claim::owned : Claim::running;
}

QCoro::Task<bool> SessionInstance::showRunningSettings() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return false;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        ApplicationIdentity::identifier, objectPath, ApplicationIdentity::identifier,
        QStringLiteral("ShowSettings"));
    const QDBusMessage reply = co_await bus.asyncCall(call, callTimeoutMs);
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

void SessionInstance::setCommands(Commands commands) {
    m_commands = std::move(commands);
}

void SessionInstance::setWatching(bool on) {
    if (m_watching == on)
        return;
    m_watching = on;
    emit WatchingChanged(on);
    if (!m_registered)
        return;
    QDBusMessage changed =
        QDBusMessage::createSignal(objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    changed << ApplicationIdentity::identifier
            << QVariantMap{{QStringLiteral("Watching"), QVariant(on)}} << QStringList();
    QDBusConnection::sessionBus().send(changed);
}

QVariantMap SessionInstance::toMap(const ShortcutState& state) {
    return {{QStringLiteral("route"), state.route},
            {QStringLiteral("assigned"), state.assigned},
            {QStringLiteral("failure"), state.failure}};
}

SessionInstance::ShortcutState SessionInstance::fromMap(const QVariantMap& map) {
    return {map.value(QStringLiteral("route")).toString(),
            map.value(QStringLiteral("assigned")).toString(),
            map.value(QStringLiteral("failure")).toString()};
}

void SessionInstance::announceShortcut(const ShortcutState& state) {
    if (m_registered)
        emit ShortcutChanged(toMap(state));
}

QVariantMap SessionInstance::TakeStoredSettings(const QDBusMessage& message) {
    if (!ready(message))
        return {};
    return toMap(m_commands->takeStoredSettings());
}

void SessionInstance::TakeMetadataChoice(const QDBusMessage& message) {
    if (ready(message))
        m_commands->takeMetadataChoice();
}

QVariantMap SessionInstance::Shortcut(const QDBusMessage& message) {
    if (!ready(message))
        return {};
    return toMap(m_commands->shortcutState());
}

void SessionInstance::ShowSettings() {
    emit showSettingsRequested();
}

bool SessionInstance::ready(const QDBusMessage& message) {
    if (m_commands)
        return true;
    message.setDelayedReply(true);
    QDBusConnection::sessionBus().send(message.createErrorReply(
        notReady, QCoreApplication::translate("SessionInstance", "Pellidor is still starting")));
    return false;
}

void SessionInstance::answerUpload(const QDBusMessage& message, QCoro::Task<UploadAnswer> upload) {
    message.setDelayedReply(true);
    [[maybe_unused]] auto replying = replyWhenDone(message, std::move(upload));
}

QString SessionInstance::UploadFile(const QString& path, const QDBusMessage& message) {
    if (ready(message))
        answerUpload(message, m_commands->uploadFile(path));
    return {};
}

QString SessionInstance::UploadClipboard(const QDBusMessage& message) {
    if (ready(message))
        answerUpload(message, m_commands->uploadClipboard());
    return {};
}

void SessionInstance::StartWatching(const QDBusMessage& message) {
    switchWatching(true, message);
}

void SessionInstance::StopWatching(const QDBusMessage& message) {
    switchWatching(false, message);
}

void SessionInstance::switchWatching(bool on, const QDBusMessage& message) {
    if (!ready(message))
        return;
    if (const std::optional<QString> refusal = m_commands->setWatching(on)) {
        message.setDelayedReply(true);
        QDBusConnection::sessionBus().send(message.createErrorReply(refused, *refusal));
    }
}

QList<QVariantMap> SessionInstance::History(const QString& search, uint limit,
                                            const QDBusMessage& message) {
    if (!ready(message))
        return {};
    message.setDelayedReply(true);
    [[maybe_unused]] auto replying = replyWithHistory(message, m_commands->history(search, limit));
    return {};
}

QString SessionInstance::DeleteUpload(const QString& url, const QDBusMessage& message) {
    if (!ready(message))
        return {};
    message.setDelayedReply(true);
    [[maybe_unused]] auto replying = replyWhenDeleted(message, m_commands->deleteUpload(url));
    return {};
}
