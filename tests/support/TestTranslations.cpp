#include "Translations.h"

#include <QCoreApplication>

// Each test program speaks as the program does: its translations installed as its application
// starts, for the language of the test's environment (English unless the test chose another).
namespace {
void installTranslations() {
    Translations::install(*QCoreApplication::instance());
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installTranslations)
