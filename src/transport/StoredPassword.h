#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The server password for one upload, read without holding up the event loop.
namespace StoredPassword {

// The stored server password, the empty text when there is none or the store cannot be
// read. The secret-store call runs on a worker thread of the global thread pool (a call
// takes a few milliseconds and, with many uploads starting at once, queues behind the
// others on the store's one connection); the caller resumes on its own thread.
QCoro::Task<QString> load();

} // namespace StoredPassword
