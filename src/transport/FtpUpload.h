#pragma once

#include "Removal.h"
#include "TransferLimits.h"
#include "UploadError.h"
#include "UploadSettings.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

// FTP and FTPS through curl, with the credentials as a netrc entry on curl's standard input
// (never in a file or on the command line). Throws UploadError for what curl reports and
// SystemError for failures on our side (starting curl).
QCoro::Task<void> uploadFTPWithCurl(QString localPath, UploadSettings settings,
                                    QString remoteFileName, TransferLimits limits);

// Removes `remoteFileName` from settings.remotePath (curl's DELE after entering the folder)
// with the stored password. When the server refuses the DELE, a second run asks whether the
// file is there at all: alreadyGone when curl finds it does not exist. Throws UploadError when
// the server keeps it.
QCoro::Task<Removal> removeFTPWithCurl(UploadSettings settings, QString remoteFileName,
                                       TransferLimits limits);

// The steps of the curl path, each without side effects.
namespace FtpUpload {

// The program that makes the transfer; never looked up on the search path.
inline constexpr auto curlProgram = "/usr/bin/curl";
// Where curl reads its netrc entry: the pipe on its standard input. curl opens the named file
// when it connects, and reads it once; the uploaded file comes from `-T` and never from there.
inline constexpr auto netrcFromStandardInput = "/dev/stdin";

// The host name without surrounding blanks and tabs; a text beginning with "ftp://",
// "ftps://", "http://" or "https://" is replaced by the host part of that URL.
QString cleanHost(const QString& hostname);

// The remote folder without surrounding blanks and tabs, "/" when empty, always ending in
// "/". A relative folder ("uploads/") stays relative: it is taken from the login directory.
QString cleanRemoteFolder(const QString& remotePath);

// scheme://host:port/folder/name with folder and name encoded for a URL path. A relative
// folder gets a "/" in front, so that it follows the port as a path does.
QString targetUrl(const UploadSettings& settings, const QString& remoteFileName);

// Why an upload with these credentials must not start, or nothing when it may: curl cannot
// read a host name, user name or password that holds a control character (a line feed, a
// tab…) from its netrc file and would end without sending anything; a line feed in the host
// would also split the netrc entry.
std::optional<UploadError> refusal(const QString& host, const QString& username,
                                   const QString& password);

// The netrc entry: three lines (machine, login, password), each value double-quoted with
// "\" and '"' escaped, so that blanks, quotes and backslashes in a password are taken as
// they are.
QByteArray netrcContents(const QString& host, const QString& username, const QString& password);

// curl's arguments, in their fixed order. "--globoff" keeps curl from reading "[...]" or
// "{...}" in the local file's name as a pattern; "--no-progress-meter" keeps the meter out of
// the verbose output that is judged.
QStringList curlArguments(const UploadSettings& settings, const QString& localPath,
                          const QString& url, const TransferLimits& limits);

// What follows the transfer in the same session: the file, sent under `temporaryName`,
// takes its own name (curl's post-transfer RNFR and RNTO; a failing one fails the run).
QStringList renameArguments(const QString& temporaryName, const QString& remoteFileName);

// curl's arguments for removing `remoteFileName` from the remote folder: no transfer, only
// entering the folder and DELE.
QStringList removalArguments(const UploadSettings& settings, const QString& remoteFileName,
                             const TransferLimits& limits);

// curl's arguments for asking whether `remoteFileName` is in the remote folder, without
// transferring it (its size and time only: curl's -I).
QStringList presenceArguments(const UploadSettings& settings, const QString& remoteFileName,
                              const TransferLimits& limits);

// curl's exit statuses for a quote command the server refused (the DELE), and for a file that
// does not exist (the presence question).
inline constexpr int quoteCommandRefused = 21;
inline constexpr int remoteFileNotFound = 78;

// The verdict on a removal run: nothing for exit status 0; a DELE the server refused is a
// failure with the server's reply; anything else as judgeCurlResult says.
std::optional<UploadError> judgeRemoval(const QString& standardError, int exitStatus,
                                        const QString& host, const QString& password);

// Why a file must not get this remote name, or nothing: a line break or another control
// character would end the RNTO command early and start another.
std::optional<UploadError> nameRefusal(const QString& remoteFileName);

// Whether curl's verbose output shows that it began sending the file under `temporaryName`:
// only then may a partial file be on the server.
bool reachedTransfer(const QString& verboseOutput, const QString& temporaryName);

// The command line as logged: the netrc option and file shown as "[netrc-file]", arguments
// with a blank in double quotes.
QString loggedCommandLine(const QStringList& arguments);

// Passwords shorter than this are never searched for in the output: they would match ordinary
// text, and curl shows the password nowhere but in its PASS line.
inline constexpr qsizetype shortestSearchedPassword = 4;

// `text` without the lines that could show the password: curl's echo of the PASS command, and
// every line that holds the password itself (when it is long enough to search for). The other
// lines stay exactly as they are; nothing is masked, so the log shows nothing of the
// password's length or characters.
QString withoutPasswordLines(const QString& text, const QString& password);

// The outcome of a finished curl run: nothing for exit status 0, otherwise the error to throw,
// chosen by the phrases in the output (every text taken from the output goes through
// withoutPasswordLines).
std::optional<UploadError> judgeCurlResult(const QString& standardOutput,
                                           const QString& standardError, int exitStatus,
                                           const QString& host, const QString& password);

} // namespace FtpUpload
