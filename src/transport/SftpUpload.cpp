#include "SftpUpload.h"

#include "AccountHome.h"
#include "ChildProcess.h"
#include "Log.h"
#include "PrivateTempDir.h"
#include "StoredPassword.h"
#include "UploadError.h"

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

TemporaryFile writeBatchFile(const QString& localPath, const UploadSettings& settings,
                             const QString& remoteFileName) {
    refuseUnsafe(localPath, settings, remoteFileName);
    return TemporaryFile(
        QStringLiteral("sftp_batch_") + TemporaryFile::freshUuid() + QStringLiteral(".txt"),
        SftpCommands::batchFileText(localPath, settings.remotePath, remoteFileName).toUtf8(), 0600);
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

    QString keyFailure;
    try {
        co_await uploadSFTPWithKeys(localPath, settings, remoteFileName, limits);
        co_return;
    } catch (...) {
        keyFailure = SftpCommands::renderError(std::current_exception());
    }
    Log::write(QStringLiteral("SSH key auth failed, trying password: ") + keyFailure);
    co_await uploadSFTPWithPassword(localPath, settings, remoteFileName, limits);
    // The server was reachable and took the password: its refusal of the keys was theirs.
    if (keyRefusals)
        keyRefusals->insert(account);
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
