#include "TrayIcon.h"

#include "StatusNotifierItem.h"

#include <utility>

namespace {

// The theme name of the state's picture where it is installed, and the icons folder holding it;
// both empty where it is not (a build run from its folder): the pictures alone are sent then.
std::pair<QString, QString> installedIcon(TrayStatus::State state) {
    const QString name = TrayStatus::themeName(state);
    const QString folder = StatusNotifierItem::installedIconFolder(name);
    return folder.isEmpty() ? std::pair<QString, QString>() : std::pair{name, folder};
}

} // namespace

TrayIcon::TrayIcon(Kind kind, QMenu& menu, QObject* parent)
    : QObject(parent)
    , m_kind(kind) {
    if (kind == Kind::statusNotifierItem) {
        // The Id stays the application's name, as Qt's own item had it: shells remember by it
        // where the user put the icon.
        m_item = std::make_unique<StatusNotifierItem>(QStringLiteral("Pellidor"), menu);
        m_item->setTitle(QStringLiteral("Pellidor"));
        m_item->setAttentionIcon(installedIcon(TrayStatus::State::failed).first,
                                 icon(TrayStatus::State::failed));
        connect(m_item.get(), &StatusNotifierItem::activateRequested, this,
                [this] { emit activated(QSystemTrayIcon::Trigger); });
        connect(m_item.get(), &StatusNotifierItem::contextMenuRequested, this,
                [this] { emit activated(QSystemTrayIcon::Context); });
        connect(m_item.get(), &StatusNotifierItem::secondaryActivateRequested, this,
                [this] { emit activated(QSystemTrayIcon::MiddleClick); });
    } else {
        m_systemTrayIcon = std::make_unique<QSystemTrayIcon>();
        m_systemTrayIcon->setContextMenu(&menu);
        connect(m_systemTrayIcon.get(), &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    }
}

TrayIcon::~TrayIcon() = default;

QIcon TrayIcon::icon(TrayStatus::State state) {
    // One icon per state for the program's life: whoever draws it keeps what it drew of it.
    auto made = m_icons.constFind(state);
    if (made == m_icons.constEnd())
        made = m_icons.insert(state, TrayStatus::icon(state));
    return *made;
}

void TrayIcon::show(TrayStatus::State state, const QString& lastUploadStatus) {
    const bool changed = !m_state || *m_state != state;
    m_state = state;
    const QString toolTip = TrayStatus::toolTip(lastUploadStatus);
    if (m_item) {
        if (changed) {
            const auto [name, folder] = installedIcon(state);
            m_item->setIconThemePath(folder);
            m_item->setIcon(name, icon(state));
        }
        // Never Passive while not watching: shells hide passive items, and the icon is the
        // user's way to start watching.
        m_item->setStatus(state == TrayStatus::State::failed
                              ? StatusNotifierItem::Status::needsAttention
                              : StatusNotifierItem::Status::active);
        // As Qt's own item did: the whole tooltip as its title, for shells that show only that.
        m_item->setToolTip(toolTip, QString());
        m_item->show();
        return;
    }
    if (changed)
        m_systemTrayIcon->setIcon(icon(state));
    m_systemTrayIcon->setToolTip(toolTip);
    m_systemTrayIcon->show();
}
