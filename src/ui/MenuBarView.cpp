#include "MenuBarView.h"

#include "AppState.h"
#include "KeyNames.h"
#include "SettingsTheme.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeySequence>
#include <QTextLayout>

namespace {

constexpr int menuMinimumWidth = 250;
// The room the status line wraps in, inside the menu's own margins.
constexpr int statusWidth = 240;
constexpr int iconSize = 16;

// Action texts read "&" as the mark of a mnemonic; a status shows it as it is.
QString literal(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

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

QStringList MenuBarView::statusLines(const QString& status, const QFont& font, int width) {
    // One paragraph: line breaks in the status are blanks here.
    QString text = status;
    text.replace(u'\n', u' ');
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (!first.isValid()) {
        layout.endLayout();
        return {QString()};
    }
    first.setLineWidth(width);
    const int firstEnd = first.textStart() + first.textLength();
    layout.endLayout();

    QStringList lines{text.left(firstEnd).trimmed()};
    const QString rest = text.mid(firstEnd).trimmed();
    if (!rest.isEmpty())
        lines << QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
    return lines;
}

void MenuBarView::redraw() {
    const bool monitoring = m_appState.isMonitoring();
    const bool valid = m_appState.settingsAreValid();

    m_header->setText(monitoring ? QStringLiteral("Monitoring Active")
                                 : QStringLiteral("Monitoring Inactive"));
    m_header->setIcon(monitoring ? tintedIcon(u"checkmark.circle.fill", SettingsTheme::green())
                                 : tintedIcon(u"circle", SettingsTheme::secondary(palette())));

    const QStringList lines = statusLines(m_appState.lastUploadStatus(), font(), statusWidth);
    m_status->setText(literal(lines.value(0)));
    m_statusMore->setText(literal(lines.value(1)));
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
