#include "UploadSettings.h"

// Placeholder until the settings store lands.
UploadSettings UploadSettings::load() { return {}; }
