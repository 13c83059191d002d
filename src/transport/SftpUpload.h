#pragma once

#include "Removal.h"
#include "SftpCommands.h"
#include "TransferLimits.h"
#include "UploadSettings.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace SftpUpload {

// The servers and accounts (serverAccount()) that refused the keys and took the password.
using KeyRefusals = QSet<QString>;

// Whether sftp could log in with a key at all: an agent's socket (`agentSocket`, from
// SSH_AUTH_SOCK) is there, ~/.ssh in `accountHome` holds a private key of ssh's default names
// (id_*), or ~/.ssh/config names a key, an agent or files it takes in.
bool keysMayWork(const QString& accountHome, const QString& agentSocket);

// "user@host:port", the key of KeyRefusals.
QString serverAccount(const UploadSettings& settings);

} // namespace SftpUpload

// SFTP: with the user's SSH keys through sftp when they may work (SftpUpload::keysMayWork) and
// this server and account are not in `keyRefusals`, and otherwise (or when that fails) with
// the stored password through expect driving sftp. A key attempt that failed before a
// password attempt that went through puts the server and account in `keyRefusals`.
QCoro::Task<void> uploadSFTP(QString localPath, UploadSettings settings, QString remoteFileName,
                             TransferLimits limits,
                             std::shared_ptr<SftpUpload::KeyRefusals> keyRefusals = nullptr);

// The attempt with the user's keys or agent: /usr/bin/sftp in batch mode, never prompting.
QCoro::Task<void> uploadSFTPWithKeys(QString localPath, UploadSettings settings,
                                     QString remoteFileName, TransferLimits limits);

// The attempt with the stored password: an expect script that drives sftp and answers its
// password prompt. expect is the first of `expectCandidates` that exists.
QCoro::Task<void>
uploadSFTPWithPassword(QString localPath, UploadSettings settings, QString remoteFileName,
                       TransferLimits limits,
                       QStringList expectCandidates = SftpCommands::expectPaths());

// Removes `remoteFileName` from settings.remotePath, the same way in as an upload: the keys
// first when there are any (and the server has not refused them before), then the stored
// password. With `withStoredPassword` false the stored password is another server's: only the
// keys are tried, and without any the removal fails at once, saying the password is not
// stored. Gives alreadyGone when sftp found no such file; throws UploadError when the file
// could not be removed.
QCoro::Task<Removal> removeSFTP(UploadSettings settings, QString remoteFileName,
                                TransferLimits limits,
                                std::shared_ptr<SftpUpload::KeyRefusals> keyRefusals = nullptr,
                                bool withStoredPassword = true);
