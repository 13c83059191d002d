#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The one secret-store item that holds the server password. No state of its own; nothing
// here logs, and the password is never written anywhere but the secret store.
namespace KeychainHelper {
// True when the item now holds `password`.
bool savePassword(const QString& password);
// The stored password; nothing when there is no item, the store is locked or unreachable.
std::optional<QString> loadPassword();
// Whether the item holds a non-empty password, as loadPassword() would read it, asked of the
// Secret Service without reading the password in; false where loadPassword() has nothing.
// Runs on the calling thread's event loop and never blocks it; bounded in time.
QCoro::Task<bool> hasPassword();
} // namespace KeychainHelper
