#pragma once

#include "SecretStore.h"

#include <memory>

// The secret store on the freedesktop Secret Service, through libsecret. Items carry the
// attributes "service" and "account" and are matched by those alone, so items written by
// other clients such as secret-tool are found and ours are found by them.
class LibsecretStore final : public SecretStore {
public:
    // How long one operation may wait for the service before it gives up.
    static constexpr int timeoutMs = 2000;

    LibsecretStore();
    ~LibsecretStore() override;
    LibsecretStore(const LibsecretStore&) = delete;
    LibsecretStore& operator=(const LibsecretStore&) = delete;

    bool store(const QString& service, const QString& account, const QString& label,
               const QByteArray& secret) const override;
    Lookup read(const QString& service, const QString& account) const override;
    void stopWaiting() const override;

    // The connection to the service that is kept from one call to the next (see the .cpp).
    struct Connection;

private:
    const std::unique_ptr<Connection> m_connection;
};
