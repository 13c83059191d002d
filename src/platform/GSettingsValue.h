#pragma once

#include <QString>

#include <optional>

// One value from the desktop's GSettings, read in-process through GIO. With the dconf back end
// (the usual one) a read comes from dconf's memory-mapped database file and makes no D-Bus
// call, so it may be done on the interface thread; the keyfile back end reads its file.
//
// GIO stands in the GLib module (GlibModule.h), loaded by the first read that asks it. A read
// asks it only where the schema can be installed: where its source,
// glib-2.0/schemas/SCHEMA.gschema.xml (installed beside the compiled schemas), is in
// $XDG_DATA_HOME or one of $XDG_DATA_DIRS (by default /usr/local/share:/usr/share), the folders
// GIO reads its schemas from, or where GSETTINGS_SCHEMA_DIR names folders of its own. Anywhere
// else the schema counts as not installed and the module stays unloaded.
namespace GSettingsValue {

// The string key `key` of schema `schema` (the user's value, else the schema's default);
// nothing when the schema is not installed, lacks the key, or the key is not a string, and
// when the GLib module cannot be loaded (the reason is logged).
std::optional<QString> string(const QString& schema, const QString& key);

} // namespace GSettingsValue
