#include "UploadService.h"

#include "FtpUpload.h"
#include "SftpUpload.h"
#include "StoredPassword.h"
#include "UploadError.h"

UploadService::UploadService(TransferLimits limits)
    : m_limits(limits) {}

QCoro::Task<void> UploadService::upload(QString localPath, UploadSettings settings,
                                        QString remoteFileName) const {
    if (settings.serverType == UploadSettings::ServerType::sftp)
        co_await uploadSFTP(localPath, settings, remoteFileName, m_limits, m_keyRefusals);
    else
        co_await uploadFTPWithCurl(localPath, settings, remoteFileName, m_limits);
}

QCoro::Task<Removal> UploadService::remove(UploadSettings settings, QString remoteFileName) const {
    if (settings.serverType == UploadSettings::ServerType::sftp)
        co_return co_await removeSFTP(settings, remoteFileName, m_limits, m_keyRefusals);
    co_return co_await removeFTPWithCurl(settings, remoteFileName, m_limits);
}

QCoro::Task<Removal> UploadService::removeUploaded(RemoteLocation location, UploadSettings options,
                                                   bool withStoredPassword) const {
    const UploadSettings settings = location.reachedWith(options);
    if (settings.serverType == UploadSettings::ServerType::sftp)
        co_return co_await removeSFTP(settings, location.remoteFileName, m_limits, m_keyRefusals,
                                      withStoredPassword);
    // FTP has no way in without the password.
    if (!withStoredPassword)
        throw UploadError::uploadFailed(
            StoredPassword::notStoredText(settings.username, settings.hostname));
    co_return co_await removeFTPWithCurl(settings, location.remoteFileName, m_limits);
}
