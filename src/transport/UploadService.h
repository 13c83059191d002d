#pragma once

#include "SftpUpload.h"
#include "TransferLimits.h"
#include "UploadSettings.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

// Carries one local file to the user's server through an outside program (curl for FTP and
// FTPS, sftp or expect driving sftp for SFTP). Several uploads may be under way at once, each
// with its own temporary files and child process, and none blocks the event loop. The one
// thing kept between calls is which SFTP servers and accounts refused the keys and took the
// password, so that later uploads there go straight to the password.
class UploadService {
public:
    explicit UploadService(TransferLimits limits = {});

    // Uploads `localPath` under `remoteFileName` into settings.remotePath on the server the
    // settings describe. Throws UploadError for failures the transfer reports and SystemError
    // for failures on our side (temporary files, starting the program).
    QCoro::Task<void> upload(QString localPath, UploadSettings settings,
                             QString remoteFileName) const;

    // Removes `remoteFileName` (a name without "*", "?" or "[") from settings.remotePath on
    // that server. Throws as upload() does when it stays.
    QCoro::Task<void> remove(UploadSettings settings, QString remoteFileName) const;

    // Kept for the record: uploads are bounded by the limits of their paths.
    double uploadTimeout() const { return m_uploadTimeout; }
    const TransferLimits& limits() const { return m_limits; }

private:
    double m_uploadTimeout = 60.0;
    TransferLimits m_limits;
    std::shared_ptr<SftpUpload::KeyRefusals> m_keyRefusals =
        std::make_shared<SftpUpload::KeyRefusals>();
};
