#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// What a JPEG or PNG file tells beyond its picture: where and with what it was taken, who made
// it, when, with which program, and thumbnails that may still show what was cropped away.
// These functions take it out of the file's bytes without decoding or re-encoding a single
// pixel: the image data, its tables, its colour profile and everything else a viewer needs to
// draw it are copied byte for byte, and only whole blocks are left out.
//
// What stays is listed, not what goes, so that a block no one has heard of goes too:
// - JPEG: every marker segment that is not an application segment or a comment (tables,
//   frame and scan headers, the entropy-coded data), the JFIF header (APP0, without its
//   thumbnail), the ICC colour profile (APP2 "ICC_PROFILE") and Adobe's colour transform
//   (APP14), which the decoder needs. EXIF and XMP (APP1), IPTC (APP13), comments, JFXX
//   thumbnails, the multi-picture index, any other application segment and whatever follows
//   the end of the image go.
// - PNG: every critical chunk (IHDR, PLTE, IDAT, IEND and any other one whose name begins with
//   a capital), and the ancillary chunks that change how the picture looks or moves
//   (transparency, colour space and profile, gamma, significant bits, background, pixel size,
//   suggested palettes, histogram, animation). Text (tEXt, zTXt, iTXt), eXIf, tIME, any other
//   ancillary chunk and whatever follows IEND go.
// The orientation alone is taken over from the EXIF data, in a new EXIF block that holds
// nothing else, so that a photo taken sideways is not shown sideways once it is cleaned.
namespace ImageMetadata {

enum class Format { jpeg, png, other };

// The format the file's first bytes announce (at least 8 of them for a PNG).
Format formatOf(QByteArrayView head);

struct Cleaned {
    Format format = Format::other;
    // The file without its metadata; equal to the input when it had none. For other formats:
    // empty, nothing was done.
    QByteArray bytes;
    // What was left out, in order and without repeats: "EXIF", "XMP", "IPTC", "comment",
    // "thumbnail", "APP12", a PNG chunk's name ("tEXt"), "data after the image"…
    QStringList removed;
    // Why the file could not be cleaned (its structure cannot be followed); empty when it
    // was. `bytes` is empty then.
    QString problem;
};

// Cleans a JPEG or PNG file; anything else comes back with format other and untouched.
Cleaned clean(QByteArrayView file);

// The EXIF orientation (1 to 8) of a TIFF structure as EXIF holds it, or 0 when it has none
// or cannot be read.
int exifOrientation(QByteArrayView tiff);

} // namespace ImageMetadata
