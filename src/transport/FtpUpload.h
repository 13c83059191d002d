#pragma once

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

// The command line as logged: the netrc option and file shown as "[netrc-file]", arguments
// with a blank in double quotes.
QString loggedCommandLine(const QStringList& arguments);

// `text` with every occurrence of a non-empty password replaced by asterisks.
QString maskPassword(QString text, const QString& password);

// The outcome of a finished curl run: nothing for exit status 0, otherwise the error to throw,
// chosen by the phrases in the output (every text taken from the output has the password
// masked).
std::optional<UploadError> judgeCurlResult(const QString& standardOutput,
                                           const QString& standardError, int exitStatus,
                                           const QString& host, const QString& password);

} // namespace FtpUpload
