#include "PasswordQueue.h"

#include "KeychainHelper.h"
#include "SecretStore.h"

#include <QPromise>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

namespace {

// How long the program's end waits for the secret store; a store that answers takes a few
// milliseconds a call.
constexpr int exitWaitMs = 500;

// How many tasks are queued or running. Kept apart from the worker so that asking it makes
// no worker (and no secret store) of its own.
std::atomic_int& tasksPending() {
    static std::atomic_int count{0};
    return count;
}

// One worker thread, so tasks run one at a time in the order they were queued (a pool runs
// tasks of equal priority first in, first out).
class Worker {
public:
    Worker() {
        // The store is made before the pool, so it is destroyed after it: the pool's
        // destructor waits for the writes still queued at exit, and those need the store.
        static_cast<void>(SecretStore::system());
        m_pool.setMaxThreadCount(1);
    }

    // At exit. What is queued still runs (a password typed just before quitting is written),
    // but a store that does not answer may not hold the program up: after a short while every
    // call gives up at once.
    ~Worker() {
        if (!m_pool.waitForDone(exitWaitMs))
            SecretStore::system().stopWaiting();
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues `work`; `write` is the skip flag of a write, null for anything else.
    template <typename T>
    QFuture<T> queue(std::function<T()> work,
                     const std::shared_ptr<std::atomic_bool>& write = nullptr) {
        const auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        // Marking the previous write and queueing happen together, so the queue's order is
        // the order in which the marks were made.
        const std::lock_guard lock(m_mutex);
        if (write && m_lastWrite)
            m_lastWrite->store(true);
        m_lastWrite = write;
        ++tasksPending();
        m_pool.start([promise, work = std::move(work)] {
            if constexpr (std::is_void_v<T>) {
                work();
            } else {
                promise->addResult(work());
            }
            --tasksPending();
            promise->finish();
        });
        return future;
    }

private:
    std::mutex m_mutex;
    // The skip flag of the most recently queued task while that task is a write.
    std::shared_ptr<std::atomic_bool> m_lastWrite;
    QThreadPool m_pool;
};

Worker& worker() {
    static Worker instance;
    return instance;
}

} // namespace

namespace PasswordQueue {

QFuture<bool> save(const QString& password) {
    const auto superseded = std::make_shared<std::atomic_bool>(false);
    return worker().queue<bool>(
        [superseded, password] {
            // A later write is queued with no read in between: this one could never be seen.
            if (superseded->load())
                return true;
            return KeychainHelper::savePassword(password);
        },
        superseded);
}

QFuture<std::optional<QString>> load() {
    return worker().queue<std::optional<QString>>([] { return KeychainHelper::loadPassword(); });
}

QFuture<KeychainHelper::PasswordRead> read() {
    return worker().queue<KeychainHelper::PasswordRead>(
        [] { return KeychainHelper::readPassword(); });
}

bool isIdle() {
    return tasksPending().load() == 0;
}

QFuture<void> run(std::function<void()> work) {
    return worker().queue<void>(std::move(work));
}

} // namespace PasswordQueue
