#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The one secret-store item that holds the server password. No state of its own; nothing
// here logs, and the password is never written anywhere but the secret store.
namespace KeychainHelper {
// True when the item now holds `password`.
bool savePassword(const QString& password);
// What a read of the password found: the item's text, no item, or no answer at all (which is
// never to be taken for an empty password).
struct PasswordRead {
    std::optional<QString> password; // the item's text; nothing without an item or an answer
    QString problem;                 // set when the password could not be read: why
};
PasswordRead readPassword();
// The stored password; nothing when there is no item, the store is locked or unreachable.
std::optional<QString> loadPassword();

// Whether the item holds a non-empty password, as readPassword() would read it, asked of the
// Secret Service without reading the password in. `problem` is set when the service could not
// tell (none running, no answer, locked). Runs on the calling thread's event loop and never
// blocks it; bounded in time.
struct PasswordPresence {
    bool stored = false;
    QString problem;
};
QCoro::Task<PasswordPresence> askForPassword();
// askForPassword()'s `stored`.
QCoro::Task<bool> hasPassword();
} // namespace KeychainHelper
