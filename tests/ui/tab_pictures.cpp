// Draws each settings tab, in a light and a dark palette, into PNG files for looking at:
//   tab_pictures OUTPUT_FOLDER
// The Server tab is drawn once per protocol, the Filenames tab per style, the Shortcuts tab
// idle and recording. Run it on an X server with a session bus (scripts/pictures-tabs.sh).
#include "AppState.h"
#include "FilenameSettingsContent.h"
#include "GeneralSettingsContent.h"
#include "ServerSettingsContent.h"
#include "SettingsDraft.h"
#include "ShortcutRecorder.h"
#include "ShortcutsSettingsContent.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>

namespace {

using S = UploadSettings;

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    p.setColor(QPalette::WindowText, QColor(0xea, 0xea, 0xea));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x32, 0x32, 0x35));
    p.setColor(QPalette::Text, QColor(0xea, 0xea, 0xea));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
    p.setColor(QPalette::ButtonText, QColor(0xea, 0xea, 0xea));
    p.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0x8e, 0x8e, 0x93));
    p.setColor(QPalette::Mid, QColor(0x48, 0x48, 0x4a));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x77, 0x77, 0x7a));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x77, 0x77, 0x7a));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x77, 0x77, 0x7a));
    return p;
}

QPalette lightPalette() {
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Highlight, QColor(0x00, 0x7a, 0xff));
    return p;
}

void shoot(QWidget& tab, const QString& path) {
    tab.setFixedSize(480, 760);
    tab.show();
    if (!QTest::qWaitForWindowExposed(&tab))
        qWarning("window not shown: %s", qPrintable(path));
    QTest::qWait(100);
    tab.grab().save(path);
    tab.hide();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString out = app.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(out);
    AppState state;

    S sample;
    sample.hostname = QStringLiteral("files.example.org");
    sample.username = QStringLiteral("me");
    sample.remotePath = QStringLiteral("/var/www/shots");
    sample.publicURLBase = QStringLiteral("https://example.org/shots");
    state.storePassword(QStringLiteral("secret"));

    for (const auto& [name, palette] : {std::pair{QStringLiteral("light"), lightPalette()},
                                        std::pair{QStringLiteral("dark"), darkPalette()}}) {
        QApplication::setPalette(palette);
        for (const auto& [protocol, type] :
             {std::pair{"ftp", S::ServerType::ftp}, std::pair{"ftps", S::ServerType::ftps},
              std::pair{"sftp", S::ServerType::sftp}}) {
            SettingsDraft draft;
            S s = sample;
            s.serverType = type;
            draft.reload(s, false);
            ServerSettingsContent tab(state, draft);
            QTest::qWait(200); // the stored password arrives
            shoot(tab,
                  QStringLiteral("%1/server-%2-%3.png").arg(out, QLatin1String(protocol), name));
        }
        for (const auto& [style, value] : {std::pair{"original", S::FilenameStyle::original},
                                           std::pair{"random", S::FilenameStyle::random}}) {
            SettingsDraft draft;
            S s = sample;
            s.filenameStyle = value;
            s.randomFilenameConfig.useSymbols = true;
            draft.reload(s, false);
            FilenameSettingsContent tab(state, draft);
            shoot(tab,
                  QStringLiteral("%1/filenames-%2-%3.png").arg(out, QLatin1String(style), name));
        }
        for (const bool recording : {false, true}) {
            SettingsDraft draft;
            draft.reload(sample, false);
            ShortcutsSettingsContent tab(state, draft);
            if (recording)
                tab.recorder()->record();
            shoot(tab,
                  QStringLiteral("%1/shortcuts-%2-%3.png")
                      .arg(out, recording ? QStringLiteral("recording") : QStringLiteral("idle"),
                           name));
        }
        {
            SettingsDraft draft;
            draft.reload(sample, true);
            GeneralSettingsContent tab(state, draft);
            shoot(tab, QStringLiteral("%1/general-%2.png").arg(out, name));
        }
    }
    return 0;
}
