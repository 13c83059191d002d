// The tray menu and the settings window as real widgets on a real X server, with the real
// secret store; the connection test against a real SSH server; the menu as a desktop shell
// reads it over D-Bus from a real StatusNotifierItem watcher and host.
#include "AppState.h"
#include "AwaitTask.h"
#include "BusMessageLog.h"
#include "ClipboardOwner.h"
#include "FooterButton.h"
#include "KeyNames.h"
#include "LogCapture.h"
#include "MenuBarView.h"
#include "PellidorApp.h"
#include "PrivateTempDir.h"
#include "SecretToolItem.h"
#include "SettingsDraft.h"
#include "SettingsProgram.h"
#include "SettingsView.h"
#include "SettingsWindow.h"
#include "SshTestServer.h"
#include "StatusBadge.h"
#include "StdoutCapture.h"
#include "TabButton.h"
#include "TestSupport.h"
#include "TopLevelWindows.h"
#include "TrayHost.h"

#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <optional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Valid apart from the password, which the secret store holds or not.
UploadSettings filledSettings() {
    UploadSettings settings;
    settings.hostname = u"127.0.0.1"_s;
    settings.username = u"someone"_s;
    settings.publicURLBase = u"https://example.invalid/"_s;
    return settings;
}

const QString settingsTitle = u"Pellidor Settings"_s;

// The one settings window shown, in the settings program that the tray program started.
bool settingsWindowOf(const SettingsProgram& program) {
    const QList<unsigned long> windows = TopLevelWindows::titled(settingsTitle);
    return program.isRunning() && windows.size() == 1 &&
           TopLevelWindows::processOf(windows.first()) == program.processId();
}

QStringList temporaryFiles() {
    return QDir(PrivateTempDir::path().value_or(QString()))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TrayAppTest : public QObject {
    Q_OBJECT

private:
    // The menu's visible rows as "label|enabled", separators as "-".
    static QStringList rows(const QMenu& menu) {
        QStringList out;
        for (const QAction* action : menu.actions()) {
            if (!action->isVisible())
                continue;
            out << (action->isSeparator()
                        ? u"-"_s
                        : action->text() + (action->isEnabled() ? u"|on"_s : u"|off"_s));
        }
        return out;
    }

    static void setPassword(AppState& state, const QString& password) {
        state.storePassword(password);
        QTRY_COMPARE(state.hasStoredPassword(), !password.isEmpty());
    }

private slots:
    void initTestCase() { SettingsProgram::usePath(u"" PELLIDOR_SETTINGS_PROGRAM ""_s); }

    // Each case from blank settings and an empty upload queue (an earlier case may have quit
    // with uploads waiting, which a new controller would carry on with).
    void init() {
        UploadSettings().save();
        QDir(qEnvironmentVariable("XDG_STATE_HOME") + u"/org.pellidor.Pellidor"_s)
            .removeRecursively();
    }

    // The menu as a shell sees it: registered with a real watcher and drawn by a real host,
    // read back and clicked over com.canonical.dbusmenu. First, because Qt chooses between the
    // D-Bus tray and XEmbed once per process, when the first tray icon is made.
    void menuOverDBus() {
        TrayHost tray;
        QVERIFY(tray.isReady());
        PellidorApp app;
        setPassword(app.appState(), QString());
        QVERIFY(tray.findItem());
        QCOMPARE(tray.itemProperty(u"Title"_s).toString().isEmpty(), false);

        const QStringList shown = tray.summary();
        QCOMPARE(shown.size(), 12);
        QCOMPARE(shown.mid(0, 4), (QStringList{u"Monitoring Inactive|off"_s, u"Ready|off"_s, u"-"_s,
                                               u"Start Monitoring|off"_s}));
        QVERIFY2(shown.at(4).startsWith(u"Upload from Clipboard"_s) &&
                     shown.at(4).contains(u"Shift+Super+U"_s) && shown.at(4).endsWith(u"|off"_s),
                 qPrintable(shown.at(4)));
        QCOMPARE(shown.mid(5),
                 (QStringList{u"Recent Uploads|on"_s, u"Retry Now|off"_s, u"Waiting Uploads|off"_s,
                              u"-"_s, u"Settings...|on"_s, u"-"_s, u"Quit|on"_s}));

        // Made valid: the shell's rows follow without reopening anything.
        app.appState().setSettings(filledSettings());
        setPassword(app.appState(), u"pw"_s);
        QTRY_COMPARE(tray.summary().value(3), u"Start Monitoring|on"_s);

        // Opened by the shell: the stored password is asked again.
        {
            QSignalSpy asked(&app.appState(), &AppState::storedPasswordChecked);
            QDBusMessage opened = QDBusMessage::createMethodCall(
                tray.itemService(), tray.itemProperty(u"Menu"_s).value<QDBusObjectPath>().path(),
                u"com.canonical.dbusmenu"_s, u"AboutToShow"_s);
            opened << 0;
            QCOMPARE(TrayHost::call(opened).type(), QDBusMessage::ReplyMessage);
            QTRY_VERIFY(asked.size() >= 1);
        }

        // Chosen as a shell chooses them.
        QVERIFY(tray.click(u"Start Monitoring"_s));
        QTRY_VERIFY(app.appState().isMonitoring());
        QTRY_COMPARE(tray.summary().value(0), u"Monitoring Active|off"_s);
        QVERIFY(tray.click(u"Settings..."_s));
        QTRY_VERIFY_WITH_TIMEOUT(settingsWindowOf(app.settingsProgram()), 10000);
        app.appState().stopMonitoring();

        // A status naming a file with "_" and "&" in it, while its upload waits on a server
        // that never answers: the shell reads the text as it is, and so does the menu a click
        // shows here.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        UploadSettings ftp = filledSettings();
        ftp.serverType = UploadSettings::ServerType::ftp;
        ftp.port = silent.serverPort();
        app.appState().setSettings(ftp);
        const QString path = TestSupport::testRoot() + u"/a_b&c.txt"_s;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        file.close();
        const ClipboardOwner owner(QUrl::fromLocalFile(path).toEncoded() + "\r\n",
                                   u"text/uri-list"_s);
        app.appState().uploadClipboard();
        // Qt exports the first "&" as the shell's mnemonic mark "_"; a shell shows "__" as "_".
        QTRY_COMPARE(tray.summary().value(1), u"📤 Uploading a__b_&c.txt from clipboard...|off"_s);
        emit app.trayIcon()->activated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(qobject_cast<MenuBarView*>(QApplication::activePopupWidget()));
        auto* drawn = qobject_cast<MenuBarView*>(QApplication::activePopupWidget());
        QVERIFY(drawn != &app.menu());
        QCOMPARE(drawn->statusActions(0)->text(), u"📤 Uploading a_b&&c.txt from clipboard..."_s);
        drawn->close();

        // The shortcut's "&" reaches the shell as a character to show, not a mnemonic mark.
        UploadSettings ampersand = app.appState().settings();
        ampersand.uploadClipboardShortcut = {
            u"&"_s, {UploadSettings::KeyModifier::shift, UploadSettings::KeyModifier::control}};
        app.appState().setSettings(ampersand);
        QTRY_VERIFY2(tray.summary().value(4).contains(u"\tShift+Ctrl+_&|"_s),
                     qPrintable(tray.summary().value(4)));
        TestSupport::await(app.appState().shutDown());
    }

    // The item as a shell reads it: the application's name above the status line in its
    // tooltip (Qt sends both as the tooltip's title; the item's title, the program's name, is
    // read in the program's own test), and a picture of
    // its own for watching, an upload under way and a failed upload, the failure kept until the
    // menu is opened.
    void iconFollowsTheState() {
        TrayHost tray;
        QVERIFY(tray.isReady());
        PellidorApp app;
        setPassword(app.appState(), u"pw"_s);
        QVERIFY(tray.findItem());
        const auto toolTip = [&] {
            const QDBusArgument argument = tray.itemProperty(u"ToolTip"_s).value<QDBusArgument>();
            QString icon;
            QString title;
            QString text;
            argument.beginStructure();
            argument >> icon;
            argument.beginArray();
            while (!argument.atEnd()) {
                argument.beginStructure();
                int width = 0;
                int height = 0;
                QByteArray bytes;
                argument >> width >> height >> bytes;
                argument.endStructure();
            }
            argument.endArray();
            argument >> title >> text;
            argument.endStructure();
            return title + u'|' + text;
        };
        // The largest picture the item offers, as its bytes.
        const auto picture = [&] {
            const QDBusArgument argument =
                tray.itemProperty(u"IconPixmap"_s).value<QDBusArgument>();
            QByteArray largest;
            argument.beginArray();
            while (!argument.atEnd()) {
                argument.beginStructure();
                int width = 0;
                int height = 0;
                QByteArray bytes;
                argument >> width >> height >> bytes;
                argument.endStructure();
                if (bytes.size() > largest.size())
                    largest = bytes;
            }
            argument.endArray();
            return largest;
        };
        QTRY_VERIFY(!picture().isEmpty());
        const QByteArray idle = picture();
        QVERIFY2(toolTip().startsWith(u"Pellidor"_s), qPrintable(toolTip()));

        // Watching, then an upload to a server that takes the connection and says nothing:
        // under way; failed once the server hangs up.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket*> held;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* socket = silent.nextPendingConnection())
                held << socket;
        });
        UploadSettings ftp = filledSettings();
        ftp.serverType = UploadSettings::ServerType::ftp;
        ftp.port = silent.serverPort();
        app.appState().setSettings(ftp);
        app.appState().startMonitoring();
        QTRY_VERIFY(picture() != idle);
        const QByteArray watching = picture();
        QTRY_COMPARE(toolTip(), u"Pellidor\nMonitoring for screenshots...|"_s);

        const ClipboardOwner owner("some text", u"UTF8_STRING"_s);
        app.appState().uploadClipboard();
        QTRY_COMPARE(toolTip(), u"Pellidor\n📤 Uploading text from clipboard...|"_s);
        QTRY_VERIFY(picture() != watching);
        const QByteArray uploading = picture();
        QVERIFY(uploading != idle);
        QTRY_VERIFY(!held.isEmpty());
        // Then it refuses the login: a failure that is reported at once, not tried again.
        for (QTcpSocket* socket : held) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("530 Login incorrect.\r\n");
            });
            socket->write("220 Test server\r\n");
        }
        QTRY_VERIFY_WITH_TIMEOUT(toolTip().startsWith(u"Pellidor\n❌ Upload failed"_s), 20000);
        silent.close();
        QTRY_VERIFY(picture() != uploading);
        const QByteArray failed = picture();
        QVERIFY(failed != idle && failed != watching);

        // Still shown when watching stops; gone once the menu is opened.
        app.appState().stopMonitoring();
        QTRY_COMPARE(toolTip(), u"Pellidor\nMonitoring stopped|"_s);
        QCOMPARE(picture(), failed);
        QVERIFY(tray.openMenu());
        QTRY_COMPARE(picture(), idle);
        TestSupport::await(app.appState().shutDown());
    }

    // The item asks for attention after a failed upload, as a shell reads it and as its
    // signals pass on the bus: NeedsAttention until the shell opens the menu, then Active
    // again. Where the state pictures are installed in the icon theme (here the user's own,
    // as a package installs them in the system's), the item names them as well.
    void itemAsksForAttentionUntilTheMenuOpens() {
        const QString icons = qEnvironmentVariable("XDG_DATA_HOME") + u"/icons"_s;
        const QString installed = icons + u"/hicolor/scalable/status/"_s;
        QVERIFY(QDir().mkpath(installed));
        const auto uninstall = qScopeGuard([&] { QDir(icons).removeRecursively(); });
        for (const QString& state : {u"idle"_s, u"watching"_s, u"uploading"_s, u"failed"_s})
            QVERIFY(QFile::copy(u":/icons/tray/"_s + state + u".svg"_s,
                                installed + u"org.pellidor.Pellidor-"_s + state + u".svg"_s));
        const BusMessageLog seen(u"type='signal',interface='org.kde.StatusNotifierItem'"_s);
        QVERIFY(seen.isWatching());
        TrayHost tray;
        QVERIFY(tray.isReady());
        PellidorApp app;
        setPassword(app.appState(), u"pw"_s);
        QVERIFY(tray.findItem());
        const auto item = [&](const QString& name) { return tray.itemProperty(name).toString(); };
        QCOMPARE(item(u"Status"_s), u"Active"_s);
        QCOMPARE(item(u"IconName"_s), u"org.pellidor.Pellidor-idle"_s);
        QCOMPARE(item(u"IconThemePath"_s), icons);
        QCOMPARE(item(u"AttentionIconName"_s), u"org.pellidor.Pellidor-failed"_s);
        QCOMPARE(item(u"Title"_s), u"Pellidor"_s);

        // An FTP server that refuses the login: a failure reported at once.
        QTcpServer refusing;
        QVERIFY(refusing.listen(QHostAddress::LocalHost));
        connect(&refusing, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* socket = refusing.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write("530 Login incorrect.\r\n");
                });
                socket->write("220 Test server\r\n");
            }
        });
        UploadSettings ftp = filledSettings();
        ftp.serverType = UploadSettings::ServerType::ftp;
        ftp.port = refusing.serverPort();
        app.appState().setSettings(ftp);
        const ClipboardOwner owner("some text", u"UTF8_STRING"_s);
        app.appState().uploadClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(item(u"Status"_s), u"NeedsAttention"_s, 20000);
        QCOMPARE(item(u"IconName"_s), u"org.pellidor.Pellidor-failed"_s);
        QTRY_VERIFY(seen.messages().contains(u"NewStatus NeedsAttention"_s));
        QVERIFY(seen.messages().contains(u"NewIcon"_s));
        QVERIFY(!seen.messages().contains(u"NewStatus Active"_s));

        // Watching started and stopped meanwhile: still asking. Opened by the shell: done.
        app.appState().startMonitoring();
        app.appState().stopMonitoring();
        QCOMPARE(item(u"Status"_s), u"NeedsAttention"_s);
        QVERIFY(tray.openMenu());
        QTRY_COMPARE(item(u"Status"_s), u"Active"_s);
        QCOMPARE(item(u"IconName"_s), u"org.pellidor.Pellidor-idle"_s);
        QTRY_COMPARE(seen.messages().filter(u"NewStatus"_s),
                     (QStringList{u"NewStatus NeedsAttention"_s, u"NewStatus Active"_s}));
        TestSupport::await(app.appState().shutDown());
    }

    // The menu answers a shell's every question, and says when its rows change: one row's
    // property, a row's properties by name, an error (not silence) for what is not there, and
    // ItemsPropertiesUpdated when a row changes.
    void menuAnswersAndAnnouncesChanges() {
        TrayHost tray;
        QVERIFY(tray.isReady());
        PellidorApp app;
        setPassword(app.appState(), QString());
        QVERIFY(tray.findItem());
        const BusMessageLog seen(u"type='signal',interface='com.canonical.dbusmenu'"_s);
        QVERIFY(seen.isWatching());
        const QString menuPath = tray.itemProperty(u"Menu"_s).value<QDBusObjectPath>().path();
        const auto ask = [&](const QString& method, const QVariantList& arguments) {
            QDBusMessage call = QDBusMessage::createMethodCall(tray.itemService(), menuPath,
                                                               u"com.canonical.dbusmenu"_s, method);
            call.setArguments(arguments);
            return TrayHost::call(call);
        };
        int start = 0;
        int separator = 0;
        for (const TrayHost::Row& row : tray.rows()) {
            if (row.label == u"Start Monitoring"_s)
                start = row.id;
            else if (row.type == u"separator"_s && separator == 0)
                separator = row.id;
        }
        QVERIFY(start != 0 && separator != 0);

        const QDBusMessage label = ask(u"GetProperty"_s, {start, u"label"_s});
        QCOMPARE(label.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(label.arguments().value(0).value<QDBusVariant>().variant().toString(),
                 u"Start Monitoring"_s);
        for (const auto& [id, name] : {std::pair{separator, u"label"_s}, {9999, u"enabled"_s}}) {
            const QDBusMessage missing = ask(u"GetProperty"_s, {id, name});
            QCOMPARE(missing.type(), QDBusMessage::ErrorMessage);
            QCOMPARE(missing.errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
        }
        const QDBusMessage group =
            ask(u"GetGroupProperties"_s,
                {QVariant::fromValue(QList<int>{start, 9999}), QStringList{u"enabled"_s}});
        QCOMPARE(group.type(), QDBusMessage::ReplyMessage);
        const auto rows = group.arguments().value(0).value<QDBusArgument>();
        QList<std::pair<int, QVariantMap>> answered;
        rows.beginArray();
        while (!rows.atEnd()) {
            std::pair<int, QVariantMap> row;
            rows.beginStructure();
            rows >> row.first >> row.second;
            rows.endStructure();
            answered << row;
        }
        rows.endArray();
        QCOMPARE(answered, (QList<std::pair<int, QVariantMap>>{{start, {{u"enabled"_s, false}}}}));

        // Made valid: the row changes, and the shell is told.
        app.appState().setSettings(filledSettings());
        setPassword(app.appState(), u"pw"_s);
        QTRY_VERIFY(seen.messages().contains(u"ItemsPropertiesUpdated"_s));
        QCOMPARE(tray.summary().value(3), u"Start Monitoring|on"_s);
        TestSupport::await(app.appState().shutDown());
    }

    // A watcher that is replaced (the panel restarted) is told of the item again, and finds it
    // whole, menu and all.
    void itemRegisteredWithANewWatcher() {
        const BusMessageLog calls(u"type='method_call',member='RegisterStatusNotifierItem'"_s);
        QVERIFY(calls.isWatching());
        std::optional<TrayHost> tray(std::in_place);
        QVERIFY(tray->isReady());
        PellidorApp app;
        QVERIFY(tray->findItem());
        const QString service = tray->itemService();
        tray.reset();
        TrayHost again;
        QVERIFY(again.isReady());
        QVERIFY(again.findItem());
        QCOMPARE(again.itemService(), service);
        QCOMPARE(again.itemProperty(u"Id"_s).toString(), u"Pellidor"_s);
        QCOMPARE(again.summary().value(3), u"Start Monitoring|off"_s);
        QTRY_COMPARE(calls.messages(), QStringList(2, u"RegisterStatusNotifierItem "_s + service));
        TestSupport::await(app.appState().shutDown());
    }

    // The menu's symbols in the menu's own colours, light or dark, also when the palette
    // changes while it lives: the text colour, the highlighted text's on the selected row;
    // the exported menu a shell draws carries the same pictures.
    void menuIconsFollowThePalette() {
        TrayHost tray;
        QVERIFY(tray.isReady());
        PellidorApp app;
        QVERIFY(tray.findItem());
        MenuBarView& menu = app.menu();
        // The colour of the symbol's most opaque pixel.
        const auto inkOf = [](const QImage& image) {
            QColor darkest;
            int alpha = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() > alpha) {
                        alpha = pixel.alpha();
                        darkest = pixel;
                    }
            darkest.setAlpha(255);
            return darkest.name();
        };
        const auto ink = [&](const QAction* action, QIcon::Mode mode) {
            return inkOf(action->icon().pixmap(QSize(16, 16), 1.0, mode).toImage());
        };
        const auto exportedInk = [&](const QString& label) {
            for (const TrayHost::Row& row : tray.rows())
                if (row.label.startsWith(label))
                    return inkOf(QImage::fromData(row.iconData, "PNG"));
            return QString();
        };
        for (const auto& [window, text, highlighted] :
             {std::tuple{u"#f6f5f4"_s, u"#2e3436"_s, u"#ffffff"_s},
              std::tuple{u"#2d2d2d"_s, u"#eeeeec"_s, u"#ffffff"_s},
              std::tuple{u"#1e1e1e"_s, u"#ffcc00"_s, u"#000000"_s}}) {
            QPalette palette = menu.palette();
            palette.setColor(QPalette::Window, QColor(window));
            palette.setColor(QPalette::Base, QColor(window));
            palette.setColor(QPalette::Text, QColor(text));
            palette.setColor(QPalette::HighlightedText, QColor(highlighted));
            menu.setPalette(palette);
            for (const QAction* action : {menu.startStopAction(), menu.uploadAction()}) {
                QCOMPARE(ink(action, QIcon::Normal), text);
                QCOMPARE(ink(action, QIcon::Active), highlighted);
            }
            QTRY_COMPARE(exportedInk(u"Upload from Clipboard"_s), text);
        }
        TestSupport::await(app.appState().shutDown());
    }

    // Started before the panel: nothing said while the wait lasts, and the icon as soon as a
    // tray comes. With no tray at all, one warning once the wait is over, and the icon still
    // when a tray comes after it.
    void trayThatComesLater() {
        const QString missing = u"⚠️ No system tray: the Pellidor icon cannot be shown; start "
                                u"Pellidor again to open its settings"_s;
        {
            const LogCapture log;
            PellidorApp app({}, std::chrono::minutes(10));
            QVERIFY(!app.trayIcon());
            TrayHost tray;
            QVERIFY(tray.isReady());
            QTRY_VERIFY(app.trayIcon());
            QVERIFY(tray.findItem());
            QVERIFY(!log.lines().contains(missing));
            TestSupport::await(app.appState().shutDown());
        }
        const LogCapture log;
        PellidorApp app({}, std::chrono::milliseconds(200));
        QTRY_VERIFY(log.lines().contains(missing));
        QVERIFY(!app.trayIcon());
        TrayHost tray;
        QVERIFY(tray.isReady());
        QTRY_VERIFY(app.trayIcon());
        QVERIFY(tray.findItem());
        QCOMPARE(log.lines().count(missing), 1);
        TestSupport::await(app.appState().shutDown());
    }

    // A password stored, removed or locked away by another program while Pellidor runs: the
    // menu, the settings window's footer and the shortcut's upload follow without a restart.
    void passwordChangedByAnotherProgram() {
        SecretToolItem::clear();
        UploadSettings::KeyboardShortcut shortcut{u"j"_s, {UploadSettings::KeyModifier::control}};
        UploadSettings settings = filledSettings();
        settings.uploadClipboardShortcut = shortcut;
        settings.save();
        AppState state;
        QTRY_VERIFY(!state.hasStoredPassword());
        MenuBarView menu(state);
        SettingsView view(state);
        view.open();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.statusBadge()->message(), u"Fill required fields"_s);
        QVERIFY(!menu.startStopAction()->isEnabled());

        QVERIFY(SecretToolItem::store("stored elsewhere"));
        QTRY_VERIFY(menu.startStopAction()->isEnabled());
        QVERIFY(menu.uploadAction()->isEnabled());
        QVERIFY(!view.statusBadge()->isVisible());
        QVERIFY(view.testButton()->isEnabled());
        {
            const LogCapture capture;
            QVERIFY(TestSupport::runProgram(u"/usr/bin/xdotool"_s, {u"key"_s, u"ctrl+j"_s}) == 0);
            QTRY_VERIFY(capture.lines().contains(u"📋 Upload clipboard triggered"_s));
            QTRY_VERIFY(capture.lines().contains(u"❌ Clipboard Empty"_s) ||
                        capture.lines().contains(u"❌ Settings not valid"_s) ||
                        state.runningTasks() == 0);
            QVERIFY(!capture.lines().contains(u"❌ Settings not valid"_s));
        }

        SecretToolItem::clear();
        QTRY_VERIFY(!menu.startStopAction()->isEnabled());
        QCOMPARE(view.statusBadge()->message(), u"Fill required fields"_s);
    }

    // The moments a user looks or acts ask the secret store again: the menu opening, the
    // settings window shown, Start Monitoring, the shortcut's upload.
    void userMomentsAskAgain_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("menu opens") << u"menu"_s;
        QTest::newRow("settings window shown") << u"window"_s;
        QTest::newRow("Start Monitoring") << u"start"_s;
        QTest::newRow("shortcut") << u"shortcut"_s;
    }
    void userMomentsAskAgain() {
        QFETCH(QString, moment);
        UploadSettings settings = filledSettings();
        settings.uploadClipboardShortcut = {u"j"_s, {UploadSettings::KeyModifier::control}};
        settings.save();
        AppState state;
        MenuBarView menu(state);
        SettingsView view(state);
        QSignalSpy known(&state, &AppState::storedPasswordKnown);
        QVERIFY(known.wait() || state.hasStoredPassword() || known.size() > 0);
        QTest::qWait(0);
        QSignalSpy asked(&state, &AppState::storedPasswordChecked);
        if (moment == u"menu") {
            menu.popup(QPoint(50, 50));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
        } else if (moment == u"window") {
            view.open();
        } else if (moment == u"start") {
            menu.startStopAction()->setEnabled(true);
            state.startMonitoring();
        } else {
            QVERIFY(TestSupport::runProgram(u"/usr/bin/xdotool"_s, {u"key"_s, u"ctrl+j"_s}) == 0);
        }
        QTRY_VERIFY(asked.size() >= 1);
        menu.close();
        state.stopMonitoring();
        TestSupport::await(state.shutDown());
    }

    // The rows in each state a user meets: first launch, settings made valid, watching,
    // settings made invalid while watching, a long status, another shortcut.
    void menuFollowsTheController() {
        AppState state;
        setPassword(state, QString());
        MenuBarView menu(state);
        const QString upload = u"Upload from Clipboard\tShift+Super+U"_s;
        QCOMPARE(rows(menu),
                 (QStringList{u"Monitoring Inactive|off"_s, u"Ready|off"_s, u"-"_s,
                              u"Start Monitoring|off"_s, upload + u"|off"_s, u"Recent Uploads|on"_s,
                              u"Retry Now|off"_s, u"Waiting Uploads|off"_s, u"-"_s,
                              u"Settings...|on"_s, u"-"_s, u"Quit|on"_s}));
        // Each with a key also where the platform theme defines none.
        QCOMPARE(menu.quitAction()->shortcut().toString(), u"Ctrl+Q"_s);
        QCOMPARE(menu.settingsAction()->shortcut().toString(), u"Ctrl+,"_s);
        QVERIFY(menu.uploadAction()->shortcut().isEmpty());

        // Valid after a save and with the password stored: both rows come alive at once.
        state.setSettings(filledSettings());
        QVERIFY(!menu.startStopAction()->isEnabled());
        setPassword(state, u"pw"_s);
        QVERIFY(menu.startStopAction()->isEnabled());
        QVERIFY(menu.uploadAction()->isEnabled());

        menu.startStopAction()->trigger();
        QVERIFY(state.isMonitoring());
        QCOMPARE(rows(menu).mid(0, 4),
                 (QStringList{u"Monitoring Active|off"_s, u"Monitoring for screenshots...|off"_s,
                              u"-"_s, u"Stop Monitoring|on"_s}));

        // Invalid while watching: watching can still be stopped from the menu.
        setPassword(state, QString());
        QVERIFY(menu.startStopAction()->isEnabled());
        QVERIFY(!menu.uploadAction()->isEnabled());
        menu.startStopAction()->trigger();
        QCOMPARE(rows(menu).mid(0, 4),
                 (QStringList{u"Monitoring Inactive|off"_s, u"Monitoring stopped|off"_s, u"-"_s,
                              u"Start Monitoring|off"_s}));
        setPassword(state, u"pw"_s);
        QVERIFY(menu.startStopAction()->isEnabled());

        UploadSettings other = state.settings();
        other.uploadClipboardShortcut = {u"k"_s,
                                         {UploadSettings::KeyModifier::option,
                                          UploadSettings::KeyModifier::command,
                                          UploadSettings::KeyModifier::control}};
        state.setSettings(other);
        QCOMPARE(menu.uploadAction()->text(), u"Upload from Clipboard\tCtrl+Super+Alt+K"_s);
        // A key that is the mark of a mnemonic in a menu's text is shown as it is.
        other.uploadClipboardShortcut = {
            u"&"_s, {UploadSettings::KeyModifier::shift, UploadSettings::KeyModifier::control}};
        state.setSettings(other);
        QCOMPARE(menu.uploadAction()->text(), u"Upload from Clipboard\tShift+Ctrl+&&"_s);
        state.stopMonitoring();
    }

    void longStatusIsCutToTwoLines_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << u"✅ Uploaded: a.png"_s << 1;
        QTest::newRow("words") << u"❌ Upload failed: "_s +
                                      u"the server did not answer "_s.repeated(8)
                               << 2;
        QTest::newRow("one long name") << u"✅ Uploaded: "_s + u"x"_s.repeated(400) + u".png"_s << 2;
        QTest::newRow("emoji at the cut") << u"✅ "_s + u"😀"_s.repeated(30) << 2;
    }
    void longStatusIsCutToTwoLines() {
        QFETCH(QString, status);
        QFETCH(int, lines);
        const QStringList shown = MenuBarView::statusLines(status, 40);
        QCOMPARE(shown.size(), lines);
        for (const QString& line : shown)
            QVERIFY(line.size() <= 40);
        if (lines == 2 && status.size() > 80)
            QVERIFY(shown.last().endsWith(QChar(0x2026)));
        if (lines == 1)
            QCOMPARE(shown.first(), status);
    }

    // With the menu open, the platform's keys quit and open the settings.
    void keysOfTheOpenMenu() {
        PellidorApp app;
        QSignalSpy quit(&app.menu(), &MenuBarView::quitRequested);
        app.menu().popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&app.menu()));
        QTest::keyClick(&app.menu(), Qt::Key_Comma, Qt::ControlModifier);
        SettingsProgram& program = app.settingsProgram();
        QTRY_VERIFY_WITH_TIMEOUT(settingsWindowOf(program), 10000);
        app.menu().popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&app.menu()));
        QTest::keyClick(&app.menu(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_COMPARE(quit.size(), 1);
        // Asked for while open: the same window of the same program, raised.
        const qint64 first = program.processId();
        QVERIFY(first != 0 && first != QCoreApplication::applicationPid());
        app.showSettings();
        QTest::qWait(300);
        QVERIFY(settingsWindowOf(program));
        QCOMPARE(program.processId(), first);
        // Closed, the window's program ends; opened again, a new one of the same size.
        QSignalSpy ended(&program, &SettingsProgram::ended);
        QVERIFY(TopLevelWindows::close(TopLevelWindows::titled(settingsTitle).value(0)));
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
        QVERIFY(!program.isRunning());
        QVERIFY(!QDir(u"/proc/%1"_s.arg(first)).exists());
        app.showSettings();
        QTRY_VERIFY_WITH_TIMEOUT(settingsWindowOf(program), 10000);
        QVERIFY(program.processId() != first);
        QCOMPARE(TopLevelWindows::sizeOf(TopLevelWindows::titled(settingsTitle).value(0)),
                 QSize(480, 520));
    }

    // A redraw that changes what the rows say keeps their pictures: the same icons, so the
    // exported menu does not send them again; a symbol shown again is the one drawn before.
    void redrawsKeepThePictures() {
        PellidorApp app;
        MenuBarView& menu = app.menu();
        UploadSettings settings = filledSettings();
        app.appState().setSettings(settings);
        setPassword(app.appState(), u"pw"_s);
        QVERIFY(menu.startStopAction()->isEnabled());
        const QList<QAction*> pictured{menu.headerAction(), menu.startStopAction(),
                                       menu.uploadAction()};
        QList<qint64> keys;
        for (const QAction* action : pictured)
            keys << action->icon().cacheKey();
        QSignalSpy changed(menu.startStopAction(), &QAction::changed);
        for (int i = 0; i < 20; ++i) {
            settings.uploadClipboardShortcut.key = i % 2 ? u"u"_s : u"k"_s;
            app.appState().setSettings(settings);
        }
        for (qsizetype i = 0; i < pictured.size(); ++i)
            QCOMPARE(pictured[i]->icon().cacheKey(), keys[i]);
        QCOMPARE(changed.size(), 0);

        app.appState().startMonitoring();
        QTRY_VERIFY(app.appState().isMonitoring());
        QVERIFY(menu.startStopAction()->icon().cacheKey() != keys[1]);
        app.appState().stopMonitoring();
        QTRY_VERIFY(!app.appState().isMonitoring());
        QCOMPARE(menu.startStopAction()->icon().cacheKey(), keys[1]);
        QCOMPARE(menu.headerAction()->icon().cacheKey(), keys[0]);
        TestSupport::await(app.appState().shutDown());
    }

    // The settings window's program: closed while its connection test runs, it ends only
    // once the test has ended; opened again meanwhile, it stays.
    void closedDuringItsTest() {
        TransferLimits limits;
        limits.curlMaxTime = std::chrono::milliseconds(1500);
        limits.curlConnectTimeout = std::chrono::milliseconds(1000);
        limits.curlWait = std::chrono::milliseconds(5000);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        UploadSettings ftp = filledSettings();
        ftp.serverType = UploadSettings::ServerType::ftp;
        ftp.port = silent.serverPort();
        ftp.save();
        for (const bool reopened : {false, true}) {
            SettingsWindow window(limits);
            QSignalSpy finished(&window, &SettingsWindow::finished);
            setPassword(window.appState(), u"pw"_s);
            SettingsView& view = window.view();
            view.open();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QTRY_VERIFY(view.testButton()->isEnabled());
            QTest::mouseClick(view.testButton(), Qt::LeftButton);
            QTRY_VERIFY(view.isTesting());
            view.close();
            QTest::qWait(200);
            QVERIFY(!view.isVisible() && view.isTesting());
            QCOMPARE(finished.size(), 0);
            if (reopened)
                view.open();
            QTRY_VERIFY_WITH_TIMEOUT(!view.isTesting(), 10000);
            QTest::qWait(100);
            QCOMPARE(finished.size(), reopened ? 0 : 1);
            TestSupport::await(window.shutDown());
        }
    }

    // The footer: which badge, for how long, and the Test button's presence and state.
    void footerRulesAndTimers() {
        AppState state;
        setPassword(state, QString());
        SettingsView view(state);
        view.open();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.selectedTab(), 0);
        QVERIFY(view.testButton()->isVisible());
        QVERIFY(view.statusBadge()->isVisible());
        QCOMPARE(view.statusBadge()->message(), u"Fill required fields"_s);
        QCOMPARE(view.statusBadge()->status(), StatusBadge::Status::warning);
        QVERIFY(!view.testButton()->isEnabled());
        QVERIFY(view.saveButton()->isEnabled());

        for (int tab : {1, 2, 3}) {
            QTest::mouseClick(view.tabButtons()[tab], Qt::LeftButton);
            QCOMPARE(view.selectedTab(), tab);
            QVERIFY(!view.testButton()->isVisible());
            QVERIFY(view.tabButtons()[tab]->isSelected());
        }
        QTest::mouseClick(view.tabButtons()[0], Qt::LeftButton);

        view.draft().setSettings(filledSettings());
        QVERIFY(view.statusBadge()->isVisible()); // still no password
        setPassword(state, u"pw"_s);
        QVERIFY(!view.statusBadge()->isVisible());
        QVERIFY(view.testButton()->isEnabled());

        // Save with invalid settings still saves, and "Saved!" lasts two seconds.
        view.draft().edit([](UploadSettings& s) { s.hostname.clear(); });
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QCOMPARE(state.settings().hostname, QString());
        QCOMPARE(view.statusBadge()->message(), u"Saved!"_s);
        QCOMPARE(view.statusBadge()->status(), StatusBadge::Status::success);
        QTRY_COMPARE_WITH_TIMEOUT(view.statusBadge()->message(), u"Fill required fields"_s, 4000);
        QVERIFY(clock.elapsed() >= 1900);
    }

    // A record that could not be stored (a folder where its file goes): no "Saved!", but the
    // red badge with the reason, until a later Save goes through.
    void refusedSaveSaysWhy() {
        AppState state;
        SettingsView view(state);
        view.show();
        view.draft().setSettings(filledSettings());
        const QString file =
            qEnvironmentVariable("XDG_CONFIG_HOME") + u"/org.pellidor.Pellidor.settings.conf"_s;
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        const LogCapture log;
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QCOMPARE(view.statusBadge()->status(), StatusBadge::Status::error);
        QCOMPARE(view.statusBadge()->message(), u"Not saved: file not writable"_s);
        QVERIFY(log.lines().join(u'\n').contains(u"❌ Failed to save settings: "_s));

        QVERIFY(QDir(file).removeRecursively());
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QCOMPARE(view.statusBadge()->message(), u"Saved!"_s);
        QCOMPARE(view.statusBadge()->status(), StatusBadge::Status::success);
    }

    // Save reaches the controller, the store and the shortcut; reopening without Save shows
    // the saved settings again.
    void saveAndReopen() {
        AppState state;
        SettingsView view(state);
        view.open();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        UploadSettings edited = filledSettings();
        edited.uploadClipboardShortcut = {u"j"_s, {UploadSettings::KeyModifier::control}};
        view.draft().setSettings(edited);
        QCOMPARE(state.settings(), UploadSettings());
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QCOMPARE(state.settings(), edited);
        QCOMPARE(UploadSettings::load(), edited);
        QVERIFY(state.hasHotkey());
        // Ctrl+J now asks for the clipboard upload: the shortcut is held by the new key.
        const LogCapture capture;
        QVERIFY(TestSupport::runProgram(u"/usr/bin/xdotool"_s, {u"key"_s, u"ctrl+j"_s}) == 0);
        QTRY_VERIFY(capture.lines().contains(u"📋 Upload clipboard triggered"_s));

        view.draft().edit([](UploadSettings& s) { s.hostname = u"elsewhere"_s; });
        view.hide();
        view.open();
        QCOMPARE(view.draft().settings(), edited);
        QCOMPARE(view.selectedTab(), 0);
    }

    // The connection test on the real SSH server: unsaved edits, success and failure, the
    // spinner while it runs, and no test file afterwards, neither here nor on the server.
    void connectionTest() {
        if (!TestSupport::hasPrivateNamespace())
            QSKIP("needs root for the SSH server and its account");
        const QString account = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT");
        const QString accountHome = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME");
        SshTestServer server(TestSupport::testRoot() + u"/sshd"_s, account);
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));

        AppState state;
        setPassword(state, qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD"));
        SettingsView view(state);
        view.open();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        UploadSettings good = filledSettings();
        good.serverType = UploadSettings::ServerType::sftp;
        good.port = server.port();
        good.username = account;
        good.remotePath = accountHome;
        UploadSettings bad = good;
        bad.port = 1; // nothing listens there

        struct Case {
            UploadSettings settings;
            QString message;
        };
        for (const Case& c : {Case{good, u"Connection OK!"_s}, Case{bad, u"Connection failed"_s}}) {
            view.draft().setSettings(c.settings);
            QTest::mouseClick(view.testButton(), Qt::LeftButton);
            QVERIFY(view.isTesting());
            QVERIFY(view.testButton()->isBusy());
            QVERIFY(!view.testButton()->isEnabled());
            QCOMPARE(view.testButton()->text(), u"Test"_s);
            QTRY_VERIFY_WITH_TIMEOUT(!view.isTesting(), 30000);
            QCOMPARE(view.statusBadge()->message(), c.message);
            QCOMPARE(view.statusBadge()->status(), c.message.contains(u"OK"_s)
                                                       ? StatusBadge::Status::success
                                                       : StatusBadge::Status::warning);
            QCOMPARE(temporaryFiles(), QStringList());
            QTRY_VERIFY_WITH_TIMEOUT(!view.statusBadge()->isVisible(), 5000);
        }
        // The good test took its file away again (nothing stays at the public address, nor
        // under a temporary name); the saved settings never changed.
        QCOMPARE(QDir(accountHome).entryList({u"test_*"_s, u"pellidor-*"_s}, QDir::Files),
                 QStringList());
        QCOMPARE(state.settings(), UploadSettings());
    }

    // Last: the keyring's collection locked (it cannot be unlocked here without a prompt).
    // A locked collection holds nothing to read, and the menu follows at once.
    void passwordLockedAwayByTheKeyring() {
        filledSettings().save();
        AppState state;
        MenuBarView menu(state);
        QVERIFY(SecretToolItem::store("stored elsewhere"));
        QTRY_VERIFY(menu.startStopAction()->isEnabled());
        QVERIFY(TestSupport::runProgram(
                    u"busctl"_s,
                    {u"--user"_s, u"call"_s, u"org.freedesktop.secrets"_s,
                     u"/org/freedesktop/secrets"_s, u"org.freedesktop.Secret.Service"_s, u"Lock"_s,
                     u"ao"_s, u"1"_s, u"/org/freedesktop/secrets/collection/login"_s}) == 0);
        QTRY_VERIFY(!state.hasStoredPassword());
        QVERIFY(!menu.startStopAction()->isEnabled());
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(TrayAppTest)
#include "tst_trayapp.moc"
