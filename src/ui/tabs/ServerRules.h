#pragma once

#include "UploadSettings.h"

#include <QString>

#include <cstdint>
#include <optional>

// The rules that keep the Server tab's fields consistent, as plain functions.
namespace ServerRules {

// The port each protocol usually listens on.
std::int64_t defaultPort(UploadSettings::ServerType type);

// The host part of a host name given as a full address ("sftp://me@host:2222/x" gives
// "host"); nothing when the text has no "://", does not parse, or has no host.
std::optional<QString> hostOfAddress(const QString& text);

// `after` once the change rules have reacted to the edit from `before`: a new protocol
// brings its default port unless the port was changed by hand; any change of the port
// (that one included) sets *portEdited. The host name is left as it is: while it is being
// typed, "ftp://a" is not yet an address.
UploadSettings applyChangeRules(const UploadSettings& before, UploadSettings after,
                                bool* portEdited);

// `settings` with a host name given as a full address cut down to its host; for a host name
// pasted, or once its edit is finished.
UploadSettings applyHostRule(UploadSettings settings);

} // namespace ServerRules
