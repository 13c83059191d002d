#pragma once

#include "TranslatableText.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The folder where the program keeps what it is in the middle of (the upload queue), and how
// files found there are read: they may have been changed by anyone who could write there.
namespace StateDirectory {

// The application's folder in the XDG state home ($XDG_STATE_HOME, otherwise
// ~/.local/state), named by the application identifier; empty when no home can be named. The
// folder need not exist.
QString platformPath();

// A folder of this user alone under platformPath(), made with mode 0700 when missing; nothing
// (and why in *error) when it cannot be made or is not a real folder owned by the user with no
// access for anyone else.
std::optional<QString> privateFolder(const QString& name, QString* error = nullptr);

// The whole contents of `path` when it is a regular file (a link, a FIFO or a device is not
// followed or opened) of at most `limit` bytes. Nothing, and why in *problem, otherwise; a
// file that is not there at all gives nothing with an empty *problem.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, QString* problem);

// Creates `name` in `folder` exclusively (an entry already there, a link too, is never
// opened) with exactly `mode`, and writes `contents`. Returns the new file's path, or nothing
// and why in *error; nothing is left behind then.
std::optional<QString> createFile(const QString& folder, const QString& name,
                                  const QByteArray& contents, unsigned mode,
                                  TranslatableText* error);

// Whether `path` names a regular file (not a link to one).
bool isRegularFile(const QString& path);

} // namespace StateDirectory
