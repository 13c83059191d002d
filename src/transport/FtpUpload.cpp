#include "FtpUpload.h"

#include "UploadError.h"

QCoro::Task<void> uploadFTPWithCurl(QString, UploadSettings, QString, TransferLimits) {
    throw UploadError::unsupportedProtocol(); // replaced by the curl path
    co_return;
}
