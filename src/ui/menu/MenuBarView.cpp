#include "MenuBarView.h"

#include "AppState.h"
#include "KeyNames.h"
#include "MenuText.h"
#include "RecentUploadsMenu.h"
#include "SettingsTheme.h"
#include "UploadQueue.h"
#include "WaitingUploadsMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

constexpr int menuMinimumWidth = 250;
// The status line's room, in characters: about the menu's least width. Counted rather than
// measured, since a desktop shell draws the exported menu in fonts of its own (and measuring
// would load a font engine for a menu that may never be drawn here).
constexpr int statusLineLength = 40;
constexpr int iconSize = 16;

// The desktop's key for a standard action; `fallback` where the desktop names none (Qt's
// generic and X11 themes define no Preferences key, and some no Quit key).
QKeySequence standardKey(QKeySequence::StandardKey key, QKeyCombination fallback) {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? QKeySequence(fallback) : bindings.first();
}

QIcon tintedIcon(QStringView symbol, const QColor& color) {
    const QIcon source = SettingsTheme::smallIcon(symbol);
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(SettingsTheme::tinted(source, iconSize, color, ratio));
    return icon;
}

// A symbol drawn in the menu's own text colours: a theme's dark symbols would vanish in a
// dark menu. The selected row shows the Active form, a disabled one the Disabled form.
QIcon paletteIcon(QStringView symbol, const QPalette& palette) {
    const QIcon source = SettingsTheme::smallIcon(symbol);
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(
            SettingsTheme::tinted(source, iconSize, palette.color(QPalette::Text), ratio),
            QIcon::Normal);
        icon.addPixmap(SettingsTheme::tinted(source, iconSize,
                                             palette.color(QPalette::HighlightedText), ratio),
                       QIcon::Active);
        icon.addPixmap(SettingsTheme::tinted(source, iconSize,
                                             palette.color(QPalette::Disabled, QPalette::Text),
                                             ratio),
                       QIcon::Disabled);
    }
    return icon;
}

// Gives `action` `icon` unless it shows that very icon already: a new icon is a change of the
// row, which the exported menu sends to the shell again.
void setIconOnce(QAction* action, const QIcon& icon) {
    if (action->icon().cacheKey() != icon.cacheKey())
        action->setIcon(icon);
}

} // namespace

MenuBarView::MenuBarView(AppState& appState, QWidget* parent)
    : QMenu(parent)
    , m_appState(appState) {
    setMinimumWidth(menuMinimumWidth);

    m_header = addAction(QString());
    m_header->setEnabled(false);
    m_status = addAction(QString());
    m_status->setEnabled(false);
    m_statusMore = addAction(QString());
    m_statusMore->setEnabled(false);
    addSeparator();

    m_startStop = addAction(QString());
    connect(m_startStop, &QAction::triggered, this, [this] {
        // Decided when chosen, from the state as it is then.
        if (m_appState.isMonitoring())
            m_appState.stopMonitoring();
        else
            m_appState.startMonitoring();
    });
    m_upload = addAction(QString());
    connect(m_upload, &QAction::triggered, &m_appState, &AppState::uploadClipboard);
    m_recentUploads = new RecentUploadsMenu(m_appState, this);
    addMenu(m_recentUploads);
    m_retry = addAction(tr("Retry Now"));
    connect(m_retry, &QAction::triggered, &m_appState.uploadQueue(), &UploadQueue::retryNow);
    m_waitingUploads = new WaitingUploadsMenu(m_appState.uploadQueue(), this);
    addMenu(m_waitingUploads);
    addSeparator();

    m_settings = addAction(tr("Settings..."));
    m_settings->setShortcut(standardKey(QKeySequence::Preferences, Qt::CTRL | Qt::Key_Comma));
    connect(m_settings, &QAction::triggered, this, &MenuBarView::settingsRequested);
    addSeparator();

    m_quit = addAction(tr("Quit"));
    m_quit->setShortcut(standardKey(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    connect(m_quit, &QAction::triggered, this, &MenuBarView::quitRequested);

    // Opening the menu asks again whether a password is stored (another program may have
    // stored one); the rows follow the answer while the menu is open.
    connect(this, &QMenu::aboutToShow, &m_appState, &AppState::refreshStoredPassword);
    connect(&m_appState, &AppState::isMonitoringChanged, this, &MenuBarView::redraw);
    connect(&m_appState, &AppState::lastUploadStatusChanged, this, &MenuBarView::redraw);
    connect(&m_appState, &AppState::settingsChanged, this, &MenuBarView::redraw);
    connect(&m_appState, &AppState::hasStoredPasswordChanged, this, &MenuBarView::redraw);
    connect(&m_appState, &AppState::shortcutRouteChanged, this, &MenuBarView::redraw);
    connect(&m_appState.uploadQueue(), &UploadQueue::waitingChanged, this, &MenuBarView::redraw);
    redraw();
}

QStringList MenuBarView::statusLines(const QString& status, int lineLength) {
    // One paragraph: line breaks in the status are blanks here.
    QString text = status;
    text.replace(u'\n', u' ');
    text = text.trimmed();
    if (text.size() <= lineLength)
        return {text};
    // The first line ends at the last blank that fits, or is cut where the room ends.
    qsizetype cut = text.lastIndexOf(u' ', lineLength);
    if (cut <= 0)
        cut = lineLength;
    // Never between the two halves of a surrogate pair.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    QStringList lines{text.left(cut).trimmed()};
    QString rest = text.mid(cut).trimmed();
    if (rest.size() > lineLength) {
        qsizetype keep = lineLength - 1;
        if (rest.at(keep - 1).isHighSurrogate())
            --keep;
        rest = rest.left(keep) + QChar(0x2026);
    }
    if (!rest.isEmpty())
        lines << rest;
    return lines;
}

void MenuBarView::keyPressEvent(QKeyEvent* event) {
    // The open menu holds the keyboard: its own keys are matched here.
    const QKeySequence pressed(event->keyCombination());
    for (QAction* action : {m_settings, m_quit}) {
        if (action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            close();
            action->trigger();
            return;
        }
    }
    QMenu::keyPressEvent(event);
}

void MenuBarView::setExported(bool exported) {
    if (exported == m_exported)
        return;
    m_exported = exported;
    m_recentUploads->setExported(exported);
    m_waitingUploads->setExported(exported);
    redraw();
}

void MenuBarView::redraw() {
    const bool monitoring = m_appState.isMonitoring();
    const bool valid = m_appState.settingsAreValid();

    m_header->setText(monitoring ? tr("Monitoring Active") : tr("Monitoring Inactive"));
    setIconOnce(m_header, monitoring ? icon(u"checkmark.circle.fill", Tint::green)
                                     : icon(u"circle", Tint::secondary));

    const QStringList lines = statusLines(m_appState.lastUploadStatus(), statusLineLength);
    m_status->setText(MenuText::literal(lines.value(0), m_exported));
    m_statusMore->setText(MenuText::literal(lines.value(1), m_exported));
    m_statusMore->setVisible(lines.size() > 1);

    m_startStop->setText(monitoring ? tr("Stop Monitoring") : tr("Start Monitoring"));
    setIconOnce(m_startStop, icon(monitoring ? u"stop.circle" : u"play.circle", Tint::palette));
    // Watching that is on can always be stopped, whatever became of the settings meanwhile.
    m_startStop->setEnabled(valid || monitoring);

    // The global shortcut, shown in the shortcut column; it is not a key of this menu. Where
    // the desktop holds it, the keys it assigned; where nobody can, none. Its text is free
    // text: Shift+Ctrl+& keeps its "&".
    const AppState::ShortcutRoute route = m_appState.shortcutRoute();
    const QString keys = route == AppState::ShortcutRoute::x11Grab
                             ? KeyNames::shortcutText(m_appState.settings().uploadClipboardShortcut)
                         : route == AppState::ShortcutRoute::desktop ? m_appState.assignedShortcut()
                                                                     : QString();
    m_upload->setText(tr("Upload from Clipboard") + u'\t' + MenuText::literal(keys, m_exported));
    setIconOnce(m_upload, icon(u"doc.on.clipboard", Tint::palette));
    m_upload->setEnabled(valid);

    m_retry->setEnabled(!m_appState.uploadQueue().waiting().isEmpty());
}

QIcon MenuBarView::icon(QStringView symbol, Tint tint) {
    const QString key = symbol.toString() + u'/' + QString::number(int(tint));
    if (const auto drawn = m_icons.constFind(key); drawn != m_icons.constEnd())
        return *drawn;
    const QIcon drawn = tint == Tint::green ? tintedIcon(symbol, SettingsTheme::green())
                        : tint == Tint::secondary
                            ? tintedIcon(symbol, SettingsTheme::secondary(palette()))
                            : paletteIcon(symbol, palette());
    m_icons.insert(key, drawn);
    return drawn;
}

void MenuBarView::changeEvent(QEvent* event) {
    // A theme or palette switched while running: the symbols are drawn again, from the icon
    // theme of now and in the palette's colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ThemeChange) {
        m_icons.clear();
        redraw();
    }
    QMenu::changeEvent(event);
}
