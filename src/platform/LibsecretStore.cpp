// libsecret's headers use names that Qt defines as macros; this file is compiled with
// QT_NO_KEYWORDS (see CMakeLists.txt).
#include "LibsecretStore.h"

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <memory>

// Every operation runs on a main context of its own, pushed as the thread's default for its
// duration, so it neither needs nor disturbs the caller's event loop and may run on any
// thread. A deadline cancels whatever is still outstanding. Nothing here asks the service
// to unlock: a search reports locked items apart and only unlocked ones are read, and a
// store into a locked collection is refused before it is tried.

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

// A private main context with a deadline for a series of asynchronous calls.
class Session {
public:
    Session()
        : m_context(g_main_context_new())
        , m_cancellable(g_cancellable_new()) {
        g_main_context_push_thread_default(m_context);
        m_deadline = armTimer(LibsecretStore::timeoutMs);
    }

    ~Session() {
        m_deadline.reset();
        m_grace.reset();
        g_main_context_pop_thread_default(m_context);
        g_object_unref(m_cancellable);
        g_main_context_unref(m_context);
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    GCancellable* cancellable() const { return m_cancellable; }

    // Milliseconds left before the deadline, for D-Bus calls that take a time-out.
    int remainingMs() const {
        const gint64 left = (m_end - g_get_monotonic_time()) / 1000;
        return left > 0 ? static_cast<int>(left) : 1;
    }

    // Starts one call with (callback, user data) and waits for its result; nothing when the
    // deadline passed first.
    template <typename Start> GObjectPtr<GAsyncResult> await(Start&& start) {
        if (m_gaveUp)
            return nullptr;
        auto pending = std::make_unique<Pending>();
        start(&onReady, static_cast<gpointer>(pending.get()));
        while (!pending->result && !m_gaveUp)
            g_main_context_iteration(m_context, TRUE);
        if (!pending->result) {
            // The call never reported back: leave the record to its callback.
            pending->abandoned = true;
            static_cast<void>(pending.release());
            return nullptr;
        }
        return GObjectPtr<GAsyncResult>(std::exchange(pending->result, nullptr));
    }

private:
    GSourcePtr armTimer(int ms) {
        m_end = g_get_monotonic_time() + gint64{ms} * 1000;
        GSourcePtr source(g_timeout_source_new(static_cast<guint>(ms)));
        g_source_set_callback(source.get(), &Session::onTimer, this, nullptr);
        g_source_attach(source.get(), m_context);
        return source;
    }

    static gboolean onTimer(gpointer data) {
        auto* self = static_cast<Session*>(data);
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

    GMainContext* m_context;
    GCancellable* m_cancellable;
    GSourcePtr m_deadline;
    GSourcePtr m_grace;
    gint64 m_end = 0;
    bool m_cancelled = false;
    bool m_gaveUp = false;
};

// Connects to the Secret Service, provided that one is running: the bus is asked first, so
// that a call never makes the bus start a service that would then want a password.
GObjectPtr<SecretService> openService(Session& session) {
    GError* raw = nullptr;
    const auto busResult = session.await([&](GAsyncReadyCallback callback, gpointer data) {
        g_bus_get(G_BUS_TYPE_SESSION, session.cancellable(), callback, data);
    });
    if (!busResult)
        return nullptr;
    const GObjectPtr<GDBusConnection> bus(g_bus_get_finish(busResult.get(), &raw));
    GErrorPtr error(std::exchange(raw, nullptr));
    if (!bus)
        return nullptr;

    const auto ownerResult = session.await([&](GAsyncReadyCallback callback, gpointer data) {
        g_dbus_connection_call(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "NameHasOwner",
                               g_variant_new("(s)", secretServiceName), G_VARIANT_TYPE("(b)"),
                               G_DBUS_CALL_FLAGS_NO_AUTO_START, session.remainingMs(),
                               session.cancellable(), callback, data);
    });
    if (!ownerResult)
        return nullptr;
    GVariant* reply = g_dbus_connection_call_finish(bus.get(), ownerResult.get(), &raw);
    error.reset(std::exchange(raw, nullptr));
    if (!reply)
        return nullptr;
    gboolean hasOwner = FALSE;
    g_variant_get(reply, "(b)", &hasOwner);
    g_variant_unref(reply);
    if (!hasOwner)
        return nullptr;

    // A service object of our own rather than libsecret's shared one, bound to this
    // session's context.
    const auto serviceResult = session.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION,
                            session.cancellable(), callback, data);
    });
    if (!serviceResult)
        return nullptr;
    GObjectPtr<SecretService> service(secret_service_open_finish(serviceResult.get(), &raw));
    error.reset(std::exchange(raw, nullptr));
    return service;
}

struct ItemPaths {
    GStrvPtr unlocked;
    GStrvPtr locked;
};

std::optional<ItemPaths> searchItems(Session& session, SecretService* service,
                                     GHashTable* attributes) {
    const auto result = session.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_service_search_for_dbus_paths(service, passwordSchema(), attributes,
                                             session.cancellable(), callback, data);
    });
    if (!result)
        return std::nullopt;
    gchar** unlocked = nullptr;
    gchar** locked = nullptr;
    GError* raw = nullptr;
    const gboolean ok = secret_service_search_for_dbus_paths_finish(service, result.get(),
                                                                    &unlocked, &locked, &raw);
    const GErrorPtr error(raw);
    ItemPaths paths{GStrvPtr(unlocked), GStrvPtr(locked)};
    if (!ok)
        return std::nullopt;
    return paths;
}

bool isEmpty(const GStrvPtr& paths) {
    return !paths || !paths.get()[0];
}

} // namespace

std::optional<QByteArray> LibsecretStore::lookup(const QString& service,
                                                 const QString& account) const {
    Session session;
    const auto secretService = openService(session);
    if (!secretService)
        return std::nullopt;
    const auto attributes = attributesFor(service, account);
    const auto paths = searchItems(session, secretService.get(), attributes.get());
    // Items in a locked collection are not read: that would take an unlock prompt.
    if (!paths || isEmpty(paths->unlocked))
        return std::nullopt;

    const char* path = paths->unlocked.get()[0];
    const auto result = session.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_service_get_secret_for_dbus_path(secretService.get(), path, session.cancellable(),
                                                callback, data);
    });
    if (!result)
        return std::nullopt;
    GError* raw = nullptr;
    const SecretValuePtr value(
        secret_service_get_secret_for_dbus_path_finish(secretService.get(), result.get(), &raw));
    const GErrorPtr error(raw);
    if (!value)
        return std::nullopt;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    return QByteArray(bytes, static_cast<qsizetype>(length));
}

bool LibsecretStore::store(const QString& service, const QString& account, const QString& label,
                           const QByteArray& secret) const {
    Session session;
    const auto secretService = openService(session);
    if (!secretService)
        return false;
    GError* raw = nullptr;

    // The collection new items go to; a locked one is refused here, before anything is
    // changed, as storing into it would need an unlock prompt.
    const auto collectionResult = session.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_collection_for_alias(secretService.get(), SECRET_COLLECTION_DEFAULT,
                                    SECRET_COLLECTION_NONE, session.cancellable(), callback, data);
    });
    if (!collectionResult)
        return false;
    const GObjectPtr<SecretCollection> collection(
        secret_collection_for_alias_finish(collectionResult.get(), &raw));
    GErrorPtr error(std::exchange(raw, nullptr));
    if (!collection || secret_collection_get_locked(collection.get()))
        return false;

    // Remove the items there are, then add the one.
    const auto attributes = attributesFor(service, account);
    const auto paths = searchItems(session, secretService.get(), attributes.get());
    if (!paths)
        return false;
    if (!isEmpty(paths->unlocked)) {
        for (gchar** path = paths->unlocked.get(); *path; ++path) {
            const auto deleted = session.await([&](GAsyncReadyCallback callback, gpointer data) {
                secret_service_delete_item_dbus_path(secretService.get(), *path,
                                                     session.cancellable(), callback, data);
            });
            if (!deleted)
                return false;
            secret_service_delete_item_dbus_path_finish(secretService.get(), deleted.get(), &raw);
            error.reset(std::exchange(raw, nullptr));
        }
    }

    const SecretValuePtr value(secret_value_new(secret.constData(), secret.size(), "text/plain"));
    const QByteArray labelText = label.toUtf8();
    const auto created = session.await([&](GAsyncReadyCallback callback, gpointer data) {
        secret_item_create(collection.get(), passwordSchema(), attributes.get(),
                           labelText.constData(), value.get(), SECRET_ITEM_CREATE_REPLACE,
                           session.cancellable(), callback, data);
    });
    if (!created)
        return false;
    const GObjectPtr<SecretItem> item(secret_item_create_finish(created.get(), &raw));
    error.reset(std::exchange(raw, nullptr));
    return item != nullptr;
}

const SecretStore& SecretStore::system() {
    static const LibsecretStore store;
    return store;
}
