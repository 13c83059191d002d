#pragma once

#include "SessionInstance.h"

#include <QCoro/QCoroTask>
#include <QList>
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

} // namespace RunningInstance
