#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The desktop's secret store: items identified by a service and an account, holding a byte
// string. Calls are synchronous, safe from any thread, and bounded in time: when no store
// answers within a couple of seconds they fail. They never ask the user to unlock anything;
// a locked store cannot be read and refuses to store.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // Replaces every item of `service` and `account` with one holding `secret`. True when
    // that item now exists.
    virtual bool store(const QString& service, const QString& account, const QString& label,
                       const QByteArray& secret) const = 0;
    // What a read of an item found. "No answer" is an outcome of its own, never an empty
    // secret: the caller must not go on as if nothing were stored.
    struct Lookup {
        enum class Outcome {
            found,       // `secret` is the item's
            none,        // the store answered: there is no such item
            unavailable, // the store could not be asked or read; `problem` says why
        };
        Outcome outcome = Outcome::none;
        QByteArray secret;
        // A few words for the user: "no secret store is running", "the secret store did not
        // answer", "the secret store is locked", "the secret store refused the request".
        QString problem;
    };
    virtual Lookup read(const QString& service, const QString& account) const = 0;

    // The secret of the item; nothing when there is none or it cannot be read.
    std::optional<QByteArray> lookup(const QString& service, const QString& account) const {
        Lookup found = read(service, account);
        if (found.outcome != Lookup::Outcome::found)
            return std::nullopt;
        return std::move(found.secret);
    }

    // For quitting: every call from now on fails at once, and one under way gives up now
    // instead of waiting out its time limit. Safe from any thread.
    virtual void stopWaiting() const = 0;

    // The Secret Service of the session bus (GNOME Keyring, KWallet, KeePassXC, ...), through
    // the GLib module (GlibModule.h), which the first read or store loads; when it cannot be
    // loaded, every read is unavailable with the reason and every store fails.
    static const SecretStore& system();
};
