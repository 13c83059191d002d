#pragma once

#include "UploadSettings.h"

#include <QString>

#include <cstdint>

// Where one uploaded file lies: the server and account it went to and its name there. Kept
// with each upload so that the file can be found (and removed) again after the settings have
// moved on to another server. Never holds a credential.
struct RemoteLocation {
    UploadSettings::ServerType protocol = UploadSettings::ServerType::sftp;
    QString hostname;
    std::int64_t port = 22;
    QString username;
    // The remote folder as the settings named it.
    QString remotePath;
    // The file's final name in that folder.
    QString remoteFileName;

    // The place `remoteFileName` takes on the server `settings` name.
    static RemoteLocation of(const UploadSettings& settings, const QString& remoteFileName);
    // Whether `settings` name the same server and account (protocol, host, port, user), and so
    // the password stored for them is this location's too.
    bool sameAccountAs(const UploadSettings& settings) const;
    // The settings that reach this location: `options` (FTP passive mode, TLS…) with this
    // location's protocol, host, port, account and folder.
    UploadSettings reachedWith(const UploadSettings& options) const;

    bool operator==(const RemoteLocation&) const = default;
};
