#pragma once

#include "SecretStore.h"

// The secret store on the freedesktop Secret Service, through libsecret. Items carry the
// attributes "service" and "account" and are matched by those alone, so items written by
// other clients such as secret-tool are found and ours are found by them.
class LibsecretStore final : public SecretStore {
public:
    // How long one operation may wait for the service before it gives up.
    static constexpr int timeoutMs = 2000;

    bool store(const QString& service, const QString& account, const QString& label,
               const QByteArray& secret) const override;
    std::optional<QByteArray> lookup(const QString& service, const QString& account) const override;
};
