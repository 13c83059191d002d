#include "MenuText.h"

namespace MenuText {

QString literal(const QString& text, bool exported) {
    QString shown = text;
    shown.replace(u'&', QStringLiteral("&&"));
    if (exported)
        shown.replace(u'_', QStringLiteral("__"));
    return shown;
}

} // namespace MenuText
