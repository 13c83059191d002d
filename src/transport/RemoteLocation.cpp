/*
 * Converts between upload settings and the stored place of one file, copying the same five fields
 * out and back.
 */
#include "RemoteLocation.h"

// The values are matched by position, so their order must follow the members' declaration order.
RemoteLocation RemoteLocation::of(const UploadSettings& settings, const QString& remoteFileName) {
    return {settings.serverType, settings.hostname,   settings.port,
            settings.username,   settings.remotePath, remoteFileName};
}

// Folder and file name are left out; host names compare case-sensitively.
bool RemoteLocation::sameAccountAs(const UploadSettings& settings) const {
    return protocol == settings.serverType && hostname == settings.hostname &&
           port == settings.port && username == settings.username;
}

// The file name has no place in the result and must be passed separately.
UploadSettings RemoteLocation::reachedWith(const UploadSettings& options) const {
    UploadSettings settings = options;
    settings.serverType = protocol;
    settings.hostname = hostname;
    settings.port = port;
    settings.username = username;
    settings.remotePath = remotePath;
    return settings;
}
