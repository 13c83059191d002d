#pragma once

#include "TranslatableText.h"

#include <QCoro/QCoroTask>
#include <QString>

// The server password for one upload, read without holding up the event loop.
namespace StoredPassword {

// The stored server password, the empty text when there is none. When the store cannot be
// read (none running, no answer, locked) it throws an UploadError saying so, and the upload
// ends before anything is sent to the server. The secret-store call runs on the password's
// worker thread (PasswordQueue), after every password change asked for before it, so an
// upload or a connection test started after the password was changed uses the new one; the
// caller resumes on its own thread.
QCoro::Task<QString> load();

// What the user reads when the password could not be read, `problem` saying why.
TranslatableText unreadableText(const QString& problem);

// What the user reads when the stored password is not the one of `username` at `hostname`
// (it belongs to the server the settings name now).
TranslatableText notStoredText(const QString& username, const QString& hostname);

} // namespace StoredPassword
