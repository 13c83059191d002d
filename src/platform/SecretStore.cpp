#include "SecretStore.h"

#include "GlibModule.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace {

// The system's store stands in the GLib module (glib/LibsecretStore), which is loaded by the
// first call that needs it, on that call's thread. A module that cannot be loaded makes every
// call fail with the reason, like a store that does not answer: never an empty password.
class ModuleStore final : public SecretStore {
public:
    bool store(const QString& service, const QString& account, const QString& label,
               const QByteArray& secret) const override {
        const SecretStore* const real = actual();
        return real && real->store(service, account, label, secret);
    }

    Lookup read(const QString& service, const QString& account) const override {
        QString problem;
        if (const SecretStore* const real = actual(&problem))
            return real->read(service, account);
        Lookup failed;
        failed.outcome = Lookup::Outcome::unavailable;
        failed.problem = problem;
        return failed;
    }

    void stopWaiting() const override {
        m_stopped = true;
        if (const SecretStore* const real = m_made.load())
            real->stopWaiting();
    }

private:
    // The module's store, made once; nothing when the module cannot be had or the program
    // quits before it was needed.
    const SecretStore* actual(QString* problem = nullptr) const {
        if (m_stopped && !m_made.load()) {
            if (problem)
                *problem = QStringLiteral("the program is quitting");
            return nullptr;
        }
        std::call_once(m_once, [this] {
            if (const GlibModule::Interface* const module = GlibModule::load(&m_problem)) {
                m_store = module->newSecretStore();
                if (!m_store)
                    m_problem = QStringLiteral("the secret store's module made no store");
                m_made = m_store.get();
                // A stopWaiting() that came while the store was made did not reach it.
                if (m_store && m_stopped)
                    m_store->stopWaiting();
            }
        });
        if (!m_store && problem)
            *problem = m_problem;
        return m_store.get();
    }

    mutable std::once_flag m_once;
    mutable std::unique_ptr<SecretStore> m_store;
    mutable QString m_problem;
    mutable std::atomic<const SecretStore*> m_made{nullptr};
    mutable std::atomic_bool m_stopped{false};
};

} // namespace

const SecretStore& SecretStore::system() {
    static const ModuleStore store;
    return store;
}
