#pragma once

// Whether watching starts by itself when Pellidor starts; off unless the user turned it on.
// Stored as "true" or "false" under its own key, "startWatchingAtLaunch", in the settings
// suite beside the watched folders, so the settings record stays exactly as it is.
namespace StartupWatching {

// The stored choice; off when nothing (or something else than true/false) is stored.
bool isEnabled();
// Stores the choice; false (and a log line) when the preferences cannot be written.
bool setEnabled(bool enabled);

} // namespace StartupWatching
