#pragma once

// Whether images lose their location and camera data before they are uploaded (the General
// tab's switch); on unless the user turned it off. Stored as "true" or "false" under its own
// key, "removeMetadataBeforeUpload", in the settings suite beside the settings record, which
// stays exactly as it is.
namespace MetadataRemoval {

// The stored choice; on when nothing is stored, and on for anything but "false": a file
// edited by hand does not switch it off by mistake.
bool isEnabled();
// Stores the choice; false (and a log line) when the preferences cannot be written.
bool setEnabled(bool enabled);

} // namespace MetadataRemoval
