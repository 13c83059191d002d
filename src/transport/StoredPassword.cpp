#include "StoredPassword.h"

#include "PasswordQueue.h"

#include <QCoro/QCoroFuture>

namespace StoredPassword {

QCoro::Task<QString> load() {
    const std::optional<QString> password = co_await PasswordQueue::load();
    co_return password.value_or(QString());
}

} // namespace StoredPassword
