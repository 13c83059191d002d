#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <exception>
#include <optional>

class UploadError;

// Which failed uploads are tried again, and when. Plain functions over values: the queue
// asks, nothing here keeps state.
namespace RetryPolicy {

// Why an upload waits.
enum class WaitReason {
    noAnswer,     // refused, timed out or dropped before the login
    busy,         // the server turned the connection away for now (too many connections)
    nameNotFound, // the server's name could not be resolved
    offline,      // the network is down
};

// When failed uploads are tried again: after each of `first` in turn, then every `every`,
// until `giveUpAfter` has passed since the first failure. Tests make shorter ones.
struct Schedule {
    QList<std::chrono::milliseconds> first{std::chrono::seconds(5), std::chrono::seconds(15),
                                           std::chrono::minutes(1), std::chrono::minutes(5)};
    std::chrono::milliseconds every{std::chrono::minutes(15)};
    std::chrono::milliseconds giveUpAfter{std::chrono::hours(24)};
};

// An upload that succeeds longer than this after it was asked for leaves the clipboard alone.
inline constexpr std::chrono::seconds clipboardWindow{30};

// Why a failure may pass by itself, or nothing when it will not (authentication, permission
// denied, a missing folder, a changed host key, anything not known to pass). Judged from the
// case and from what the transfer programs said, so that a dropped connection is known for
// one even where the failure shows a general text.
std::optional<WaitReason> passingFailure(const UploadError& error);
// The same for anything an upload may throw: only an UploadError can pass.
std::optional<WaitReason> passingFailure(const std::exception_ptr& error);

// How long to wait before the next attempt after `failures` failures in a row (1 for the
// first), the first of them `sinceFirstFailure` ago; nothing when it is time to give up.
std::optional<std::chrono::milliseconds> nextDelay(const Schedule& schedule, int failures,
                                                   std::chrono::milliseconds sinceFirstFailure);

// The reason as the status line ends: "the server does not answer".
QString reasonText(WaitReason reason);
// "⏳ 3 uploads waiting: the server does not answer".
QString statusLine(qsizetype waiting, WaitReason reason);

// Whether an upload asked for at `askedAt` and finished at `finishedAt` puts its address on
// the clipboard.
bool replacesClipboard(const QDateTime& askedAt, const QDateTime& finishedAt);

} // namespace RetryPolicy
