#pragma once

#include "TrayStatus.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

#include <memory>
#include <optional>

class QMenu;
class StatusNotifierItem;

// The tray icon, made for the tray there is: a StatusNotifierItem of our own where the
// desktop's shell draws tray icons from D-Bus (the menu exported with it, the state also as
// the item's Status and themed icon name), Qt's QSystemTrayIcon in an XEmbed tray (Qt draws
// the icon and the menu).
class TrayIcon : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        statusNotifierItem,
        xembed,
    };

    // `menu` is the one the shell draws (exported) or Qt shows on a right click (XEmbed); it
    // must outlive the icon.
    TrayIcon(Kind kind, QMenu& menu, QObject* parent = nullptr);
    ~TrayIcon() override;

    Kind kind() const { return m_kind; }
    // The picture for `state`, and "Pellidor" above the status line as the tooltip. A failure
    // asks for attention where the tray knows how.
    void show(TrayStatus::State state, const QString& lastUploadStatus);
    // The item, where the icon is one.
    StatusNotifierItem* statusNotifierItem() const { return m_item.get(); }

signals:
    // A click on the icon: Trigger for the primary one, Context where a tray asks the program
    // to show its menu, MiddleClick.
    void activated(QSystemTrayIcon::ActivationReason reason);

private:
    QIcon icon(TrayStatus::State state);

    Kind m_kind;
    std::unique_ptr<StatusNotifierItem> m_item;
    std::unique_ptr<QSystemTrayIcon> m_systemTrayIcon;
    std::optional<TrayStatus::State> m_state;
    QHash<TrayStatus::State, QIcon> m_icons;
};
