#pragma once

#include "RemoteLocation.h"
#include "Removal.h"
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

    // Removes `remoteFileName` from settings.remotePath on that server, with the stored
    // password where one is needed. Gives alreadyGone when the server says there is no such
    // file; throws as upload() does when it stays.
    QCoro::Task<Removal> remove(UploadSettings settings, QString remoteFileName) const;

    // Removes an uploaded file where `location` says it lies, whatever server the settings
    // name now; `options` gives what a location does not hold (FTP passive mode, TLS).
    // `withStoredPassword` tells whether the stored password is this location's: when it is
    // not, an FTP server is never asked and an SFTP server only with the keys, and where that
    // cannot be, it throws an UploadError saying that the password is not stored.
    QCoro::Task<Removal> removeUploaded(RemoteLocation location, UploadSettings options,
                                        bool withStoredPassword) const;

    // Kept for the record: uploads are bounded by the limits of their paths.
    double uploadTimeout() const { return m_uploadTimeout; }
    const TransferLimits& limits() const { return m_limits; }

private:
    double m_uploadTimeout = 60.0;
    TransferLimits m_limits;
    std::shared_ptr<SftpUpload::KeyRefusals> m_keyRefusals =
        std::make_shared<SftpUpload::KeyRefusals>();
};
