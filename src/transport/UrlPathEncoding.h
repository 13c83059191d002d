#pragma once

#include <QString>

// Encodes `text` for the path of a URL: letters A-Z and a-z, digits and the characters
// @ ! $ & ' ( ) * + , - . / : ; = _ ~ stay as they are; every other character becomes its
// UTF-8 bytes, each written as "%" and two upper-case hexadecimal digits. A "/" stays, so a
// folder keeps its structure. Used for the upload's target URL and for the public URL.
QString encodeUrlPath(const QString& text);
