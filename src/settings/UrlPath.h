#pragma once

#include <QString>

// Percent-encoding of a text for use as (part of) a URL path: letters, digits, "@" and
// ! $ & ' ( ) * + , - . / : ; = _ ~ stay as they are; every other character becomes its UTF-8
// bytes as "%" and two upper-case hexadecimal digits.
namespace UrlPath {
QString encode(const QString& text);
} // namespace UrlPath
