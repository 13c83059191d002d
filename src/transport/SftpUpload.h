#pragma once

#include "SftpCommands.h"
#include "TransferLimits.h"
#include "UploadSettings.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

// SFTP: with the user's SSH keys through sftp when the account's home has a .ssh entry, and
// otherwise (or when that fails) with the stored password through expect driving sftp.
QCoro::Task<void> uploadSFTP(QString localPath, UploadSettings settings, QString remoteFileName,
                             TransferLimits limits);

// The attempt with the user's keys or agent: /usr/bin/sftp in batch mode, never prompting.
QCoro::Task<void> uploadSFTPWithKeys(QString localPath, UploadSettings settings,
                                     QString remoteFileName, TransferLimits limits);

// The attempt with the stored password: an expect script that drives sftp and answers its
// password prompt. expect is the first of `expectCandidates` that exists.
QCoro::Task<void>
uploadSFTPWithPassword(QString localPath, UploadSettings settings, QString remoteFileName,
                       TransferLimits limits,
                       QStringList expectCandidates = SftpCommands::expectPaths());

// Removes `remoteFileName` (a name without "*", "?" or "[") from settings.remotePath, the same
// way in as an upload: the keys first when there are any, then the password. Throws UploadError
// when the file could not be removed.
QCoro::Task<void> removeSFTP(UploadSettings settings, QString remoteFileName,
                             TransferLimits limits);
