#include "DesktopApplication.h"

#include "SettingsTheme.h"
#include "Translations.h"

#include <QApplication>
#include <QIcon>

namespace DesktopApplication {

void present(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("Pellidor"));
    // Also the tray item's title.
    QApplication::setApplicationDisplayName(QStringLiteral("Pellidor"));
    QApplication::setDesktopFileName(QStringLiteral("org.pellidor.Pellidor"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("org.pellidor.Pellidor"),
                         SettingsTheme::renderedIcon(u"app/org.pellidor.Pellidor")));
    Translations::install(application);
}

} // namespace DesktopApplication
