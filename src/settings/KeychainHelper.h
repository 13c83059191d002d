#pragma once

#include <QString>

#include <optional>

// The one secret-store item that holds the server password. No state of its own; nothing
// here logs, and the password is never written anywhere but the secret store.
namespace KeychainHelper {
// True when the item now holds `password`.
bool savePassword(const QString& password);
// The stored password; nothing when there is no item, the store is locked or unreachable.
std::optional<QString> loadPassword();
} // namespace KeychainHelper
