#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The user's private directory for temporary files: $XDG_RUNTIME_DIR/pellidor when that is
// set, otherwise /tmp/pellidor-<uid>. Created with mode 0700; refused unless it is a real
// directory (not a link) owned by the user with no access for anyone else.
namespace PrivateTempDir {
// The directory's path, creating it when missing; nothing (and the reason in *error) when it
// cannot be made or is not safe to use.
std::optional<QString> path(QString* error = nullptr);
} // namespace PrivateTempDir

// A file in the private temporary directory that exists for the life of this object: created
// exclusively with its final mode, filled, and removed again by the destructor whatever the
// outcome. Files holding a secret are never readable by anyone else, not even for an instant.
class TemporaryFile {
public:
    // Creates `name` (a bare file name) in the private temporary directory with `mode`
    // (for example 0600) and writes `contents`. Throws SystemError when any step fails;
    // nothing is left behind then.
    TemporaryFile(const QString& name, const QByteArray& contents, unsigned mode = 0600);
    ~TemporaryFile();

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;

    const QString& path() const { return m_path; }

    // A fresh UUID in its 36-character upper-case form, for unique temporary file names.
    static QString freshUuid();

private:
    QString m_path;
};
