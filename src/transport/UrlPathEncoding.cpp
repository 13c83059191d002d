#include "UrlPathEncoding.h"

#include <QByteArray>

namespace {

bool staysUnencoded(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    static constexpr char others[] = "@!$&'()*+,-./:;=_~";
    for (const char allowed : others) {
        if (allowed != '\0' && c == allowed)
            return true;
    }
    return false;
}

} // namespace

QString encodeUrlPath(const QString& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QByteArray encoded;
    encoded.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (staysUnencoded(c)) {
            encoded.append(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded.append('%');
            encoded.append(hex[byte >> 4]);
            encoded.append(hex[byte & 0x0F]);
        }
    }
    return QString::fromLatin1(encoded);
}
