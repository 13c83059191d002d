#pragma once

#include <QByteArray>
#include <QString>

// Our own files, replaced whole or not at all. The data goes to a temporary file beside the
// target; only when every byte was written, flushed and synced to the disk is it renamed over
// the target. Any failure on the way (a full disk, a folder in the file's place, a read-only
// folder) leaves the old file exactly as it was and removes the temporary one.
namespace AtomicFile {

// Replaces `path` by `data`, creating the folder above it when missing. `mode` is the new
// file's mode before the umask. Returns the empty text on success, otherwise what failed, in a
// form fit for the end of a log line.
[[nodiscard]] QString write(const QString& path, const QByteArray& data, unsigned mode = 0666);

} // namespace AtomicFile
