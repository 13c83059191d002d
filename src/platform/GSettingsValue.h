#pragma once

#include <QString>

#include <optional>

// One value from the desktop's GSettings, read in-process through GIO. With the dconf back end
// (the usual one) a read comes from dconf's memory-mapped database file and makes no D-Bus
// call, so it may be done on the interface thread; the keyfile back end reads its file.
namespace GSettingsValue {

// The string key `key` of schema `schema` (the user's value, else the schema's default);
// nothing when the schema is not installed, lacks the key, or the key is not a string.
std::optional<QString> string(const QString& schema, const QString& key);

} // namespace GSettingsValue
