#include "StoredPassword.h"

#include "KeychainHelper.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace StoredPassword {

QCoro::Task<QString> load() {
    // Shared with the worker, which may still hold it after this call has gone.
    const auto promise = std::make_shared<QPromise<QString>>();
    const QFuture<QString> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise] {
        promise->addResult(KeychainHelper::loadPassword().value_or(QString()));
        promise->finish();
    });
    co_return co_await future;
}

} // namespace StoredPassword
