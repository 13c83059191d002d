#pragma once

#include "TransferLimits.h"
#include "UploadSettings.h"

#include <QCoro/QCoroTask>
#include <QString>

// SFTP: with the user's SSH keys through sftp when the account's home has a .ssh entry, and
// otherwise (or when that fails) with the stored password through expect driving sftp.
QCoro::Task<void> uploadSFTP(QString localPath, UploadSettings settings, QString remoteFileName,
                             TransferLimits limits);
