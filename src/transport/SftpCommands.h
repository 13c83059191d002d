#pragma once

#include "TransferLimits.h"
#include "UploadError.h"
#include "UploadSettings.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

// What the two SFTP paths hand to sftp and expect, and how they read the outcome. Pure
// functions: nothing here touches files or runs programs.
namespace SftpCommands {

// The longest batch line, in bytes without its line feed, that sftp reads whole together with
// its line feed (into 2,048 bytes); it runs the rest of a longer line as a command of its own.
inline constexpr qsizetype longestBatchLine = 2046;

// Why an upload with these values must not start, or nothing when it may. A line break in
// the local path, the remote folder or the remote file name would add a command to the
// batch file, and sftp cannot read a NUL in it; a user name beginning with "-" would make
// sftp read the destination as an option; a batch line longer than longestBatchLine would be
// cut in two.
std::optional<UploadError> refusal(const QString& localPath, const UploadSettings& settings,
                                   const QString& remoteFileName);

// `text` as a double-quoted value of a batch line: backslashes and double quotes get a
// backslash before them.
QString quoteForBatch(const QString& text);

// The batch file both paths give to sftp: enter the remote folder (nothing to enter when it
// is empty), enter the local file's folder, put the file under `temporaryName`, rename it to
// its remote name, leave. Five lines, no line feed at the end.
QString batchFileText(const QString& localPath, const QString& remotePath,
                      const QString& remoteFileName, const QString& temporaryName);

// The batch file that removes `remoteFileName` from the remote folder. sftp's rm expands
// "*", "?" and "[" only outside quotes: inside them, as here, every name is taken as it is.
QString removalBatchText(const QString& remotePath, const QString& remoteFileName);

// Why a removal with these values must not start, or nothing when it may: as refusal() for
// the remote folder, the name and the user.
std::optional<UploadError> removalRefusal(const UploadSettings& settings,
                                          const QString& remoteFileName);

// What one run of the removal batch (by sftp with the keys, or by expect with the password)
// came to. Exit status 0 is `removed`, whatever the output says. Otherwise sftp's echo of its
// commands ("sftp> …") tells whether it logged in: if not, `notLoggedIn` (`reason` its last
// words), and the path's own verdict on the login applies. Logged in, sftp's "remote delete …/NAME:
// No such file or directory" is `gone`; any other failure is `refused` with sftp's words in
// `reason`.
struct RemovalReport {
    enum class Verdict { removed, gone, refused, notLoggedIn };
    Verdict verdict = Verdict::notLoggedIn;
    QString reason;
};
RemovalReport judgeRemoval(const QString& output, int exitStatus, const QString& remoteFileName);

// Whether sftp (or expect) got as far as the put line: only then can a partial file be left
// on the server.
bool reachedTransfer(const QString& standardOutput);

// Whole seconds for an ssh or expect option; at least one.
qint64 wholeSeconds(std::chrono::milliseconds limit);

// The arguments of /usr/bin/sftp for the attempt with the user's keys.
QStringList keyArguments(const QString& batchPath, const UploadSettings& settings,
                         const TransferLimits& limits);

// `text` made safe inside a double-quoted string of the expect script: backslash, double
// quote, "$", "[", "]", "{" and "}" each get a backslash before them.
QString escapeForExpect(const QString& text);

// The expect script of the password path: spawns sftp with the batch file, answers the
// password prompts until sftp echoes its first batch line, then waits for sftp's end and ends
// with sftp's own exit status.
QString expectScriptText(const QString& batchPath, const UploadSettings& settings,
                         const QString& password, const TransferLimits& limits);

// Where expect is looked for, in order.
QStringList expectPaths();
// The first of `candidates` at which an entry exists.
std::optional<QString> findExpect(const QStringList& candidates = expectPaths());

// The verdict on the key attempt: nothing for exit status 0, whatever standard error holds;
// otherwise the error, carrying standard error (or the exit status when it holds no more than
// the notice of a newly recorded host key).
std::optional<UploadError> judgeKeyAttempt(const QString& standardError, int exitStatus);

// The verdict on the password attempt: nothing for exit status 0, whatever the output holds;
// otherwise the error, chosen by the phrases in expect's output. Lines in which expect and
// sftp echo our own commands ("spawn …", "sftp> …") and the paths that sftp's messages quote
// are not searched for phrases: they carry our file and folder names.
std::optional<UploadError> judgePasswordAttempt(const QString& standardOutput,
                                                const QString& standardError, int exitStatus);

// The failure of a key attempt as the fallback log line shows it: an UploadError by its case
// name (with its text as a quoted literal for the two cases that carry one), anything else
// by its own description.
QString renderError(const std::exception_ptr& error);

} // namespace SftpCommands
