#pragma once

#include "SessionInstance.h"

#include <QCoro/QCoroTask>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>

// The other side of SessionInstance: what a command of the command line asks of the Pellidor
// running in this session, over the session bus, never starting one.
namespace RunningInstance {

struct Answer {
    enum class Kind {
        answered,   // `value` holds the result, if the call has one
        failed,     // it answered with an error; `error` is its text
        notRunning, // no Pellidor holds the name, or there is no session bus
        noAnswer,   // it holds the name but did not answer in time
    };
    Kind kind = Kind::noAnswer;
    QVariant value;
    QString error;
    // The unique bus name of the process that answered.
    QString sender;
};

// Uploads `path` (absolute) through it; `value` is the address. `limit` bounds the wait.
QCoro::Task<Answer> uploadFile(QString path, std::chrono::milliseconds limit);
QCoro::Task<Answer> uploadClipboard(std::chrono::milliseconds limit);
// Deletes the upload at `url` from its server through it; `value` is the status line's text.
QCoro::Task<Answer> deleteUpload(QString url, std::chrono::milliseconds limit);
QCoro::Task<Answer> setWatching(bool on);
// `value` is whether it watches.
QCoro::Task<Answer> watching();
// The uploads whose address or name holds `search` in any case (all when it is empty), newest
// first, at most `limit` (all when 0), in `rows` (answered) or the reason it has none.
struct History {
    Answer answer;
    QList<SessionInstance::HistoryRow> rows;
};
QCoro::Task<History> history(QString search, uint limit);

// For the settings window's program: the settings it stored taken by the running one, which
// sets its shortcut anew; `shortcut` is the shortcut's state it answered with.
struct ShortcutAnswer {
    Answer answer;
    SessionInstance::ShortcutState shortcut;
};
QCoro::Task<ShortcutAnswer> takeStoredSettings();
QCoro::Task<ShortcutAnswer> shortcut();
QCoro::Task<Answer> takeMetadataChoice();

// The running one's ShortcutChanged signals, from the process `sender` (a unique bus name)
// alone: no other program on the bus can say who holds the shortcut.
class ShortcutSignal : public QObject {
    Q_OBJECT

public:
    explicit ShortcutSignal(QObject* parent = nullptr);
    // Until this is set, none is taken.
    void setSender(const QString& sender) { m_sender = sender; }

signals:
    void changed(const SessionInstance::ShortcutState& state);

private slots:
    void take(const QDBusMessage& message);

private:
    QString m_sender;
};

} // namespace RunningInstance
