#include "SftpUpload.h"

#include "AccountHome.h"
#include "ChildProcess.h"
#include "Log.h"
#include "PrivateTempDir.h"
#include "StoredPassword.h"
#include "UploadError.h"

#include <QFileInfo>

#include <exception>

namespace {

const QString sftpProgram = QStringLiteral("/usr/bin/sftp");

void refuseUnsafe(const QString& localPath, const UploadSettings& settings,
                  const QString& remoteFileName) {
    if (const auto refused = SftpCommands::refusal(localPath, settings, remoteFileName))
        throw *refused;
}

TemporaryFile writeBatchFile(const QString& localPath, const UploadSettings& settings,
                             const QString& remoteFileName) {
    refuseUnsafe(localPath, settings, remoteFileName);
    return TemporaryFile(
        QStringLiteral("sftp_batch_") + TemporaryFile::freshUuid() + QStringLiteral(".txt"),
        SftpCommands::batchFileText(localPath, settings.remotePath, remoteFileName).toUtf8(), 0600);
}

// Any kind of entry counts, a dangling link as well.
bool hasSshEntry() {
    const QFileInfo entry(AccountHome::path() + QStringLiteral("/.ssh"));
    return entry.exists() || entry.isSymLink();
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

QCoro::Task<void> uploadSFTP(QString localPath, UploadSettings settings, QString remoteFileName,
                             TransferLimits limits) {
    // Refused before either attempt: neither could make such an upload safe.
    refuseUnsafe(localPath, settings, remoteFileName);

    if (!hasSshEntry()) {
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
}

QCoro::Task<void> uploadSFTPWithKeys(QString localPath, UploadSettings settings,
                                     QString remoteFileName, TransferLimits limits) {
    const TemporaryFile batch = writeBatchFile(localPath, settings, remoteFileName);
    const ChildProcessResult result = co_await runChildProcess(
        sftpProgram, SftpCommands::keyArguments(batch.path(), settings, limits), limits.sftpWait);
    const QString standardError = decodeOutput(result.standardError);
    const std::optional<UploadError> failure =
        SftpCommands::judgeKeyAttempt(standardError, result.exitStatus);
    if (failure) {
        const UploadError thrown = failure->withTranscript(result.exitStatus, standardError);
        throw thrown;
    }
}

QCoro::Task<void> uploadSFTPWithPassword(QString localPath, UploadSettings settings,
                                         QString remoteFileName, TransferLimits limits,
                                         QStringList expectCandidates) {
    const TemporaryFile batch = writeBatchFile(localPath, settings, remoteFileName);
    const auto expect = SftpCommands::findExpect(expectCandidates);
    if (!expect)
        throw UploadError::uploadFailed(
            QStringLiteral("expect is not installed. Install it with 'brew install expect' or use "
                           "SSH key authentication"));

    // The script holds the password: it is created owner-only and goes with this call.
    const QString password = co_await StoredPassword::load();
    const TemporaryFile script(
        QStringLiteral("sftp_expect_") + TemporaryFile::freshUuid() + QStringLiteral(".sh"),
        SftpCommands::expectScriptText(batch.path(), settings, password, limits).toUtf8(), 0700);
    const QStringList arguments{QStringLiteral("-f"), script.path()};
    const ChildProcessResult result =
        co_await runChildProcess(*expect, arguments, limits.expectWait);
    const QString standardOutput = decodeOutput(result.standardOutput);
    const QString standardError = decodeOutput(result.standardError);
    const std::optional<UploadError> failure =
        SftpCommands::judgePasswordAttempt(standardOutput, standardError, result.exitStatus);
    if (failure) {
        const UploadError thrown =
            failure->withTranscript(result.exitStatus, standardOutput + u'\n' + standardError);
        throw thrown;
    }
}
