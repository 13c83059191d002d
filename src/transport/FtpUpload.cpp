#include "FtpUpload.h"

#include "ChildProcess.h"
#include "Log.h"
#include "StoredPassword.h"
#include "TemporaryRemoteName.h"
#include "UrlPathEncoding.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

QString stripBlanksAndTabs(const QString& text) {
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString seconds(std::chrono::milliseconds limit) {
    if (limit.count() % 1000 == 0)
        return QString::number(limit.count() / 1000);
    return QString::number(static_cast<double>(limit.count()) / 1000.0, 'f', 3);
}

QByteArray quotedNetrcValue(const QString& value) {
    QByteArray quoted("\"");
    for (const char c : value.toUtf8()) {
        if (c == '\\' || c == '"')
            quoted.append('\\');
        quoted.append(c);
    }
    quoted.append('"');
    return quoted;
}

// Lines of curl's verbose output that tell no failure: the commands it echoes ("> STOR name"),
// the server's positive replies (1xx to 3xx: the greeting, "150 … name", the login directory),
// and curl's notes about the folders. File and folder names and the greeting's words in them
// must not be taken for a verdict.
bool tellsNoFailure(const QString& segment) {
    const bool positiveReply = segment.size() > 2 && segment.startsWith(u"< ") &&
                               segment.at(2) >= u'1' && segment.at(2) <= u'3';
    return positiveReply || segment.startsWith(u"> ") || segment.startsWith(u"* Entry path is ") ||
           segment.startsWith(u"* Remembering we are in dir ");
}

// The output cut into the pieces that curl writes as lines: line feeds and carriage returns
// both end a piece. Empty pieces and those that tell no failure are left out. curl runs
// without its progress meter, so every piece is one of its own lines as written.
QStringList judgedSegments(const QString& text) {
    QStringList segments;
    for (const QString& line : text.split(u'\n')) {
        for (const QString& segment : line.split(u'\r')) {
            if (!segment.isEmpty() && !tellsNoFailure(segment))
                segments.append(segment);
        }
    }
    return segments;
}

bool anyContains(const QStringList& segments, std::initializer_list<const char16_t*> phrases) {
    return std::any_of(segments.begin(), segments.end(), [&](const QString& segment) {
        return std::any_of(phrases.begin(), phrases.end(), [&](const char16_t* phrase) {
            return segment.contains(QStringView(phrase));
        });
    });
}

bool anyStartsWith(const QStringList& segments, QStringView opening) {
    return std::any_of(segments.begin(), segments.end(),
                       [&](const QString& segment) { return segment.startsWith(opening); });
}

} // namespace

namespace FtpUpload {

QString cleanHost(const QString& hostname) {
    const QString stripped = stripBlanksAndTabs(hostname);
    static const QStringList schemes{QStringLiteral("ftp://"), QStringLiteral("ftps://"),
                                     QStringLiteral("http://"), QStringLiteral("https://")};
    const bool hasScheme = std::any_of(schemes.begin(), schemes.end(), [&](const QString& s) {
        return stripped.startsWith(s, Qt::CaseSensitive);
    });
    if (hasScheme) {
        const QUrl url(stripped);
        if (url.isValid() && !url.host().isEmpty())
            return url.host();
    }
    return stripped;
}

QString cleanRemoteFolder(const QString& remotePath) {
    QString folder = stripBlanksAndTabs(remotePath);
    if (folder.isEmpty())
        folder = QStringLiteral("/");
    if (!folder.endsWith(u'/'))
        folder.append(u'/');
    return folder;
}

QString targetUrl(const UploadSettings& settings, const QString& remoteFileName) {
    QString folder = cleanRemoteFolder(settings.remotePath);
    if (!folder.startsWith(u'/'))
        folder.prepend(u'/');
    const QString scheme = settings.serverType == UploadSettings::ServerType::ftps
                               ? QStringLiteral("ftps")
                               : QStringLiteral("ftp");
    return scheme + QStringLiteral("://") + cleanHost(settings.hostname) + u':' +
           QString::number(settings.port) + encodeUrlPath(folder) + encodeUrlPath(remoteFileName);
}

std::optional<UploadError> refusal(const QString& host, const QString& username,
                                   const QString& password) {
    const auto hasControlCode = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
    };
    if (hasControlCode(host) || hasControlCode(username) || hasControlCode(password))
        return UploadError::uploadFailed(TranslatableText(
            "FtpUpload",
            QT_TRANSLATE_NOOP("FtpUpload",
                              "The host name, the user name or the password contains a line "
                              "break or another control character, which curl cannot take")));
    return std::nullopt;
}

QByteArray netrcContents(const QString& host, const QString& username, const QString& password) {
    return "machine " + quotedNetrcValue(host) + "\nlogin " + quotedNetrcValue(username) +
           "\npassword " + quotedNetrcValue(password);
}

QStringList connectionArguments(const UploadSettings& settings) {
    QStringList arguments;
    if (settings.serverType == UploadSettings::ServerType::ftps) {
        arguments << QStringLiteral("--ssl-reqd") << QStringLiteral("--ftp-ssl-control");
        switch (settings.tlsVersion) {
        case UploadSettings::TLSVersion::v1_0:
            arguments << QStringLiteral("--tlsv1.0");
            break;
        case UploadSettings::TLSVersion::v1_1:
            arguments << QStringLiteral("--tlsv1.1");
            break;
        case UploadSettings::TLSVersion::v1_2:
            arguments << QStringLiteral("--tlsv1.2");
            break;
        case UploadSettings::TLSVersion::v1_3:
            arguments << QStringLiteral("--tlsv1.3");
            break;
        case UploadSettings::TLSVersion::automatic:
            break;
        }
        if (settings.allowInsecureCertificates)
            arguments << QStringLiteral("-k");
    }
    if (settings.usePassiveMode)
        arguments << QStringLiteral("--ftp-pasv");
    return arguments;
}

QStringList curlArguments(const UploadSettings& settings, const QString& localPath,
                          const QString& url, const TransferLimits& limits) {
    QStringList arguments = connectionArguments(settings);
    arguments << QStringLiteral("--globoff") << QStringLiteral("-T") << localPath
              << QStringLiteral("--netrc-file") << QString::fromLatin1(netrcFromStandardInput)
              << QStringLiteral("--max-time") << seconds(limits.curlMaxTime)
              << QStringLiteral("--connect-timeout") << seconds(limits.curlConnectTimeout)
              << QStringLiteral("--no-progress-meter") << QStringLiteral("-v") << url;
    return arguments;
}

QStringList renameArguments(const QString& temporaryName, const QString& remoteFileName) {
    return {QStringLiteral("-Q"), QStringLiteral("-RNFR ") + temporaryName, QStringLiteral("-Q"),
            QStringLiteral("-RNTO ") + remoteFileName};
}

QStringList removalArguments(const UploadSettings& settings, const QString& remoteFileName,
                             const TransferLimits& limits) {
    QStringList arguments = connectionArguments(settings);
    arguments << QStringLiteral("--globoff") << QStringLiteral("-I")
              << QStringLiteral("--netrc-file") << QString::fromLatin1(netrcFromStandardInput)
              << QStringLiteral("--max-time") << seconds(limits.curlMaxTime)
              << QStringLiteral("--connect-timeout") << seconds(limits.curlConnectTimeout)
              << QStringLiteral("--no-progress-meter") << QStringLiteral("-v")
              << QStringLiteral("-Q") << QStringLiteral("-DELE ") + remoteFileName
              << targetUrl(settings, QString());
    return arguments;
}

QStringList presenceArguments(const UploadSettings& settings, const QString& remoteFileName,
                              const TransferLimits& limits) {
    QStringList arguments = connectionArguments(settings);
    arguments << QStringLiteral("--globoff") << QStringLiteral("-I")
              << QStringLiteral("--netrc-file") << QString::fromLatin1(netrcFromStandardInput)
              << QStringLiteral("--max-time") << seconds(limits.curlMaxTime)
              << QStringLiteral("--connect-timeout") << seconds(limits.curlConnectTimeout)
              << QStringLiteral("--no-progress-meter") << targetUrl(settings, remoteFileName);
    return arguments;
}

std::optional<UploadError> judgeRemoval(const QString& standardError, int exitStatus,
                                        const QString& host, const QString& password) {
    if (exitStatus == 0)
        return std::nullopt;
    if (exitStatus != quoteCommandRefused)
        return judgeCurlResult({}, standardError, exitStatus, host, password);
    // The server's last negative reply is its answer to the DELE.
    QString reply;
    for (QString line : standardError.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.size() > 2 && line.startsWith(u"< ") && (line.at(2) == u'4' || line.at(2) == u'5'))
            reply = line.mid(2);
    }
    const TranslatableText refused(
        "FtpUpload", QT_TRANSLATE_NOOP("FtpUpload", "The server did not delete the file (%1)"));
    return UploadError::uploadFailed(
        reply.isEmpty()
            ? refused.arg(
                  TranslatableText("FtpUpload", QT_TRANSLATE_NOOP("FtpUpload", "exit code %1"))
                      .arg(exitStatus))
            : refused.arg(reply));
}

std::optional<UploadError> nameRefusal(const QString& remoteFileName) {
    if (std::any_of(remoteFileName.begin(), remoteFileName.end(),
                    [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }))
        return UploadError::uploadFailed(TranslatableText(
            "FtpUpload",
            QT_TRANSLATE_NOOP("FtpUpload",
                              "The file name contains a line break or another control character")));
    return std::nullopt;
}

bool reachedTransfer(const QString& verboseOutput, const QString& temporaryName) {
    const QString command = QStringLiteral("> STOR ") + temporaryName;
    for (const QString& line : verboseOutput.split(u'\n'))
        if (line == command || line == command + u'\r')
            return true;
    return false;
}

QString loggedCommandLine(const QStringList& arguments) {
    QStringList shown;
    shown.reserve(arguments.size());
    for (const QString& argument : arguments) {
        if (argument.contains(u"netrc"))
            shown.append(QStringLiteral("[netrc-file]"));
        else if (argument.contains(u' '))
            shown.append(u'"' + argument + u'"');
        else
            shown.append(argument);
    }
    return QString::fromLatin1(curlProgram) + u' ' + shown.join(u' ');
}

QString withoutPasswordLines(const QString& text, const QString& password) {
    const bool searchable = password.size() >= shortestSearchedPassword;
    QStringList kept;
    for (const QString& line : text.split(u'\n')) {
        const QString bare = line.endsWith(u'\r') ? line.chopped(1) : line;
        if (bare == u"> PASS" || bare.startsWith(u"> PASS "))
            continue;
        if (searchable && line.contains(password))
            continue;
        kept.append(line);
    }
    return kept.join(u'\n');
}

std::optional<UploadError> judgeCurlResult(const QString& standardOutput,
                                           const QString& standardError, int exitStatus,
                                           const QString& host, const QString& password) {
    // curl's exit status is the verdict: 0 is an upload that went through, whatever the
    // server's greeting, the file's name or a first address that refused said. The phrases
    // only tell which failure a non-zero status was.
    if (exitStatus == 0)
        return std::nullopt;

    const QString fullOutput = standardOutput + u'\n' + standardError;
    const QStringList segments = judgedSegments(fullOutput);

    if (anyContains(segments, {u"SSL certificate problem", u"certificate verify failed"})) {
        return UploadError::uploadFailed(TranslatableText(
            "FtpUpload", QT_TRANSLATE_NOOP("FtpUpload", "SSL certificate verification failed. "
                                                        "Enable 'Allow Self-Signed Certificates' "
                                                        "in settings.")));
    }
    // The reply code counts, not the digits anywhere: a file name or a port may hold "530".
    if (anyStartsWith(segments, u"< 530") ||
        anyContains(segments, {u"Access denied: 530", u"Login incorrect", u"Access denied"}))
        return UploadError::authenticationFailed();
    if (anyContains(segments, {u"couldn't connect", u"Connection refused"})) {
        return UploadError::connectionFailed(TranslatableText(
            "FtpUpload",
            QT_TRANSLATE_NOOP("FtpUpload",
                              "Could not connect to server. Check hostname and port.")));
    }
    if (anyContains(segments, {u"Could not resolve host", u"could not resolve host"})) {
        return UploadError::connectionFailed(
            TranslatableText("FtpUpload",
                             QT_TRANSLATE_NOOP("FtpUpload", "Could not resolve hostname '%1'."))
                .arg(host));
    }
    if (anyContains(segments, {u"Operation timed out", u"Connection timed out"}))
        return UploadError::timeout();

    const QStringList errorSegments = judgedSegments(standardError);
    if (anyContains(errorSegments, {u"error"}) && !standardError.contains(u"SSL re-using")) {
        QStringList selected;
        for (const QString& segment : errorSegments) {
            const QString lower = segment.toLower();
            if ((lower.contains(u"error") || lower.contains(u"failed")) &&
                !withoutPasswordLines(segment, password).isEmpty())
                selected.append(segment);
        }
        if (!selected.isEmpty())
            return UploadError::uploadFailed(selected.join(u'\n'));
    }

    QStringList lines;
    for (QString line : withoutPasswordLines(fullOutput, password).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line);
    }
    const QStringList last = lines.mid(std::max<qsizetype>(0, lines.size() - 10));
    return UploadError::uploadFailed(
        TranslatableText("FtpUpload",
                         QT_TRANSLATE_NOOP("FtpUpload", "FTP upload failed (exit code %1):\n%2"))
            .arg(exitStatus)
            .arg(last.join(u'\n')));
}

} // namespace FtpUpload

namespace {

// The removal of `remoteFileName` from the remote folder, the credentials on curl's
// standard input: nothing when the file is gone from the server now, else why it stays.
struct RemovalRun {
    std::optional<UploadError> failure;
    Removal removal = Removal::removed;
};

QCoro::Task<RemovalRun> removeWithCredentials(UploadSettings settings, QString remoteFileName,
                                              TransferLimits limits, QString password) {
    const QString host = FtpUpload::cleanHost(settings.hostname);
    const QByteArray netrc = FtpUpload::netrcContents(host, settings.username, password);
    const QString curl = QString::fromLatin1(FtpUpload::curlProgram);
    const ChildProcessResult result = co_await runChildProcess(
        curl, FtpUpload::removalArguments(settings, remoteFileName, limits), limits.curlWait,
        netrc);
    const QString standardError = decodeOutput(result.standardError);
    RemovalRun run{FtpUpload::judgeRemoval(standardError, result.exitStatus, host, password)};
    // A refused DELE says nothing of why (vsftpd answers 550 whether the file is missing or
    // may not be removed): whether the file is there at all is asked apart.
    if (result.exitStatus == FtpUpload::quoteCommandRefused) {
        const ChildProcessResult presence = co_await runChildProcess(
            curl, FtpUpload::presenceArguments(settings, remoteFileName, limits), limits.curlWait,
            netrc);
        if (presence.exitStatus == FtpUpload::remoteFileNotFound)
            co_return RemovalRun{std::nullopt, Removal::alreadyGone};
    }
    if (run.failure)
        run.failure = run.failure->withTranscript(result.exitStatus, standardError);
    co_return run;
}

// The netrc entry for curl once the stored password has come, which is left in `password`
// for reading curl's output. A password that curl cannot take is refused here, so that it
// never reaches curl's input.
QCoro::Task<QByteArray> netrcOnceRead(QCoro::Task<QString> passwordRead, QString host,
                                      QString username, QStringList arguments,
                                      std::shared_ptr<QString> password) {
    *password = co_await std::move(passwordRead);
    if (const auto refused = FtpUpload::refusal(host, username, *password))
        throw *refused;
    Log::write(QStringLiteral("🔍 Executing: ") +
               FtpUpload::withoutPasswordLines(FtpUpload::loggedCommandLine(arguments), *password));
    co_return FtpUpload::netrcContents(host, username, *password);
}

} // namespace

QCoro::Task<void> uploadFTPWithCurl(QString localPath, UploadSettings settings,
                                    QString remoteFileName, TransferLimits limits) {
    // The secret store is asked first; the rest is made ready while it answers.
    QCoro::Task<QString> passwordRead = StoredPassword::load();
    const QString host = FtpUpload::cleanHost(settings.hostname);
    // The file travels under a temporary name and takes its own in the same session once it
    // is complete: a transfer cut short never leaves a broken file at the public address.
    const QString partial = temporaryRemoteName();
    const QString url = FtpUpload::targetUrl(settings, partial);
    if (const auto refused = FtpUpload::nameRefusal(remoteFileName))
        throw *refused;
    const QStringList arguments = FtpUpload::curlArguments(settings, localPath, url, limits) +
                                  FtpUpload::renameArguments(partial, remoteFileName);
    // A host or user name that curl cannot take is refused whatever the password: curl is not
    // started for it. (The password's answer still comes first, as it would for any refusal.)
    if (FtpUpload::refusal(host, settings.username, QString())) {
        const QString password = co_await std::move(passwordRead);
        throw *FtpUpload::refusal(host, settings.username, password);
    }

    // curl starts while the password is read, and waits for its netrc entry on its standard
    // input before it connects: the credentials reach it there alone, so no file holds them
    // and the command line shows none. A password refused, or one that cannot be read, ends
    // curl before it has read a byte.
    const auto password = std::make_shared<QString>();
    QCoro::Task<QByteArray> netrc =
        netrcOnceRead(std::move(passwordRead), host, settings.username, arguments, password);
    const ChildProcessResult result = co_await runChildProcess(
        QString::fromLatin1(FtpUpload::curlProgram), arguments, limits.curlWait, std::move(netrc));

    const QString standardOutput = decodeOutput(result.standardOutput);
    const QString standardError = decodeOutput(result.standardError);
    Log::write(QStringLiteral("📋 Full curl output:\n") +
               FtpUpload::withoutPasswordLines(standardOutput + u'\n' + standardError, *password));
    if (const auto error = FtpUpload::judgeCurlResult(standardOutput, standardError,
                                                      result.exitStatus, host, *password)) {
        if (FtpUpload::reachedTransfer(standardError, partial)) {
            QString problem;
            try {
                const RemovalRun removal =
                    co_await removeWithCredentials(settings, partial, limits, *password);
                if (removal.failure)
                    problem = removal.failure->errorDescription();
            } catch (const std::exception& failure) {
                problem = QString::fromLocal8Bit(failure.what());
            }
            if (!problem.isNull())
                Log::write(QStringLiteral(
                               "⚠️ Could not remove the partial upload %1 from the server: %2")
                               .arg(partial, problem));
        }
        throw error->withTranscript(result.exitStatus, standardOutput + u'\n' + standardError);
    }
}

QCoro::Task<Removal> removeFTPWithCurl(UploadSettings settings, QString remoteFileName,
                                       TransferLimits limits) {
    const QString host = FtpUpload::cleanHost(settings.hostname);
    if (const auto refused = FtpUpload::nameRefusal(remoteFileName))
        throw *refused;
    const QString password = co_await StoredPassword::load();
    if (const auto refused = FtpUpload::refusal(host, settings.username, password))
        throw *refused;
    const RemovalRun run =
        co_await removeWithCredentials(settings, remoteFileName, limits, password);
    if (run.failure)
        throw *run.failure;
    co_return run.removal;
}
