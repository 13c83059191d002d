// Pictures of the tray icon, the tray menu and the settings window in a light and a dark palette,
// for the README and for looking at them: ui_pictures OUTPUT_FOLDER. Every tab is drawn, the Server
// tab once per protocol and the Shortcuts tab also while it records. Run under an X server with a
// fresh home (scripts/pictures.sh does both).
#include "AppState.h"
#include "FooterButton.h"
#include "MenuBarView.h"
#include "RecentUploadsMenu.h"
#include "ServerRules.h"
#include "SettingsDraft.h"
#include "SettingsView.h"
#include "ShortcutRecorder.h"
#include "ShortcutsSettingsContent.h"
#include "Translations.h"
#include "TrayStatus.h"
#include "UploadHistory.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>

namespace {

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x20), text(0xe8, 0xe8, 0xea);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
    p.setColor(QPalette::Light, QColor(0x48, 0x48, 0x4c));
    p.setColor(QPalette::Midlight, QColor(0x3a, 0x3a, 0x3d));
    p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x33));
    p.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1c));
    p.setColor(QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a));
    p.setColor(QPalette::Disabled, QPalette::Light, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x8e, 0x8e, 0x93));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x84));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x84));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x84));
    return p;
}

// A dark theme whose highlight is dark too, as some desktop themes have it.
QPalette darkHighlightPalette() {
    QPalette p = darkPalette();
    p.setColor(QPalette::Highlight, QColor(0x26, 0x3a, 0x55));
    return p;
}

QPalette lightPalette() {
    QPalette p = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    return p;
}

void save(QWidget& widget, const QString& path) {
    if (!widget.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// A few uploads of the morning, for the Recent Uploads submenu.
void fillHistory() {
    UploadHistory history(UploadHistory::defaultFilePath());
    if (!history.recent().isEmpty())
        return;
    const QDateTime morning(QDate::currentDate(), QTime(9, 12));
    const QStringList names{
        QStringLiteral("Screenshot 2026-12-18 at 09.12.40.png"), QStringLiteral("clipboard text"),
        QStringLiteral("Screenshot 2026-12-18 at 10.00.01.png"), QStringLiteral("diagram.svg")};
    for (int i = 0; i < names.size(); ++i)
        history.add({QStringLiteral("https://files.example.org/shots/%1").arg(i), names.at(i),
                     UploadSettings::ServerType::sftp, morning.addSecs(i * 1700).toUTC(),
                     std::nullopt});
}

// The menu with its Recent Uploads submenu open, and the newest upload's choices, as the
// screen shows them.
void saveWithRecentUploads(AppState& state, const QString& path) {
    MenuBarView menu(state);
    menu.popup(QPoint(40, 40));
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    menu.setActiveAction(menu.recentUploadsMenu()->menuAction());
    for (int i = 0; i < 40; ++i)
        QApplication::processEvents();
    RecentUploadsMenu& recent = *menu.recentUploadsMenu();
    recent.setActiveAction(recent.actions().constFirst());
    for (int i = 0; i < 40; ++i)
        QApplication::processEvents();
    // Each drawn by itself, on a plain backdrop where none covers the screen.
    QList<QMenu*> shown{&menu, &recent};
    if (QMenu* choices = recent.actions().constFirst()->menu(); choices && choices->isVisible())
        shown.append(choices);
    QRect all;
    for (const QMenu* each : shown)
        all = all.united(each->geometry());
    QPixmap picture(all.size());
    picture.fill(QApplication::palette().color(QPalette::Window).darker(115));
    QPainter painter(&picture);
    for (QMenu* each : shown)
        painter.drawPixmap(each->geometry().topLeft() - all.topLeft(), each->grab());
    painter.end();
    if (!picture.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// The tray icon in each state on a light and a dark panel, at 16, 22 and 24 pixels, drawn
// twice as large so that the pixels show.
void saveTrayIcons(const QString& path) {
    constexpr int gap = 8;
    const QList<int> sizes{16, 22, 24};
    const QList<TrayStatus::State> states{TrayStatus::State::idle, TrayStatus::State::watching,
                                          TrayStatus::State::uploading, TrayStatus::State::failed};
    int width = gap;
    for (const int size : sizes)
        width += int(states.size()) * (size + gap) + gap;
    const int rowHeight = 24 + 2 * gap;
    QImage strip(width, 2 * rowHeight, QImage::Format_ARGB32);
    QPainter painter(&strip);
    for (const auto& [row, panel] :
         {std::pair{0, QColor(0xe8, 0xe8, 0xe7)}, std::pair{1, QColor(0x2b, 0x2b, 0x2b)}}) {
        painter.fillRect(0, row * rowHeight, width, rowHeight, panel);
        int x = gap;
        for (const int size : sizes) {
            for (const TrayStatus::State state : states) {
                const int y = row * rowHeight + (rowHeight - size) / 2;
                painter.drawPixmap(x, y, TrayStatus::icon(state).pixmap(size, size));
                x += size + gap;
            }
            x += gap;
        }
    }
    painter.end();
    if (!strip.scaled(strip.size() * 2).save(path))
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // In the language of the environment (scripts/pictures.sh --language), as the program.
    Translations::install(app);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    fillHistory();
    AppState state;
    // A few settings, so that the window shows what a user would have typed.
    UploadSettings settings = state.settings();
    settings.hostname = QStringLiteral("files.example.org");
    settings.username = QStringLiteral("alex");
    settings.remotePath = QStringLiteral("/var/www/shots");
    settings.publicURLBase = QStringLiteral("https://files.example.org/shots/");
    state.setSettings(settings);
    // A stored password and watching on: the menu as a configured program shows it.
    state.storePassword(QStringLiteral("picture"));
    while (!state.hasStoredPassword())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QDir().mkpath(QDir::home().filePath(QStringLiteral("Desktop")));
    // Watching as on any day but the first: the first start names the new server instead.
    state.startMonitoring();
    state.stopMonitoring();
    state.startMonitoring();

    saveTrayIcons(out.filePath(QStringLiteral("tray-icons.png")));
    for (const auto& [name, palette] :
         {std::pair{QStringLiteral("light"), lightPalette()},
          std::pair{QStringLiteral("dark"), darkPalette()},
          std::pair{QStringLiteral("dark-highlight"), darkHighlightPalette()}}) {
        QApplication::setPalette(palette);
        MenuBarView menu(state);
        menu.popup(QPoint(40, 40));
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        save(menu, out.filePath(QStringLiteral("menu-%1.png").arg(name)));
        menu.hide();
        saveWithRecentUploads(state,
                              out.filePath(QStringLiteral("menu-recent-uploads-%1.png").arg(name)));

        SettingsView view(state);
        view.open();
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        // Each tab from its top, and scrolled to its end when it is longer than the window.
        const auto shoot = [&](int tab, const QString& what) {
            view.setSelectedTab(tab);
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            save(view, out.filePath(QStringLiteral("settings-%1-%2.png").arg(what, name)));
            auto* scroll = view.content()->findChild<QScrollArea*>();
            if (!scroll || scroll->verticalScrollBar()->maximum() == 0)
                return;
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            save(view, out.filePath(QStringLiteral("settings-%1-end-%2.png").arg(what, name)));
            scroll->verticalScrollBar()->setValue(0);
        };
        // The Server tab once per protocol: each shows its own cards.
        for (const auto type : allCases<UploadSettings::ServerType>()) {
            UploadSettings shown = state.settings();
            shown.serverType = type;
            shown.port = ServerRules::defaultPort(type);
            view.draft().reload(shown, view.draft().launchAtLogin());
            shoot(0, QStringLiteral("server-") + rawValue(type).section(u' ', 0, 0).toLower());
        }
        view.draft().reload(state.settings(), view.draft().launchAtLogin());
        // Filenames with the random style, so that its options show as well.
        view.draft().edit(
            [](UploadSettings& s) { s.filenameStyle = UploadSettings::FilenameStyle::random; });
        shoot(1, QStringLiteral("filenames"));
        view.draft().reload(state.settings(), view.draft().launchAtLogin());
        shoot(2, QStringLiteral("shortcuts"));
        auto* shortcuts = qobject_cast<ShortcutsSettingsContent*>(view.content());
        shortcuts->recordButton()->click();
        shoot(2, QStringLiteral("shortcuts-recording"));
        // Something captured: Apply can be pressed.
        shortcuts->recorder()->handleKeyPress(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        shoot(2, QStringLiteral("shortcuts-captured"));
        // A key the global shortcut cannot hold: refused, with the reason under the recorder.
        shortcuts->recorder()->handleKeyPress(Qt::Key_F5, Qt::ControlModifier);
        shoot(2, QStringLiteral("shortcuts-refused"));
        shortcuts->cancelButton()->click();
        shoot(3, QStringLiteral("general"));
        // The footer just after Save.
        view.setSelectedTab(0);
        view.saveButton()->click();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        save(view, out.filePath(QStringLiteral("settings-%1-saved.png").arg(name)));
        // A saved shortcut that cannot be held, as an earlier version could record it.
        const UploadSettings kept = state.settings();
        UploadSettings unheld = kept;
        unheld.uploadClipboardShortcut = {QStringLiteral("!"),
                                          {UploadSettings::KeyModifier::shift}};
        state.setSettings(unheld);
        state.updateHotkey();
        view.hide();
        view.open();
        shoot(2, QStringLiteral("shortcuts-not-registered"));
        state.setSettings(kept);
        state.updateHotkey();
        view.hide();
    }
    return 0;
}
