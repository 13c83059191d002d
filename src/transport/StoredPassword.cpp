#include "StoredPassword.h"

#include "PasswordQueue.h"
#include "UploadError.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>

namespace StoredPassword {

QCoro::Task<QString> load() {
    const KeychainHelper::PasswordRead read = co_await PasswordQueue::read();
    // No answer is no password at all: nothing is sent to the server in its place.
    if (!read.problem.isEmpty())
        throw UploadError::uploadFailed(unreadableText(read.problem));
    co_return read.password.value_or(QString());
}

TranslatableText unreadableText(const QString& problem) {
    return TranslatableText("StoredPassword",
                            QT_TRANSLATE_NOOP("StoredPassword",
                                              "The password could not be read from the secret "
                                              "store (%1)"))
        .arg(problem);
}

TranslatableText notStoredText(const QString& username, const QString& hostname) {
    return TranslatableText(
               "StoredPassword",
               QT_TRANSLATE_NOOP("StoredPassword", "the password for %1@%2 is not stored"))
        .arg(username)
        .arg(hostname);
}

} // namespace StoredPassword
