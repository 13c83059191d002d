#include "UrlPath.h"

#include <QUrl>

namespace UrlPath {

QString encode(const QString& text)
{
    // toPercentEncoding keeps letters, digits and - . _ ~ by itself.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("@!$&'()*+,/:;=")));
}

} // namespace UrlPath
