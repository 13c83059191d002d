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

} // namespace

QCoro::Task<void> uploadSFTP(QString localPath, UploadSettings settings, QString remoteFileName,
                             TransferLimits limits) {
    // Refused before either attempt: neither could make such an upload safe.
    refuseUnsafe(localPath, settings, remoteFileName);

    if (!hasSshEntry()) {
        co_await uploadSFTPWithPassword(localPath, settings, remoteFileName, limits);
        co_return;
    }

    QString keyFailure;
    try {
        co_await uploadSFTPWithKeys(localPath, settings, remoteFileName, limits);
        co_return;
    } catch (...) {
        keyFailure = SftpCommands::renderError(std::current_exception());
    }
    Log::write(QStringLiteral("SSH key auth failed, trying password: ") + keyFailure);
    co_await uploadSFTPWithPassword(localPath, settings, remoteFileName, limits);
}

QCoro::Task<void> uploadSFTPWithKeys(QString localPath, UploadSettings settings,
                                     QString remoteFileName, TransferLimits limits) {
    const TemporaryFile batch = writeBatchFile(localPath, settings, remoteFileName);
    const ChildProcessResult result = co_await runChildProcess(
        sftpProgram, SftpCommands::keyArguments(batch.path(), settings, limits), limits.sftpWait);
    if (const auto failure =
            SftpCommands::judgeKeyAttempt(decodeOutput(result.standardError), result.exitStatus))
        throw *failure;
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
    if (const auto failure = SftpCommands::judgePasswordAttempt(decodeOutput(result.standardOutput),
                                                                decodeOutput(result.standardError),
                                                                result.exitStatus))
        throw *failure;
}
