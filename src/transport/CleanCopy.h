#pragma once

#include "PrivateTempDir.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>

// The copy of an image that goes to the server in its place when the user wants location and
// camera data kept off the server: read from the original (which is never written), cleaned
// (ImageMetadata) and written to the private temporary folder, where it lives only as long as
// the one transfer that needs it.
namespace CleanCopy {

struct Prepared {
    // The cleaned copy, removed when the last holder lets it go; none when the original can
    // go as it is (not a JPEG or PNG, or one with nothing to take out).
    std::shared_ptr<TemporaryFile> copy;
    // What was taken out (ImageMetadata::Cleaned::removed).
    QStringList removed;
    // Why the file must not be uploaded (a damaged image, an unreadable file, no private
    // folder), in a form fit for the status line; empty when it may.
    QString problem;
};

// Prepares `path` for an upload. The reading, cleaning and writing run on a worker thread; the
// caller's thread goes on meanwhile. Only a regular file is read (a link is not followed, a
// FIFO not waited for); the copy gets the original's permission bits, which sftp hands on to
// the uploaded file.
QCoro::Task<Prepared> prepare(QString path);

// The same, on the calling thread.
Prepared prepareNow(const QString& path);

} // namespace CleanCopy
