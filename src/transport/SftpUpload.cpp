#include "SftpUpload.h"

#include "AccountHome.h"
#include "ChildProcess.h"
#include "Log.h"
#include "PrivateTempDir.h"
#include "StoredPassword.h"
#include "TemporaryRemoteName.h"
#include "UploadError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <exception>

namespace {

const QString sftpProgram = QStringLiteral("/usr/bin/sftp");

void refuseUnsafe(const QString& localPath, const UploadSettings& settings,
                  const QString& remoteFileName) {
    if (const auto refused = SftpCommands::refusal(localPath, settings, remoteFileName))
        throw *refused;
}

TemporaryFile writeBatchFile(const QString& text) {
    return TemporaryFile(QStringLiteral("sftp_batch_") + TemporaryFile::freshUuid() +
                             QStringLiteral(".txt"),
                         text.toUtf8(), 0600);
}

// The user's own ssh configuration names a key or an agent, or takes in other files that may:
// a line whose keyword (any case, followed by a blank or "=") is one of these. Only a regular
// file (also through a link, as ssh reads it) of a configuration's size is read.
bool configNamesKeys(const QString& configPath) {
    const QFileInfo entry(configPath);
    constexpr qint64 largestConfig = 1 << 20;
    if (!entry.isFile() || entry.size() > largestConfig)
        return false;
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression keyword(
        QStringLiteral("^\\s*(IdentityFile|IdentityAgent|Include)[\\s=]"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    return keyword.match(QString::fromUtf8(file.readAll())).hasMatch();
}

// One batch through sftp with the user's keys; throws what the attempt failed with.
QCoro::Task<ChildProcessResult> runWithKeys(QString batchText, UploadSettings settings,
                                            TransferLimits limits) {
    const TemporaryFile batch = writeBatchFile(batchText);
    co_return co_await runChildProcess(
        sftpProgram, SftpCommands::keyArguments(batch.path(), settings, limits), limits.sftpWait);
}

// One batch through expect driving sftp with the stored password.
QCoro::Task<ChildProcessResult> runWithPassword(QString batchText, UploadSettings settings,
                                                TransferLimits limits,
                                                QStringList expectCandidates) {
    const TemporaryFile batch = writeBatchFile(batchText);
    const auto expect = SftpCommands::findExpect(expectCandidates);
    if (!expect)
        throw UploadError::uploadFailed(TranslatableText(
            "SftpUpload",
            QT_TRANSLATE_NOOP("SftpUpload", "expect is not installed. Install it with 'brew "
                                            "install expect' or use SSH key authentication")));

    // The script holds the password: it is created owner-only and goes with this call.
    const QString password = co_await StoredPassword::load();
    const TemporaryFile script(
        QStringLiteral("sftp_expect_") + TemporaryFile::freshUuid() + QStringLiteral(".sh"),
        SftpCommands::expectScriptText(batch.path(), settings, password, limits).toUtf8(), 0700);
    const QStringList arguments{QStringLiteral("-f"), script.path()};
    co_return co_await runChildProcess(*expect, arguments, limits.expectWait);
}

std::optional<UploadError> judgeKeys(const ChildProcessResult& result) {
    return SftpCommands::judgeKeyAttempt(decodeOutput(result.standardError), result.exitStatus);
}

std::optional<UploadError> judgePassword(const ChildProcessResult& result) {
    return SftpCommands::judgePasswordAttempt(
        decodeOutput(result.standardOutput), decodeOutput(result.standardError), result.exitStatus);
}

// After a failed transfer: removes the partial file it may have left, through the same way in,
// and says in the log when that is not possible. Never throws.
QCoro::Task<void> removePartial(UploadSettings settings, QString partialName, TransferLimits limits,
                                bool withPassword, QStringList expectCandidates) {
    QString problem;
    try {
        const QString batch = SftpCommands::removalBatchText(settings.remotePath, partialName);
        // (Two statements: GCC mishandles co_await in the branches of a conditional.)
        ChildProcessResult result;
        if (withPassword)
            result = co_await runWithPassword(batch, settings, limits, expectCandidates);
        else
            result = co_await runWithKeys(batch, settings, limits);
        if (result.exitStatus == 0)
            co_return;
        const auto failure = withPassword ? judgePassword(result) : judgeKeys(result);
        problem = failure ? failure->errorDescription() : QString();
    } catch (...) {
        problem = SftpCommands::renderError(std::current_exception());
    }
    Log::write(QStringLiteral("⚠️ Could not remove the partial upload %1 from the server: %2")
                   .arg(partialName, problem));
}

// The password's failure is the one shown; the key attempt's goes with it, since a key
// attempt that the server dropped before the login says more about whether trying again can
// help than a password that a key user never stored.
std::exception_ptr withEarlierAttempt(const std::exception_ptr& last,
                                      const std::exception_ptr& earlier) {
    try {
        std::rethrow_exception(last);
    } catch (const UploadError& lastFailure) {
        try {
            std::rethrow_exception(earlier);
        } catch (const UploadError& earlierFailure) {
            return std::make_exception_ptr(lastFailure.after(earlierFailure));
        } catch (...) {
        }
    } catch (...) {
    }
    return last;
}

} // namespace

namespace SftpUpload {

bool keysMayWork(const QString& accountHome, const QString& agentSocket) {
    // An agent is there when its socket is.
    if (!agentSocket.isEmpty() && QFileInfo::exists(agentSocket))
        return true;
    const QDir ssh(accountHome + QStringLiteral("/.ssh"));
    // The private halves of ssh's default keys (id_rsa, id_ed25519, …); a public half alone
    // cannot log in.
    for (const QString& name : ssh.entryList({QStringLiteral("id_*")}, QDir::Files | QDir::Hidden))
        if (!name.endsWith(QStringLiteral(".pub")))
            return true;
    return configNamesKeys(ssh.filePath(QStringLiteral("config")));
}

QString serverAccount(const UploadSettings& settings) {
    return settings.username + u'@' + settings.hostname + u':' + QString::number(settings.port);
}

} // namespace SftpUpload

QCoro::Task<void> uploadSFTP(QString localPath, UploadSettings settings, QString remoteFileName,
                             TransferLimits limits,
                             std::shared_ptr<SftpUpload::KeyRefusals> keyRefusals) {
    // Refused before either attempt: neither could make such an upload safe.
    refuseUnsafe(localPath, settings, remoteFileName);

    // Keys are tried only where they can work: with no key and no agent, or on a server that
    // has already refused them and taken the password instead, sftp would only fail first.
    const QString account = SftpUpload::serverAccount(settings);
    const bool keysRefusedBefore = keyRefusals && keyRefusals->contains(account);
    if (keysRefusedBefore ||
        !SftpUpload::keysMayWork(AccountHome::path(), qEnvironmentVariable("SSH_AUTH_SOCK"))) {
        co_await uploadSFTPWithPassword(localPath, settings, remoteFileName, limits);
        co_return;
    }

    std::exception_ptr keyFailure;
    try {
        co_await uploadSFTPWithKeys(localPath, settings, remoteFileName, limits);
        co_return;
    } catch (...) {
        keyFailure = std::current_exception();
    }
    Log::write(QStringLiteral("SSH key auth failed, trying password: ") +
               SftpCommands::renderError(keyFailure));
    std::exception_ptr passwordFailure;
    try {
        co_await uploadSFTPWithPassword(localPath, settings, remoteFileName, limits);
    } catch (...) {
        passwordFailure = std::current_exception();
    }
    if (passwordFailure)
        std::rethrow_exception(withEarlierAttempt(passwordFailure, keyFailure));
    // The server was reachable and took the password: its refusal of the keys was theirs.
    if (keyRefusals)
        keyRefusals->insert(account);
}

QCoro::Task<void> uploadSFTPWithKeys(QString localPath, UploadSettings settings,
                                     QString remoteFileName, TransferLimits limits) {
    refuseUnsafe(localPath, settings, remoteFileName);
    const QString partial = temporaryRemoteName();
    const ChildProcessResult result = co_await runWithKeys(
        SftpCommands::batchFileText(localPath, settings.remotePath, remoteFileName, partial),
        settings, limits);
    if (const auto failure = judgeKeys(result)) {
        if (SftpCommands::reachedTransfer(decodeOutput(result.standardOutput)))
            co_await removePartial(settings, partial, limits, false, {});
        throw failure->withTranscript(result.exitStatus, decodeOutput(result.standardError));
    }
}

QCoro::Task<void> uploadSFTPWithPassword(QString localPath, UploadSettings settings,
                                         QString remoteFileName, TransferLimits limits,
                                         QStringList expectCandidates) {
    refuseUnsafe(localPath, settings, remoteFileName);
    const QString partial = temporaryRemoteName();
    const ChildProcessResult result = co_await runWithPassword(
        SftpCommands::batchFileText(localPath, settings.remotePath, remoteFileName, partial),
        settings, limits, expectCandidates);
    if (const auto failure = judgePassword(result)) {
        if (SftpCommands::reachedTransfer(decodeOutput(result.standardOutput)))
            co_await removePartial(settings, partial, limits, true, expectCandidates);
        throw failure->withTranscript(result.exitStatus, decodeOutput(result.standardOutput) +
                                                             u'\n' +
                                                             decodeOutput(result.standardError));
    }
}

QCoro::Task<Removal> removeSFTP(UploadSettings settings, QString remoteFileName,
                                TransferLimits limits,
                                std::shared_ptr<SftpUpload::KeyRefusals> keyRefusals,
                                bool withStoredPassword) {
    if (const auto refused = SftpCommands::removalRefusal(settings, remoteFileName))
        throw *refused;
    using Verdict = SftpCommands::RemovalReport::Verdict;
    // Logged in, sftp's answer on the file is final, whichever way in it took.
    const auto settle = [](const SftpCommands::RemovalReport& report) -> std::optional<Removal> {
        if (report.verdict == Verdict::removed)
            return Removal::removed;
        if (report.verdict == Verdict::gone)
            return Removal::alreadyGone;
        if (report.verdict == Verdict::refused)
            throw UploadError::uploadFailed(report.reason);
        return std::nullopt;
    };
    const QString batch = SftpCommands::removalBatchText(settings.remotePath, remoteFileName);
    const QString account = SftpUpload::serverAccount(settings);
    // As for an upload: keys only where a key or an agent is there, and not where the server
    // refused them before and took the password.
    const bool keys =
        SftpUpload::keysMayWork(AccountHome::path(), qEnvironmentVariable("SSH_AUTH_SOCK")) &&
        !(withStoredPassword && keyRefusals && keyRefusals->contains(account));
    if (!keys && !withStoredPassword)
        throw UploadError::uploadFailed(
            StoredPassword::notStoredText(settings.username, settings.hostname));
    std::optional<UploadError> keyFailure;
    if (keys) {
        const ChildProcessResult result = co_await runWithKeys(batch, settings, limits);
        const QString output =
            decodeOutput(result.standardOutput) + u'\n' + decodeOutput(result.standardError);
        if (const auto settled =
                settle(SftpCommands::judgeRemoval(output, result.exitStatus, remoteFileName)))
            co_return *settled;
        keyFailure = judgeKeys(result)->withTranscript(result.exitStatus, output);
        if (!withStoredPassword)
            throw UploadError::uploadFailed(
                TranslatableText("SftpUpload",
                                 QT_TRANSLATE_NOOP("SftpUpload", "%1 (%2, so it was not tried)"))
                    .arg(keyFailure->reason())
                    .arg(StoredPassword::notStoredText(settings.username, settings.hostname)))
                .after(*keyFailure);
        Log::write(QStringLiteral("SSH key auth failed, trying password: ") +
                   SftpCommands::renderError(std::make_exception_ptr(*keyFailure)));
    }
    const ChildProcessResult result =
        co_await runWithPassword(batch, settings, limits, SftpCommands::expectPaths());
    const QString output =
        decodeOutput(result.standardOutput) + u'\n' + decodeOutput(result.standardError);
    if (const auto settled =
            settle(SftpCommands::judgeRemoval(output, result.exitStatus, remoteFileName))) {
        // The server was reachable and took the password: its refusal of the keys was theirs.
        if (keyFailure && keyRefusals)
            keyRefusals->insert(account);
        co_return *settled;
    }
    UploadError failure = *judgePassword(result);
    // The password path's own words speak of an upload; sftp's say what kept it out.
    const QString words =
        SftpCommands::judgeRemoval(output, result.exitStatus, remoteFileName).reason;
    if (failure.kind() == UploadError::Kind::uploadFailed && !words.isEmpty())
        failure = UploadError::uploadFailed(words);
    failure = failure.withTranscript(result.exitStatus, output);
    throw keyFailure ? failure.after(*keyFailure) : failure;
}
