#pragma once

#include <QByteArrayView>
#include <QString>

// Whether an image file's contents have reached their end, judged from its first and last
// bytes: a PNG ends with its IEND chunk, a JPEG with its EOI marker. Other contents carry no
// end marker and count as complete once they are not empty.
namespace ImageCompleteness {

// `head` is the file's first bytes (at least the 8 of a PNG signature when the file has them),
// `tail` its last 12 bytes (fewer when the file is shorter).
bool hasEnd(QByteArrayView head, QByteArrayView tail);

// Reads the head and tail of the file at `path`; false when it cannot be read, is empty or is
// not a regular file (a symbolic link is not followed, a FIFO not waited for).
bool fileHasEnd(const QString& path);

} // namespace ImageCompleteness
