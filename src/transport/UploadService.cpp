#include "UploadService.h"

#include "FtpUpload.h"
#include "SftpUpload.h"

UploadService::UploadService(TransferLimits limits)
    : m_limits(limits) {}

QCoro::Task<void> UploadService::upload(QString localPath, UploadSettings settings,
                                        QString remoteFileName) const {
    if (settings.serverType == UploadSettings::ServerType::sftp)
        co_await uploadSFTP(localPath, settings, remoteFileName, m_limits, m_keyRefusals);
    else
        co_await uploadFTPWithCurl(localPath, settings, remoteFileName, m_limits);
}

QCoro::Task<void> UploadService::remove(UploadSettings settings, QString remoteFileName) const {
    if (settings.serverType == UploadSettings::ServerType::sftp)
        co_await removeSFTP(settings, remoteFileName, m_limits);
    else
        co_await removeFTPWithCurl(settings, remoteFileName, m_limits);
}
