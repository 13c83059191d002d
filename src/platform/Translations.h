#pragma once

class QCoreApplication;

// The program's texts in the user's language: Pellidor's own translations (built into the
// program) and Qt's (the standard buttons, the folder dialog), chosen from the system locale,
// which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG. A language without a translation, or a
// text a translation lacks, stays English.
namespace Translations {

// Loads the translations for QLocale::system() and installs them in `app`, which owns them.
// Returns whether Pellidor's own were found for that language; otherwise the English texts'
// plural forms ("1 upload", "3 uploads") are installed.
bool install(QCoreApplication& app);

} // namespace Translations
