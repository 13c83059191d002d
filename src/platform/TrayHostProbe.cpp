#include "TrayHostProbe.h"

#include <QCoro/QCoroDBus>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int callTimeoutMs = 3000;

} // namespace

TrayHostProbe::TrayHostProbe(QObject* parent)
    : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A host registers with a watcher that is there; a watcher that comes later may already
    // know a host.
    bus.connect(watcherService, watcherPath, watcherService,
                QStringLiteral("StatusNotifierHostRegistered"), this, SIGNAL(hostAppeared()));
    auto* watcher = new QDBusServiceWatcher(watcherService, bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this,
            &TrayHostProbe::onWatcherRegistered);
}

QCoro::Task<TrayHostProbe::Host> TrayHostProbe::host() {
    const QPointer<TrayHostProbe> self(this);
    if (co_await hasStatusNotifierHost())
        co_return Host::statusNotifierItem;
    if (self && hasXEmbedTray())
        co_return Host::xembed;
    co_return Host::none;
}

QCoro::Task<bool> TrayHostProbe::hasStatusNotifierHost() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = co_await bus.asyncCall(get, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        co_return false;
    co_return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool TrayHostProbe::hasXEmbedTray() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    // The screen is the number after the display's dot (":0.1"), 0 when there is none.
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype dot = display.lastIndexOf('.');
    const int screen = dot > display.lastIndexOf(':') ? display.mid(dot + 1).toInt() : 0;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
        nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

void TrayHostProbe::onWatcherRegistered() {
    const QPointer<TrayHostProbe> self(this);
    [[maybe_unused]] auto asking = [](QPointer<TrayHostProbe> probe) -> QCoro::Task<> {
        if (probe && co_await probe->hasStatusNotifierHost() && probe)
            emit probe->hostAppeared();
    }(self);
}
