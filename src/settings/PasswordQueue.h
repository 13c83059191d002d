#pragma once

#include "KeychainHelper.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

// The one road to the server password for everything that must not wait for the secret store:
// a single worker thread that runs every read and write of the password in the order in which
// they were asked for. A read asked for after a write therefore sees that write, whichever
// thread asked, and when several writes follow one another with no read in between, only the
// last one is carried out (the earlier ones could never be seen). The futures finish on the
// worker; a caller on the interface thread continues through whenDone().
namespace PasswordQueue {

// Queues KeychainHelper::savePassword(password). The result is its result; a write that a
// later one replaced before it ran reports true without touching the store.
QFuture<bool> save(const QString& password);

// Queues KeychainHelper::loadPassword().
QFuture<std::optional<QString>> load();
// Queues KeychainHelper::readPassword(): the same read, telling no answer apart from none.
QFuture<KeychainHelper::PasswordRead> read();

// Queues `work`, for a step that must keep its place among the reads and writes (the migration
// of an old record's password). It runs on the worker thread.
QFuture<void> run(std::function<void()> work);

// True when no read, write or step is queued or under way: what the store holds now is all
// there is to see, and no answer in the queue would be overtaken by one asked elsewhere.
bool isIdle();

// Calls `done` on the thread of `receiver` once `future` has finished, with its result (none
// for a QFuture<void>); never once `receiver` has gone. (A watcher owned by the receiver, as
// QFuture::then with a context that is destroyed first is not safe in every Qt release.)
template <typename T, typename Done>
void whenDone(QObject* receiver, const QFuture<T>& future, Done done) {
    auto* const watcher = new QFutureWatcher<T>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                     [watcher, done = std::move(done)]() mutable {
                         if constexpr (std::is_void_v<T>)
                             done();
                         else
                             done(watcher->result());
                         watcher->deleteLater();
                     });
    watcher->setFuture(future);
}

} // namespace PasswordQueue
