#pragma once

#include <QString>

#include <optional>

// GSettings through GIO, for GSettingsValue (see GSettingsValue.h): the string key `key` of
// schema `schema` from GIO's default schema source; nothing when the schema is not installed,
// lacks the key, or the key is not a string.
namespace GioSettings {

std::optional<QString> string(const QString& schema, const QString& key);

} // namespace GioSettings
