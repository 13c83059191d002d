// libsecret's headers use names that Qt defines as macros; this module is compiled with
// QT_NO_KEYWORDS (see CMakeLists.txt).
#include "LibsecretStore.h"

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

// Opening the service costs a new Secret Service session, with a key exchange, so it is
// done once and kept: each store has one Connection, a main context of its own with the
// session bus and the service opened on it, behind a mutex. Every operation takes the mutex,
// pushes that context as the thread's default for its duration, so it neither needs nor
// disturbs the caller's event loop and may run on any thread, and asks the bus which
// connection owns the service's name. No owner: the operation fails. Another owner than the
// one the service was opened against (the keyring was restarted): the service is opened
// anew. Any error or time-out forgets the service, so the next operation opens it afresh.
// A deadline cancels whatever is still outstanding. Nothing here asks the service to
// unlock: a search reports locked items apart and only unlocked ones are read, and a store
// into a locked collection is refused before it is tried. No password is kept here. When the
// program quits, stopWaiting() makes the call under way give up at once (its context is woken
// for it) and every later one fail before it starts.

namespace {

constexpr const char* secretServiceName = "org.freedesktop.secrets";
// After cancelling, how long to wait for the outstanding call to report back.
constexpr int cancelGraceMs = 500;

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GHashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using GHashTablePtr = std::unique_ptr<GHashTable, GHashTableUnref>;

struct GStrvFree {
    void operator()(gchar** strv) const { g_strfreev(strv); }
};
using GStrvPtr = std::unique_ptr<gchar*, GStrvFree>;

struct SecretValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using SecretValuePtr = std::unique_ptr<SecretValue, SecretValueUnref>;

struct GSourceDestroy {
    void operator()(GSource* source) const {
        g_source_destroy(source);
        g_source_unref(source);
    }
};
using GSourcePtr = std::unique_ptr<GSource, GSourceDestroy>;

// Matched by attributes alone (no schema name), as other Secret Service clients store them.
const SecretSchema* passwordSchema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.pellidor.Pellidor.Password";
        s.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
        s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

GHashTablePtr attributesFor(const QString& service, const QString& account) {
    GHashTablePtr attributes(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(attributes.get(), g_strdup("service"),
                        g_strdup(service.toUtf8().constData()));
    g_hash_table_insert(attributes.get(), g_strdup("account"),
                        g_strdup(account.toUtf8().constData()));
    return attributes;
}

// One outstanding asynchronous call. Owned by the waiter, or by the callback once the
// waiter has given up on it.
struct Pending {
    GAsyncResult* result = nullptr;
    bool abandoned = false;

    ~Pending() {
        if (result)
            g_object_unref(result);
    }
};

void onReady(GObject* /*source*/, GAsyncResult* result, gpointer data) {
    auto* pending = static_cast<Pending*>(data);
    if (pending->abandoned) {
        const std::unique_ptr<Pending> owned(pending);
        return;
    }
    pending->result = G_ASYNC_RESULT(g_object_ref(result));
}

} // namespace

struct LibsecretStore::Connection {
    std::mutex mutex;
    // Set once, when the program quits; read without the mutex.
    std::atomic_bool stopped{false};
    // The rest is used only with the mutex held.
    GMainContext* const context = g_main_context_new();
    GObjectPtr<GDBusConnection> bus;
    GObjectPtr<SecretService> service;
    // The unique bus name of the service's owner when `service` was opened.
    std::string owner;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        {
            const std::lock_guard lock(mutex);
            g_main_context_push_thread_default(context);
            forget();
            g_main_context_pop_thread_default(context);
        }
        g_main_context_unref(context);
    }

    void forget() {
        service.reset();
        owner.clear();
        bus.reset();
    }
};

namespace {

using Connection = LibsecretStore::Connection;

// One operation on the connection: holds its mutex and its context, with a deadline for a
// series of asynchronous calls. An operation that failed forgets the service on its end.
class Call {
public:
    explicit Call(Connection& connection)
        : m_lock(connection.mutex)
        , m_connection(connection)
        , m_cancellable(g_cancellable_new()) {
        g_main_context_push_thread_default(m_connection.context);
        m_deadline = armTimer(LibsecretStore::timeoutMs);
    }

    ~Call() {
        m_deadline.reset();
        m_grace.reset();
        if (m_failed)
            m_connection.forget();
        g_main_context_pop_thread_default(m_connection.context);
        g_object_unref(m_cancellable);
    }

    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    Connection& connection() const { return m_connection; }
    GCancellable* cancellable() const { return m_cancellable; }
    // Whether the deadline has passed (the service did not answer in time).
    bool outOfTime() const { return m_cancelled; }
    // Whether the program quits and the call gave up for it.
    bool stopped() const { return m_connection.stopped; }

    // Milliseconds left before the deadline, for D-Bus calls that take a time-out.
    int remainingMs() const {
        const gint64 left = (m_end - g_get_monotonic_time()) / 1000;
        return left > 0 ? static_cast<int>(left) : 1;
    }

    // Marks the operation as failed; returns false, for `return call.fail();`.
    bool fail() {
        m_failed = true;
        return false;
    }

    // Takes `error`: true when there is none, otherwise the operation failed.
    bool succeeded(GError* error) {
        if (!error)
            return true;
        g_error_free(error);
        return fail();
    }

    // Starts one call with (callback, user data) and waits for its result; nothing, and the
    // operation failed, when the deadline passed first.
    template <typename Start> GObjectPtr<GAsyncResult> await(Start&& start) {
        if (m_gaveUp || m_connection.stopped) {
            fail();
            return nullptr;
        }
        auto pending = std::make_unique<Pending>();
        start(&onReady, static_cast<gpointer>(pending.get()));
        while (!pending->result && !m_gaveUp) {
            if (m_connection.stopped) {
                // Quitting: nobody waits for the answer any more.
                g_cancellable_cancel(m_cancellable);
                m_gaveUp = true;
                break;
            }
            g_main_context_iteration(m_connection.context, TRUE);
        }
        if (!pending->result) {
            // The call never reported back: leave the record to its callback.
            pending->abandoned = true;
            static_cast<void>(pending.release());
            fail();
            return nullptr;
        }
        return GObjectPtr<GAsyncResult>(std::exchange(pending->result, nullptr));
    }

private:
    GSourcePtr armTimer(int ms) {
        m_end = g_get_monotonic_time() + gint64{ms} * 1000;
        GSourcePtr source(g_timeout_source_new(static_cast<guint>(ms)));
        g_source_set_callback(source.get(), &Call::onTimer, this, nullptr);
        g_source_attach(source.get(), m_connection.context);
        return source;
    }

    static gboolean onTimer(gpointer data) {
        auto* self = static_cast<Call*>(data);
        if (!self->m_cancelled) {
            // Out of time: cancel what is outstanding, give it a moment to unwind.
            self->m_cancelled = true;
            g_cancellable_cancel(self->m_cancellable);
            self->m_grace = self->armTimer(cancelGraceMs);
        } else {
            self->m_gaveUp = true;
        }
        return G_SOURCE_REMOVE;
    }

    const std::lock_guard<std::mutex> m_lock;
    Connection& m_connection;
    GCancellable* const m_cancellable;
    GSourcePtr m_deadline;
    GSourcePtr m_grace;
    gint64 m_end = 0;
    bool m_cancelled = false;
    bool m_gaveUp = false;
    bool m_failed = false;
};

// The unique name of the connection that owns the service's name on the bus, empty when
// there is none. Asking this never makes the bus start a service that would then want a
// password.
std::string currentOwner(Call& call) {
    Connection& connection = call.connection();
    if (connection.bus && g_dbus_connection_is_closed(connection.bus.get()))
        connection.forget();
    GError* raw = nullptr;
    if (!connection.bus) {
        const auto busResult = call.await([&](GAsyncReadyCallback callback, gpointer data) {
            g_bus_get(G_BUS_TYPE_SESSION, call.cancellable(), callback, data);
        });
        if (!busResult)
            return {};
        connection.bus.reset(g_bus_get_finish(busResult.get(), &raw));
        if (!call.succeeded(raw) || !connection.bus)
            return {};
        // GLib ends the whole process when the shared session connection closes; a session
        // bus that goes away must only make the password unavailable.
        g_dbus_connection_set_exit_on_close(connection.bus.get(), FALSE);
    }

    const auto ownerResult = call.await([&](GAsyncReadyCallback callback, gpointer data) {
        g_dbus_connection_call(connection.bus.get(), "org.freedesktop.DBus",
                               "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetNameOwner",
                               g_variant_new("(s)", secretServiceName), G_VARIANT_TYPE("(s)"),
                               G_DBUS_CALL_FLAGS_NO_AUTO_START, call.remainingMs(),
                               call.cancellable(), callback, data);
    });
    if (!ownerResult)
        return {};
    GVariant* reply = g_dbus_connection_call_finish(connection.bus.get(), ownerResult.get(), &raw);
    // No owner is an error reply as well.
    if (!call.succeeded(raw) || !reply)
        return {};
    const gchar* name = nullptr;
    g_variant_get(reply, "(&s)", &name);
    std::string owner(name);
    g_variant_unref(reply);
    return owner;
}

// The Secret Service, provided that one is running: the kept one while the same connection
// owns its name, otherwise one opened now. `noOwner`, when given, tells whether the bus said
// that nobody owns the service's name.
SecretService* openService(Call& call, bool* noOwner = nullptr) {
    const std::string owner = currentOwner(call);
    Connection& connection = call.connection();
    if (owner.empty()) {
        if (noOwner)
            *noOwner = !call.outOfTime() && !call.stopped();
        call.fail();
        return nullptr;
    }
    if (connection.service && connection.owner == owner)
        return connection.service.get();
    connection.service.reset();
    connection.owner.clear();

    // A service object of our own rather than libsecret's shared one, bound to the
    // connection's context.
    const auto serviceResult = call.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION,
                            call.cancellable(), callback, data);
    });
    if (!serviceResult)
        return nullptr;
    GError* raw = nullptr;
    GObjectPtr<SecretService> service(secret_service_open_finish(serviceResult.get(), &raw));
    if (!call.succeeded(raw) || !service) {
        call.fail();
        return nullptr;
    }
    // Kept only when it talks to the owner asked about, not to one that came since.
    gchar* const opened = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(service.get()));
    const bool same = opened && owner == opened;
    g_free(opened);
    if (!same) {
        call.fail();
        return nullptr;
    }
    connection.service = std::move(service);
    connection.owner = owner;
    return connection.service.get();
}

struct ItemPaths {
    GStrvPtr unlocked;
    GStrvPtr locked;
};

std::optional<ItemPaths> searchItems(Call& call, SecretService* service, GHashTable* attributes) {
    const auto result = call.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_service_search_for_dbus_paths(service, passwordSchema(), attributes,
                                             call.cancellable(), callback, data);
    });
    if (!result)
        return std::nullopt;
    gchar** unlocked = nullptr;
    gchar** locked = nullptr;
    GError* raw = nullptr;
    const gboolean ok = secret_service_search_for_dbus_paths_finish(service, result.get(),
                                                                    &unlocked, &locked, &raw);
    ItemPaths paths{GStrvPtr(unlocked), GStrvPtr(locked)};
    if (!call.succeeded(raw) || !ok) {
        call.fail();
        return std::nullopt;
    }
    return paths;
}

bool isEmpty(const GStrvPtr& paths) {
    return !paths || !paths.get()[0];
}

} // namespace

LibsecretStore::LibsecretStore()
    : m_connection(std::make_unique<Connection>()) {}

LibsecretStore::~LibsecretStore() = default;

SecretStore::Lookup LibsecretStore::read(const QString& service, const QString& account) const {
    Call call(*m_connection);
    const auto unavailable = [&call](bool noOwner = false) {
        Lookup lookup;
        lookup.outcome = Lookup::Outcome::unavailable;
        lookup.problem = noOwner            ? QStringLiteral("no secret store is running")
                         : call.outOfTime() ? QStringLiteral("the secret store did not answer")
                         : call.stopped()   ? QStringLiteral("the program is quitting")
                                          : QStringLiteral("the secret store refused the request");
        return lookup;
    };
    bool noOwner = false;
    SecretService* const secretService = openService(call, &noOwner);
    if (!secretService)
        return unavailable(noOwner);
    const auto attributes = attributesFor(service, account);
    const auto paths = searchItems(call, secretService, attributes.get());
    if (!paths)
        return unavailable();
    // Items in a locked collection are not read: that would take an unlock prompt.
    if (isEmpty(paths->unlocked)) {
        if (isEmpty(paths->locked))
            return {};
        Lookup locked;
        locked.outcome = Lookup::Outcome::unavailable;
        locked.problem = QStringLiteral("the secret store is locked");
        return locked;
    }

    const char* path = paths->unlocked.get()[0];
    const auto result = call.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_service_get_secret_for_dbus_path(secretService, path, call.cancellable(), callback,
                                                data);
    });
    if (!result)
        return unavailable();
    GError* raw = nullptr;
    const SecretValuePtr value(
        secret_service_get_secret_for_dbus_path_finish(secretService, result.get(), &raw));
    if (!call.succeeded(raw) || !value)
        return unavailable();
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    Lookup found;
    found.outcome = Lookup::Outcome::found;
    found.secret = QByteArray(bytes, static_cast<qsizetype>(length));
    return found;
}

bool LibsecretStore::store(const QString& service, const QString& account, const QString& label,
                           const QByteArray& secret) const {
    Call call(*m_connection);
    SecretService* const secretService = openService(call);
    if (!secretService)
        return false;
    GError* raw = nullptr;

    // The collection new items go to; a locked one is refused here, before anything is
    // changed, as storing into it would need an unlock prompt.
    const auto collectionResult = call.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_collection_for_alias(secretService, SECRET_COLLECTION_DEFAULT,
                                    SECRET_COLLECTION_NONE, call.cancellable(), callback, data);
    });
    if (!collectionResult)
        return false;
    const GObjectPtr<SecretCollection> collection(
        secret_collection_for_alias_finish(collectionResult.get(), &raw));
    if (!call.succeeded(raw) || !collection || secret_collection_get_locked(collection.get()))
        return false;

    // Remove the items there are, then add the one.
    const auto attributes = attributesFor(service, account);
    const auto paths = searchItems(call, secretService, attributes.get());
    if (!paths)
        return false;
    if (!isEmpty(paths->unlocked)) {
        for (gchar** path = paths->unlocked.get(); *path; ++path) {
            const auto deleted = call.await([&](GAsyncReadyCallback callback, gpointer data) {
                secret_service_delete_item_dbus_path(secretService, *path, call.cancellable(),
                                                     callback, data);
            });
            if (!deleted)
                return false;
            // An item that is gone already is as good as deleted.
            secret_service_delete_item_dbus_path_finish(secretService, deleted.get(), &raw);
            const GErrorPtr error(std::exchange(raw, nullptr));
        }
    }

    const SecretValuePtr value(secret_value_new(secret.constData(), secret.size(), "text/plain"));
    const QByteArray labelText = label.toUtf8();
    const auto created = call.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_item_create(collection.get(), passwordSchema(), attributes.get(),
                           labelText.constData(), value.get(), SECRET_ITEM_CREATE_REPLACE,
                           call.cancellable(), callback, data);
    });
    if (!created)
        return false;
    const GObjectPtr<SecretItem> item(secret_item_create_finish(created.get(), &raw));
    return call.succeeded(raw) && item != nullptr;
}

void LibsecretStore::stopWaiting() const {
    m_connection->stopped = true;
    // Wakes a call that waits in the connection's context, so that it sees the flag.
    g_main_context_wakeup(m_connection->context);
}
