#pragma once

#include "TransferLimits.h"
#include "UploadSettings.h"

#include <QCoro/QCoroTask>
#include <QString>

// Carries one local file to the user's server through an outside program (curl for FTP and
// FTPS, sftp or expect driving sftp for SFTP). Holds no state between calls: several uploads
// may be under way at once, each with its own temporary files and child process, and none
// blocks the event loop.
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
};
