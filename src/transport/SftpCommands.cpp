#include "SftpCommands.h"

#include "SystemError.h"
#include "TemporaryRemoteName.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// An output with the lines dropped in which expect or sftp repeat what we told them.
QString withoutEchoedCommands(const QString& output) {
    QStringList kept;
    for (QString line : output.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1String("sftp> ")) || line.startsWith(QLatin1String("spawn ")))
            continue;
        kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

// An output without its double-quoted spans: sftp quotes the paths it names in its messages
// (`dest open "/up/timed out.png": Failure`), and a name must not be taken for a verdict.
QString withoutQuotedPaths(const QString& output) {
    static const QRegularExpression quoted(QStringLiteral("\"[^\"\n]*\""));
    QString kept = output;
    return kept.remove(quoted);
}

QString quotedLiteral(const QString& text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            quoted += QLatin1String("\\\\");
            break;
        case '"':
            quoted += QLatin1String("\\\"");
            break;
        case '\'':
            quoted += QLatin1String("\\'");
            break;
        case '\n':
            quoted += QLatin1String("\\n");
            break;
        case '\r':
            quoted += QLatin1String("\\r");
            break;
        case '\t':
            quoted += QLatin1String("\\t");
            break;
        case '\0':
            quoted += QLatin1String("\\0");
            break;
        default:
            quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

} // namespace

namespace SftpCommands {

std::optional<UploadError> refusal(const QString& localPath, const UploadSettings& settings,
                                   const QString& remoteFileName) {
    const QStringList values{localPath, settings.remotePath, remoteFileName};
    if (std::any_of(values.begin(), values.end(), hasLineBreak))
        return UploadError::uploadFailed(TranslatableText(
            "SftpCommands",
            QT_TRANSLATE_NOOP("SftpCommands",
                              "The file name or the remote folder contains a line break")));
    if (std::any_of(values.begin(), values.end(),
                    [](const QString& value) { return value.contains(QChar(u'\0')); }))
        return UploadError::uploadFailed(TranslatableText(
            "SftpCommands",
            QT_TRANSLATE_NOOP("SftpCommands",
                              "The file name or the remote folder contains a NUL character")));
    // ("/.." stays "/.." when cleaned: there is nothing above the root.)
    if (const QString name = QFileInfo(QDir::cleanPath(localPath)).fileName();
        name.isEmpty() || name == u"." || name == u"..")
        return UploadError::uploadFailed(TranslatableText(
            "SftpCommands", QT_TRANSLATE_NOOP("SftpCommands", "The local path names no file")));
    if (settings.username.startsWith(QLatin1Char('-')))
        return UploadError::uploadFailed(TranslatableText(
            "SftpCommands",
            QT_TRANSLATE_NOOP("SftpCommands", "The user name must not begin with \"-\"")));
    // The temporary name has a fixed length: any fresh one stands for it.
    const QStringList lines =
        batchFileText(localPath, settings.remotePath, remoteFileName, temporaryRemoteName())
            .split(QLatin1Char('\n'));
    if (std::any_of(lines.begin(), lines.end(),
                    [](const QString& line) { return line.toUtf8().size() > longestBatchLine; }))
        return UploadError::uploadFailed(
            TranslatableText("SftpCommands",
                             QT_TRANSLATE_NOOP("SftpCommands",
                                               "The path of the file or of the remote folder is "
                                               "too long for sftp (at most %1 bytes a command)"))
                .arg(longestBatchLine));
    return std::nullopt;
}

QString quoteForBatch(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString batchFileText(const QString& localPath, const QString& remotePath,
                      const QString& remoteFileName, const QString& temporaryName) {
    // Unquoted, a folder with a blank could never be entered.
    const QString folder = remotePath.isEmpty() ? QString() : quoteForBatch(remotePath);
    // The local folder on a line of its own keeps the put line short; sftp stops at an lcd
    // that fails, as at any other command. "./" keeps a name that begins with "-" from being
    // read as an option of put. A path ending in "/." or "/" names the folder itself.
    const QFileInfo local(QDir::cleanPath(localPath));
    // The file arrives under a temporary name and takes its own only when it is complete, so
    // that a transfer cut short never leaves a broken file at the public address. sftp renames
    // with the server's posix-rename where it has one, which replaces a file of that name.
    return QStringLiteral("cd ") + folder + QLatin1Char('\n') + QStringLiteral("lcd ") +
           quoteForBatch(local.absolutePath()) + QLatin1Char('\n') + QStringLiteral("put ") +
           quoteForBatch(QStringLiteral("./") + local.fileName()) + QLatin1Char(' ') +
           quoteForBatch(temporaryName) + QLatin1Char('\n') + QStringLiteral("rename ") +
           quoteForBatch(temporaryName) + QLatin1Char(' ') + quoteForBatch(remoteFileName) +
           QLatin1Char('\n') + QStringLiteral("bye");
}

QString removalBatchText(const QString& remotePath, const QString& remoteFileName) {
    const QString folder = remotePath.isEmpty() ? QString() : quoteForBatch(remotePath);
    return QStringLiteral("cd ") + folder + QLatin1Char('\n') + QStringLiteral("rm ") +
           quoteForBatch(remoteFileName) + QLatin1Char('\n') + QStringLiteral("bye");
}

std::optional<UploadError> removalRefusal(const UploadSettings& settings,
                                          const QString& remoteFileName) {
    // The local side of refusal() is not used: any plain local path stands for it. Its
    // rename line is longer than the rm line, so what it takes fits.
    return refusal(QStringLiteral("/x"), settings, remoteFileName);
}

RemovalReport judgeRemoval(const QString& output, int exitStatus, const QString& remoteFileName) {
    if (exitStatus == 0)
        return {RemovalReport::Verdict::removed, {}};
    QStringList lines;
    bool loggedIn = false;
    for (QString line : output.split(u'\n')) {
        // Through expect's terminal a line may end in more than one carriage return.
        while (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(QLatin1String("sftp> ")))
            loggedIn = true;
        else if (!line.trimmed().isEmpty() && !line.contains(QLatin1String("Permanently added")))
            lines.append(line);
    }
    if (!loggedIn)
        return {RemovalReport::Verdict::notLoggedIn,
                lines.isEmpty() ? QString() : lines.constLast()};
    // sftp names the whole path it asked the server to remove, then the server's answer.
    const QString deleting = QStringLiteral("remote delete ");
    const QString gone = u'/' + remoteFileName + QStringLiteral(": No such file or directory");
    for (const QString& line : std::as_const(lines)) {
        if (!line.startsWith(deleting))
            continue;
        if (line.endsWith(gone))
            return {RemovalReport::Verdict::gone, {}};
        // The answer follows the last ": " (the path may hold one too).
        return {RemovalReport::Verdict::refused,
                line.mid(line.lastIndexOf(QLatin1String(": ")) + 2)};
    }
    // Another command failed (the folder could not be entered): sftp's last words say why.
    return {RemovalReport::Verdict::refused,
            lines.isEmpty() ? QStringLiteral("sftp ended with status %1").arg(exitStatus)
                            : lines.constLast()};
}

bool reachedTransfer(const QString& standardOutput) {
    for (const QString& line : standardOutput.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("sftp> put ")))
            return true;
    return false;
}

qint64 wholeSeconds(std::chrono::milliseconds limit) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
    return std::max<qint64>(seconds, 1);
}

QStringList keyArguments(const QString& batchPath, const UploadSettings& settings,
                         const TransferLimits& limits) {
    return {
        QStringLiteral("-b"),
        batchPath,
        QStringLiteral("-oPort=") + QString::number(settings.port),
        QStringLiteral("-oStrictHostKeyChecking=accept-new"),
        QStringLiteral("-oBatchMode=yes"),
        QStringLiteral("-oConnectTimeout=") +
            QString::number(wholeSeconds(limits.sftpConnectTimeout)),
        settings.username + QLatin1Char('@') + settings.hostname,
    };
}

QString escapeForExpect(const QString& text) {
    QString escaped = text;
    // The backslash first, so that the backslashes added afterwards are not doubled.
    for (const char c : {'\\', '"', '$', '[', ']', '{', '}'})
        escaped.replace(QLatin1Char(c), QStringLiteral("\\") + QLatin1Char(c));
    return escaped;
}

QString expectScriptText(const QString& batchPath, const UploadSettings& settings,
                         const QString& password, const TransferLimits& limits) {
    const QString quote = QStringLiteral("\"");
    const QString send = QStringLiteral("        send -- ") + quote + escapeForExpect(password) +
                         QStringLiteral("\\r") + quote;
    // sftp -b turns on ssh's batch mode, which forbids the password prompt, unless batch mode
    // is switched off before it. Keys stay out of this path: one with a passphrase would ask
    // for it and stall.
    const QString spawn =
        QStringLiteral("spawn sftp -oBatchMode=no -b ") + quote + escapeForExpect(batchPath) +
        quote + QStringLiteral(" -oPort=") + QString::number(settings.port) +
        QStringLiteral(" -oStrictHostKeyChecking=accept-new -oConnectTimeout=") +
        QString::number(wholeSeconds(limits.sftpConnectTimeout)) +
        QStringLiteral(" -oPubkeyAuthentication=no ") + quote +
        escapeForExpect(settings.username + QLatin1Char('@') + settings.hostname) + quote;
    const QStringList lines{
        QStringLiteral("#!/usr/bin/expect -f"),
        QStringLiteral("set timeout ") + QString::number(wholeSeconds(limits.expectPromptTimeout)),
        spawn,
        QStringLiteral("expect {"),
        QStringLiteral("    timeout {"),
        QStringLiteral("        puts \"Connection timed out\""),
        QStringLiteral("        exit 1"),
        QStringLiteral("    }"),
        // sftp's echo of the first batch line: logged in. From here on only its end is
        // awaited, so file and folder names in the echoed lines are never taken for a prompt.
        // Listed first, it wins over a prompt's words that follow it in the same output.
        QStringLiteral("    \"sftp> \" {"),
        QStringLiteral("        expect {"),
        QStringLiteral("            timeout {"),
        QStringLiteral("                puts \"Connection timed out\""),
        QStringLiteral("                exit 1"),
        QStringLiteral("            }"),
        QStringLiteral("            eof"),
        QStringLiteral("        }"),
        QStringLiteral("    }"),
        QStringLiteral("    \"password:\" {"),
        send,
        QStringLiteral("        exp_continue"),
        QStringLiteral("    }"),
        QStringLiteral("    \"Password:\" {"),
        send,
        QStringLiteral("        exp_continue"),
        QStringLiteral("    }"),
        QStringLiteral("    \"Permission denied\" {"),
        QStringLiteral("        exit 2"),
        QStringLiteral("    }"),
        QStringLiteral("    eof"),
        QStringLiteral("}"),
        QStringLiteral("catch wait result"),
        QStringLiteral("exit [lindex $result 3]"),
    };
    return lines.join(QLatin1Char('\n'));
}

QStringList expectPaths() {
    return {QStringLiteral("/usr/bin/expect"), QStringLiteral("/opt/homebrew/bin/expect"),
            QStringLiteral("/usr/local/bin/expect")};
}

std::optional<QString> findExpect(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        const QFileInfo entry(candidate);
        if (entry.exists() || entry.isSymLink())
            return candidate;
    }
    return std::nullopt;
}

std::optional<UploadError> judgeKeyAttempt(const QString& standardError, int exitStatus) {
    // sftp's exit status is the verdict: a server's login banner or any other notice on
    // standard error does not undo an upload that went through.
    if (exitStatus == 0)
        return std::nullopt;
    // The notice of a newly recorded host key says nothing about the failure.
    if (!standardError.isEmpty() && !standardError.contains(QLatin1String("Permanently added")))
        return UploadError::uploadFailed(standardError);
    return UploadError::uploadFailed(
        TranslatableText("SftpCommands",
                         QT_TRANSLATE_NOOP("SftpCommands", "SFTP process exited with code %1"))
            .arg(exitStatus));
}

std::optional<UploadError> judgePasswordAttempt(const QString& standardOutput,
                                                const QString& standardError, int exitStatus) {
    // expect ends with sftp's own status: 0 is an upload that went through, whatever the
    // output holds. The phrases only tell which failure a non-zero status was.
    if (exitStatus == 0)
        return std::nullopt;
    const QString out = withoutQuotedPaths(withoutEchoedCommands(standardOutput));
    const QString err = withoutQuotedPaths(withoutEchoedCommands(standardError));
    const auto either = [&](QLatin1String phrase) {
        return out.contains(phrase) || err.contains(phrase);
    };
    if (either(QLatin1String("timed out")))
        return UploadError::timeout();
    if (either(QLatin1String("Permission denied")) ||
        either(QLatin1String("Authentication failed")))
        return UploadError::authenticationFailed();
    return UploadError::uploadFailed(TranslatableText(
        "SftpCommands", QT_TRANSLATE_NOOP("SftpCommands", "SFTP authentication or upload failed")));
}

QString renderError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const UploadError& failure) {
        switch (failure.kind()) {
        case UploadError::Kind::connectionFailed:
            return QStringLiteral("connectionFailed(") + quotedLiteral(failure.text()) +
                   QLatin1Char(')');
        case UploadError::Kind::uploadFailed:
            return QStringLiteral("uploadFailed(") + quotedLiteral(failure.text()) +
                   QLatin1Char(')');
        case UploadError::Kind::unsupportedProtocol:
            return QStringLiteral("unsupportedProtocol");
        case UploadError::Kind::authenticationFailed:
            return QStringLiteral("authenticationFailed");
        case UploadError::Kind::timeout:
            return QStringLiteral("timeout");
        }
    } catch (const SystemError& failure) {
        return failure.description();
    } catch (const std::exception& failure) {
        return QString::fromLocal8Bit(failure.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

} // namespace SftpCommands
