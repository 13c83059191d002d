#pragma once

#include "UploadSettings.h"

#include <QString>

// What the Filenames tab shows: the name a sample screenshot would get and the pool of
// characters random names are drawn from.
namespace FilenamePreview {

// The sample screenshot's local name.
inline const QString sampleName = QStringLiteral("Screenshot 2025-12-01 at 21.31.56.png");

// The remote name of the sample under the naming settings, date included when asked for.
QString previewName(const UploadSettings& settings);

// A random name as the random style makes it (without date), with the ".png" extension.
QString randomExample(const UploadSettings::RandomFilenameConfig& config);

// The character pool as shown: its first 40 user-perceived characters, then "..." when
// there are more.
QString poolDisplay(const UploadSettings::RandomFilenameConfig& config);

} // namespace FilenamePreview
