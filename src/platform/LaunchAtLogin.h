#pragma once

#include <QString>

// Starting the program when the user logs in, through an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart/org.pellidor.Pellidor.desktop) that runs this very binary.
namespace LaunchAtLogin {

// The autostart entry's path.
QString entryPath();

// True when the entry is ours (it starts the running binary) and is not switched off by
// Hidden=true or X-GNOME-Autostart-enabled=false.
bool isEnabled();

// Writes or removes the entry. Never fails towards the caller: a failure writes
// "Failed to enable launch at login: …" (or "disable") with the reason and nothing else.
void setEnabled(bool enabled);

// The Exec value that starts `program` with no arguments: the path quoted as desktop entries
// quote their Exec arguments, then escaped as a desktop entry string.
QString execValue(const QString& program);

// The program an Exec value as stored in the entry starts: the desktop entry string's escapes
// and then the quoting of its first argument undone (the reverse of execValue()).
QString programOfExecValue(const QString& storedValue);

} // namespace LaunchAtLogin
