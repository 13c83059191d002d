#pragma once

#include "TransferLimits.h"
#include "UploadSettings.h"

#include <QCoro/QCoroTask>
#include <QString>

// FTP and FTPS through curl, with the credentials in a temporary netrc file.
QCoro::Task<void> uploadFTPWithCurl(QString localPath, UploadSettings settings,
                                    QString remoteFileName, TransferLimits limits);
