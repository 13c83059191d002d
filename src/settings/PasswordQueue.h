#pragma once

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

// The one road to the server password for everything that must not wait for the secret store:
// a single worker thread that runs every read and write of the password in the order in which
// they were asked for. A read asked for after a write therefore sees that write, whichever
// thread asked, and when several writes follow one another with no read in between, only the
// last one is carried out (the earlier ones could never be seen). The futures finish on the
// worker; a caller on the interface thread continues through QFuture::then with a context.
namespace PasswordQueue {

// Queues KeychainHelper::savePassword(password). The result is its result; a write that a
// later one replaced before it ran reports true without touching the store.
QFuture<bool> save(const QString& password);

// Queues KeychainHelper::loadPassword().
QFuture<std::optional<QString>> load();

// Queues `work`, for a step that must keep its place among the reads and writes (the migration
// of an old record's password). It runs on the worker thread.
QFuture<void> run(std::function<void()> work);

} // namespace PasswordQueue
