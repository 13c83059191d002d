#include "MenuBarView.h"

#include "AppState.h"
#include "KeyNames.h"
#include "MenuText.h"
#include "RecentUploadsMenu.h"
#include "SettingsTheme.h"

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

// The desktop's key for preferences; Ctrl+, where the desktop names none.
QKeySequence preferencesKey() {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::Preferences);
    return bindings.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Comma) : bindings.first();
}

QIcon tintedIcon(QStringView symbol, const QColor& color) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(SettingsTheme::tinted(SettingsTheme::icon(symbol), iconSize, color, ratio));
    return icon;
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
    m_upload = addAction(SettingsTheme::icon(u"doc.on.clipboard"), QString());
    connect(m_upload, &QAction::triggered, &m_appState, &AppState::uploadClipboard);
    m_recentUploads = new RecentUploadsMenu(m_appState, this);
    addMenu(m_recentUploads);
    addSeparator();

    m_settings = addAction(QStringLiteral("Settings..."));
    m_settings->setShortcut(preferencesKey());
    connect(m_settings, &QAction::triggered, this, &MenuBarView::settingsRequested);
    addSeparator();

    m_quit = addAction(QStringLiteral("Quit"));
    m_quit->setShortcut(QKeySequence::Quit);
    connect(m_quit, &QAction::triggered, this, &MenuBarView::quitRequested);

    connect(&m_appState, &AppState::isMonitoringChanged, this, &MenuBarView::redraw);
    connect(&m_appState, &AppState::lastUploadStatusChanged, this, &MenuBarView::redraw);
    connect(&m_appState, &AppState::settingsChanged, this, &MenuBarView::redraw);
    connect(&m_appState, &AppState::hasStoredPasswordChanged, this, &MenuBarView::redraw);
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
    redraw();
}

void MenuBarView::redraw() {
    const bool monitoring = m_appState.isMonitoring();
    const bool valid = m_appState.settingsAreValid();

    m_header->setText(monitoring ? QStringLiteral("Monitoring Active")
                                 : QStringLiteral("Monitoring Inactive"));
    m_header->setIcon(monitoring ? tintedIcon(u"checkmark.circle.fill", SettingsTheme::green())
                                 : tintedIcon(u"circle", SettingsTheme::secondary(palette())));

    const QStringList lines = statusLines(m_appState.lastUploadStatus(), statusLineLength);
    m_status->setText(MenuText::literal(lines.value(0), m_exported));
    m_statusMore->setText(MenuText::literal(lines.value(1), m_exported));
    m_statusMore->setVisible(lines.size() > 1);

    m_startStop->setText(monitoring ? QStringLiteral("Stop Monitoring")
                                    : QStringLiteral("Start Monitoring"));
    m_startStop->setIcon(SettingsTheme::icon(monitoring ? u"stop.circle" : u"play.circle"));
    m_startStop->setEnabled(valid);

    // The global shortcut, shown in the shortcut column; it is not a key of this menu.
    m_upload->setText(QStringLiteral("Upload from Clipboard\t") +
                      KeyNames::shortcutText(m_appState.settings().uploadClipboardShortcut));
    m_upload->setEnabled(valid);
}
