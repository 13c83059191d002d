/*
 * Puts a tray icon on the session bus and keeps the shell's picture of it current. The setters
 * store a value in the item and then emit a change signal on the adaptor; a shell reads the
 * properties back through the adaptor's getters, which look straight into the item's fields.
 * Clicks travel the other way, from the adaptor's slots to the item's signals. The constructor
 * exports the item and its menu first, and show() then asks for a bus name and registers with the
 * watcher, so the object can answer before a shell hears of it.
 */
#include "StatusNotifierItem.h"

#include "DBusMenuExporter.h"
#include "Log.h"

#include <QCoreApplication>
#include <QCoro/QCoroDBus>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStandardPaths>
#include <QtEndian>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuPath = QStringLiteral("/MenuBar");
constexpr int callTimeoutMs = 5000;
// The bus's RequestName flag and answer that we use.
constexpr uint doNotQueue = 4;
constexpr uint primaryOwner = 1;
// The sizes the pictures are offered in: a panel picks the nearest to its own.
constexpr int pixmapSizes[] = {16, 22, 24, 32, 48, 64};

} // namespace

// The item's wire types, in a namespace of their own so that the introspection data names them.
namespace StatusNotifierWire {

// One picture: width, height and ARGB32 pixels in network byte order (iiay).
struct ItemPixmap {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using ItemPixmaps = QList<ItemPixmap>;
// (sa(iiay)ss): an icon name, pictures, a title and a text.
struct ItemToolTip {
    QString iconName;
    ItemPixmaps pixmaps;
    QString title;
    QString text;
};

// The order of the fields is the wire format, and the structure markers make them one (iiay) value
// instead of three loose ones. The reading operator below must keep the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const ItemPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}
// qDBusRegisterMetaType() needs both directions of a type, so this exists although the item only
// sends pictures.
const QDBusArgument& operator>>(const QDBusArgument& argument, ItemPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}
// The list of pictures inside is written through the ItemPixmap operator above, which gives the
// a(iiay) part of the signature.
QDBusArgument& operator<<(QDBusArgument& argument, const ItemToolTip& toolTip) {
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, ItemToolTip& toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

} // namespace StatusNotifierWire

// Has to stand at global scope, outside the namespace of the types.
Q_DECLARE_METATYPE(StatusNotifierWire::ItemPixmap)
Q_DECLARE_METATYPE(StatusNotifierWire::ItemToolTip)

using namespace StatusNotifierWire;

namespace {

// Draws the icon once for each entry of pixmapSizes. A null icon gives an empty list, and a size
// that yields no image is left out, so the list may be shorter than pixmapSizes.
ItemPixmaps pixmapsOf(const QIcon& icon) {
    ItemPixmaps pixmaps;
    if (icon.isNull())
        return pixmaps;
    for (const int size : pixmapSizes) {
        // The ratio of 1.0 asks for plain pixels whatever the screen's scale. An icon may still
        // return a smaller picture than asked for, so the width and height sent below come from
        // the image and not from `size`.
        QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        if (image.isNull())
            continue;
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Four bytes a pixel without padding between rows: 22 by 22 takes 1936 bytes. The cast
        // comes first so that the whole product is worked out as qsizetype.
        QByteArray pixels(qsizetype(image.width()) * image.height() * 4, Qt::Uninitialized);
        auto* out = reinterpret_cast<quint32*>(pixels.data());
        for (int y = 0; y < image.height(); ++y) {
            // Format_ARGB32 holds each pixel as a 32-bit number in the host's byte order, hence
            // the swap: 0x80FF0000 leaves as the bytes 80 FF 00 00 on any machine.
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        pixmaps << ItemPixmap{image.width(), image.height(), pixels};
    }
    return pixmaps;
}

} // namespace

// org.kde.StatusNotifierItem, answered from the item.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(ItemPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ overlayIconName)
    Q_PROPERTY(ItemPixmaps OverlayIconPixmap READ overlayIconPixmap)
    Q_PROPERTY(QString AttentionIconName READ attentionIconName)
    Q_PROPERTY(ItemPixmaps AttentionIconPixmap READ attentionIconPixmap)
    Q_PROPERTY(QString AttentionMovieName READ attentionMovieName)
    Q_PROPERTY(ItemToolTip ToolTip READ toolTip)

public:
    // Being a child of the item is what lets registerObject() with ExportAdaptors find the
    // adaptor, and it also ties its lifetime to the item's, so the reference stays valid.
    explicit StatusNotifierItemAdaptor(StatusNotifierItem& item)
        : QDBusAbstractAdaptor(&item)
        , m_item(item) {}

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return m_item.m_id; }
    QString title() const { return m_item.m_title; }
    QString status() const {
        return m_item.m_status == StatusNotifierItem::Status::needsAttention
                   ? QStringLiteral("NeedsAttention")
                   : QStringLiteral("Active");
    }
    // 0 tells the shell that the item points to no window.
    int windowId() const { return 0; }
    QString iconThemePath() const { return m_item.m_iconThemePath; }
    QDBusObjectPath menu() const { return QDBusObjectPath(menuPath); }
    // The primary click is ours (the menu drawn here); the shell draws the exported menu on
    // the secondary one.
    bool itemIsMenu() const { return false; }
    QString iconName() const { return m_item.m_iconName; }
    ItemPixmaps iconPixmap() const { return pixmapsOnce(m_item.m_icon); }
    QString overlayIconName() const { return {}; }
    ItemPixmaps overlayIconPixmap() const { return {}; }
    QString attentionIconName() const { return m_item.m_attentionIconName; }
    ItemPixmaps attentionIconPixmap() const { return pixmapsOnce(m_item.m_attentionIcon); }
    QString attentionMovieName() const { return {}; }
    // The icon name and pictures of the tooltip stay empty; just the two texts are sent.
    ItemToolTip toolTip() const {
        return ItemToolTip{{}, {}, m_item.m_toolTipTitle, m_item.m_toolTipText};
    }

public slots:
    void Activate(int x, int y) { emit m_item.activateRequested(QPoint(x, y)); }
    void SecondaryActivate(int x, int y) { emit m_item.secondaryActivateRequested(QPoint(x, y)); }
    void ContextMenu(int x, int y) { emit m_item.contextMenuRequested(QPoint(x, y)); }
    // Accepted and dropped. Without the slot a shell that scrolls over the icon would get an
    // unknown-method error.
    void Scroll(int delta, const QString& orientation) {
        Q_UNUSED(delta)
        Q_UNUSED(orientation)
    }

signals:
    // QtDBus passes these on to the bus for the exported object. NewStatus and NewIconThemePath
    // carry the new value; after the others a shell has to read the property again.
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);
    void NewIconThemePath(const QString& iconThemePath);

private:
    // A shell asks for the pictures after every NewIcon: each icon is drawn at its sizes once.
    ItemPixmaps pixmapsOnce(const QIcon& icon) const {
        // Copies of a QIcon share their cacheKey(), so switching back to an earlier icon finds its
        // pictures still here, while a changed icon has a new key and is drawn.
        if (const auto drawn = m_pixmaps.constFind(icon.cacheKey()); drawn != m_pixmaps.constEnd())
            return *drawn;
        // A few pictures take turns (one per state); anything beyond them is drawn afresh.
        if (m_pixmaps.size() >= keptPictures)
            m_pixmaps.clear();
        return *m_pixmaps.insert(icon.cacheKey(), pixmapsOf(icon));
    }

    // The ninth different icon empties the hash before it is stored, so no more than eight entries
    // are held at a time.
    static constexpr qsizetype keptPictures = 8;
    StatusNotifierItem& m_item;
    // Mutable because the const property getters fill it on the first read.
    mutable QHash<qint64, ItemPixmaps> m_pixmaps;
};

StatusNotifierItem::StatusNotifierItem(QString id, QMenu& menu, QObject* parent)
    : QObject(parent)
    , m_bus(QDBusConnection::sessionBus())
    , m_id(std::move(id)) {
    // The types have to be known to QtDBus before a shell can read a property that uses them, so
    // this precedes the export below.
    qDBusRegisterMetaType<ItemPixmap>();
    qDBusRegisterMetaType<ItemPixmaps>();
    qDBusRegisterMetaType<ItemToolTip>();
    // Counts the items of this process, which keeps their names apart: the second one in process
    // 4711 asks for org.kde.StatusNotifierItem-4711-2.
    static int instances = 0;
    m_service = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(++instances);
    m_adaptor = new StatusNotifierItemAdaptor(*this);
    m_menu = new DBusMenuExporter(menu, m_bus, menuPath, this);
    // Must follow the creation of the adaptor. It is false when the path is already taken on this
    // connection, and the destructor then leaves the other object's registration alone.
    m_exported = m_bus.registerObject(itemPath, this, QDBusConnection::ExportAdaptors);
    // A watcher that (re)starts knows no items: ours is registered with it again.
    auto* watcher = new QDBusServiceWatcher(watcherService, m_bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
    // A watcher that appears before show() is ignored; show() makes the first registration itself.
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        if (!m_shown)
            return;
        // A QCoro task starts at once and runs on after its handle is gone, so dropping the handle
        // does not cancel the call.
        [[maybe_unused]] auto registering = registerWithWatcher();
    });
}

StatusNotifierItem::~StatusNotifierItem() {
    if (m_exported)
        m_bus.unregisterObject(itemPath);
    // The watcher forgets the item when its name goes; nothing waits for the answer.
    if (m_ownsName) {
        // The session bus connection is shared by the process and outlives the item, so the name
        // would stay taken if it were not given back here.
        QDBusMessage release = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReleaseName"));
        release << m_service;
        m_bus.send(release);
    }
}

// Icons are compared by cacheKey(), not by their pixels: a QIcon built anew from the same picture
// counts as a change.
void StatusNotifierItem::setIcon(const QString& themeName, const QIcon& icon) {
    if (themeName == m_iconName && icon.cacheKey() == m_icon.cacheKey())
        return;
    // Stored before the signal goes out, so a shell that reads the property in answer gets the new
    // value. The other setters keep this order too.
    m_iconName = themeName;
    m_icon = icon;
    emit m_adaptor->NewIcon();
}

void StatusNotifierItem::setAttentionIcon(const QString& themeName, const QIcon& icon) {
    m_attentionIconName = themeName;
    m_attentionIcon = icon;
    emit m_adaptor->NewAttentionIcon();
}

void StatusNotifierItem::setIconThemePath(const QString& path) {
    if (path == m_iconThemePath)
        return;
    m_iconThemePath = path;
    emit m_adaptor->NewIconThemePath(path);
}

void StatusNotifierItem::setStatus(Status status) {
    if (status == m_status)
        return;
    m_status = status;
    // The text comes from the property's own getter, which already sees the new m_status, so
    // signal and property agree.
    emit m_adaptor->NewStatus(m_adaptor->status());
}

void StatusNotifierItem::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    emit m_adaptor->NewTitle();
}

void StatusNotifierItem::setToolTip(const QString& title, const QString& text) {
    if (title == m_toolTipTitle && text == m_toolTipText)
        return;
    m_toolTipTitle = title;
    m_toolTipText = text;
    emit m_adaptor->NewToolTip();
}

QString StatusNotifierItem::installedIconFolder(const QString& name) {
    const QString relative =
        QStringLiteral("icons/hicolor/scalable/status/") + name + QStringLiteral(".svg");
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    // Cuts off all of `relative` but its first five characters, "icons":
    // /usr/share/icons/hicolor/scalable/status/x.svg becomes /usr/share/icons.
    return found.isEmpty() ? QString() : found.chopped(relative.size() - 5);
}

void StatusNotifierItem::show() {
    if (m_shown)
        return;
    // Set before the coroutine starts, so a second show() does not ask for the name again.
    m_shown = true;
    [[maybe_unused]] auto registering = registerItem();
}

QCoro::Task<> StatusNotifierItem::registerItem() {
    // The item may be deleted while the coroutine is suspended. After the co_await no member may
    // be touched until this pointer has been checked.
    const QPointer<StatusNotifierItem> self(this);
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    // With this flag the bus answers at once when the name is taken, instead of putting the item
    // in a queue for it.
    request << m_service << doNotQueue;
    const QDBusMessage reply = co_await m_bus.asyncCall(request, callTimeoutMs);
    if (!self)
        co_return;
    // An error, a timeout or any other answer counts as not owning the name, and the destructor
    // then releases nothing.
    m_ownsName = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                 reply.arguments().constFirst().toUInt() == primaryOwner;
    // Without a name of its own the item goes by the connection's: a watcher takes either.
    if (!m_ownsName)
        m_service = m_bus.baseService();
    // Comes last because the watcher is told m_service, which is settled only now.
    co_await registerWithWatcher();
}

QCoro::Task<> StatusNotifierItem::registerWithWatcher() {
    const QPointer<StatusNotifierItem> self(this);
    // The watcher's interface has the same name as its service, so watcherService is given twice.
    QDBusMessage call = QDBusMessage::createMethodCall(
        watcherService, watcherPath, watcherService, QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    const QDBusMessage reply = co_await m_bus.asyncCall(call, callTimeoutMs);
    // A missing watcher ends up here as well. Nothing is retried: the service watcher set up in
    // the constructor registers the item when one appears.
    if (self && reply.type() == QDBusMessage::ErrorMessage)
        Log::write(QStringLiteral("⚠️ The tray did not take the Pellidor icon: ") +
                   reply.errorMessage());
}

#include "StatusNotifierItem.moc"
