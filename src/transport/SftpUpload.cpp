#include "SftpUpload.h"

#include "UploadError.h"

QCoro::Task<void> uploadSFTP(QString, UploadSettings, QString, TransferLimits) {
    throw UploadError::unsupportedProtocol(); // replaced by the sftp paths
    co_return;
}
