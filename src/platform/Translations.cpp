#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace Translations {

namespace {

// Installs `name`_<language>.qm from `folder` (or the nearest: "pt" for "pt_PT"); false when
// there is none.
bool installFrom(QCoreApplication& app, const QLocale& language, const QString& name,
                 const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    translator.release()->setParent(&app);
    return true;
}

} // namespace

bool install(QCoreApplication& app) {
    // The user's languages in their order: the first that Pellidor speaks wins, and English,
    // the language the texts are written in, wins where it comes first.
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            break;
        if (!installFrom(app, language, QStringLiteral("pellidor"), QStringLiteral(":/i18n")))
            continue;
        // Qt's own for the same language: the standard buttons and the folder dialog.
        installFrom(app, language, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return true;
    }
    // English: the texts as written, with the plural forms of those that show a number.
    installFrom(app, QLocale(QLocale::English), QStringLiteral("pellidor"),
                QStringLiteral(":/i18n"));
    return false;
}

} // namespace Translations
