#pragma once

#include <QString>

// A small file system (tmpfs, 64 KiB unless told) mounted on a fresh folder for one test and
// unmounted when the object goes; it can be filled to the last byte to try writes on a full
// disk. Mounting needs root and the harness's private mount namespace, so that the machine
// never sees it: without both, isMounted() is false and the test skips.
class TinyDisk {
public:
    // Mounts on `folder` (made when missing), `kibibytes` large.
    explicit TinyDisk(QString folder, int kibibytes = 64);
    ~TinyDisk();
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    const QString& folder() const { return m_folder; }

    // Writes a filler file until the disk refuses the next byte. True when it is then full.
    bool fill() const;

private:
    QString m_folder;
    bool m_mounted = false;
};
