#include "ImageCompleteness.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ImageCompleteness {

namespace {

constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr QByteArrayView png(pngSignature, 8);
// The last chunk of every PNG: length 0, type IEND, and the CRC of the type.
constexpr char pngEndChunk[] = "\0\0\0\0IEND\xae\x42\x60\x82";
constexpr QByteArrayView pngEnd(pngEndChunk, 12);
constexpr char jpegStart[] = "\xff\xd8\xff";
constexpr QByteArrayView jpeg(jpegStart, 3);
constexpr char jpegEndMarker[] = "\xff\xd9";
constexpr QByteArrayView jpegEnd(jpegEndMarker, 2);

// The bytes so far are the start of `signature`, too few to tell the whole of it.
bool beginsCut(QByteArrayView head, QByteArrayView signature) {
    return head.size() < signature.size() && signature.startsWith(head);
}

// Closes the descriptor it holds when it goes.
struct OpenFile {
    explicit OpenFile(int descriptor)
        : fd(descriptor) {}
    ~OpenFile() {
        if (fd >= 0)
            ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    const int fd;
};

} // namespace

bool hasEnd(QByteArrayView head, QByteArrayView tail) {
    if (head.isEmpty() || beginsCut(head, png) || beginsCut(head, jpeg))
        return false;
    if (head.startsWith(png))
        return tail.endsWith(pngEnd);
    if (head.startsWith(jpeg))
        return tail.endsWith(jpegEnd);
    return true;
}

bool fileHasEnd(const QString& path) {
    // Not through a symbolic link, and without waiting for a writer should it be a FIFO; what
    // is read must be a regular file.
    const OpenFile file(::open(QFile::encodeName(path).constData(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int fd = file.fd;
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const qint64 size = status.st_size;
    char head[png.size()];
    char tail[pngEnd.size()];
    if (size <= pngEnd.size()) {
        const ssize_t got = ::pread(fd, tail, std::size_t(size), 0);
        if (got != size)
            return false;
        return hasEnd(QByteArrayView(tail, got), QByteArrayView(tail, got));
    }
    const ssize_t headGot = ::pread(fd, head, sizeof head, 0);
    const ssize_t tailGot = ::pread(fd, tail, sizeof tail, size - qint64(sizeof tail));
    if (headGot <= 0 || tailGot != ssize_t(sizeof tail))
        return false;
    return hasEnd(QByteArrayView(head, headGot), QByteArrayView(tail, tailGot));
}

} // namespace ImageCompleteness
