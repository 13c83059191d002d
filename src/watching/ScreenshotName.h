#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <string_view>

// Whether a file is a screenshot the desktop saved, judged from its name alone: the name must
// begin with the word for "screenshot" in one of the languages below and end in an image
// extension. Nothing but the name is looked at.
namespace ScreenshotName {

// The localised words a screenshot's name begins with, tested in this order. Each entry is
// lower-case UTF-8 in normalisation form NFC (precomposed letters, the plain apostrophe).
inline constexpr std::array<std::string_view, 43> prefixes{
    "screen shot",         // English
    "screenshot",          // English
    "schermafbeelding",    // Dutch
    "bildschirmfoto",      // German
    "capture d'écran",     // French
    "captura de pantalla", // Spanish
    "captura de tela",     // Portuguese (Brazil)
    "captura de ecrã",     // Portuguese (Portugal)
    "schermata",           // Italian
    "instantané",          // French
    "skärmbild",           // Swedish
    "skærmbillede",        // Danish
    "skjermbilde",         // Norwegian
    "näyttökuva",          // Finnish
    "skjámynd",            // Icelandic
    "снимок экрана",       // Russian
    "знімок екрана",       // Ukrainian
    "zrzut ekranu",        // Polish
    "snímek obrazovky",    // Czech
    "snímka obrazovky",    // Slovak
    "képernyőkép",         // Hungarian
    "captură de ecran",    // Romanian
    "екранна снимка",      // Bulgarian
    "posnetek zaslona",    // Slovenian
    "snimka zaslona",      // Croatian
    "螢幕截圖",            // Chinese (Traditional)
    "截屏",                // Chinese (Simplified)
    "截图",                // Chinese (Simplified)
    "スクリーンショット",  // Japanese
    "스크린샷",            // Korean
    "화면 캡처",           // Korean
    "ảnh chụp màn hình",   // Vietnamese
    "tangkapan layar",     // Indonesian
    "ภาพหน้าจอ",            // Thai
    "สกรีนช็อต",             // Thai
    "צילום מסך",           // Hebrew
    "لقطة شاشة",           // Arabic
    "تصویر صفحه",          // Persian
    "ekran görüntüsü",     // Turkish
    "στιγμιότυπο οθόνης",  // Greek
    "kuvakaappaus",        // Finnish
    "ekraanipilt",         // Estonian
    "ekrānuzņēmums",       // Latvian
};

// The image extensions a screenshot may have, lower-case; no other extension counts.
inline constexpr std::array<std::string_view, 6> imageExtensions{"png", "jpg",  "jpeg",
                                                                 "gif", "tiff", "heic"};

enum class Kind {
    screenshot, // a screenshot prefix and an image extension
    otherImage, // an image extension, but no screenshot prefix
    notImage,   // no image extension (whatever the prefix)
};

// The full Unicode lower-case mapping of a text: each letter's own lower case, capital I with
// dot above as i and a combining dot, and capital sigma as final sigma where it ends a word.
QString lowerCase(QStringView text);

// Judges a file name (the last path component, extension included). The name is lower-cased
// with the full Unicode mapping and compared by canonical equivalence, so a name whose
// accented letters are stored decomposed matches. A prefix counts only at the very start of
// the name, and no word boundary is needed after it. Writes no log line.
Kind classify(QStringView fileName);

// Whether a name as the file system stores it (UTF-8 bytes) ends in an image extension; when
// it does not, classify() of the decoded name says notImage, so the name need not be decoded.
// Only ASCII letters lower-case to those of an extension, and "." is never part of a longer
// UTF-8 sequence, so the bytes after the last "." tell.
bool hasImageExtension(QByteArrayView encodedName);

// The line written for an image whose name is not a screenshot's.
QString otherImageLine(QStringView fileName);

// True when the file name is a screenshot's. An image whose name does not match writes the
// line "⚠️ File '{name}' has image extension but doesn't match screenshot pattern".
bool isScreenshot(QStringView fileName);

} // namespace ScreenshotName
