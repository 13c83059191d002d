// The tray menu and the settings window as real widgets on a real X server, with the real
// secret store; the connection test against a real SSH server; the menu as a desktop shell
// reads it over D-Bus from a real StatusNotifierItem watcher and host.
#include "AppState.h"
#include "AwaitTask.h"
#include "ClipboardOwner.h"
#include "FooterButton.h"
#include "KeyNames.h"
#include "LogCapture.h"
#include "MenuBarView.h"
#include "PellidorApp.h"
#include "PrivateTempDir.h"
#include "SettingsDraft.h"
#include "SettingsView.h"
#include "SshTestServer.h"
#include "StatusBadge.h"
#include "StdoutCapture.h"
#include "TabButton.h"
#include "TestSupport.h"
#include "TrayHost.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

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
    void init() { UploadSettings().save(); }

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
        QCOMPARE(shown.size(), 10);
        QCOMPARE(shown.mid(0, 4), (QStringList{u"Monitoring Inactive|off"_s, u"Ready|off"_s, u"-"_s,
                                               u"Start Monitoring|off"_s}));
        QVERIFY2(shown.at(4).startsWith(u"Upload from Clipboard"_s) &&
                     shown.at(4).contains(u"Shift+Super+U"_s) && shown.at(4).endsWith(u"|off"_s),
                 qPrintable(shown.at(4)));
        QCOMPARE(shown.mid(5), (QStringList{u"Recent Uploads|on"_s, u"-"_s, u"Settings...|on"_s,
                                            u"-"_s, u"Quit|on"_s}));

        // Made valid: the shell's rows follow without reopening anything.
        app.appState().setSettings(filledSettings());
        setPassword(app.appState(), u"pw"_s);
        QTRY_COMPARE(tray.summary().value(3), u"Start Monitoring|on"_s);

        // Chosen as a shell chooses them.
        QVERIFY(tray.click(u"Start Monitoring"_s));
        QTRY_VERIFY(app.appState().isMonitoring());
        QTRY_COMPARE(tray.summary().value(0), u"Monitoring Active|off"_s);
        QVERIFY(tray.click(u"Settings..."_s));
        QTRY_VERIFY(app.settingsView() && app.settingsView()->isVisible());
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
        TestSupport::await(app.appState().shutDown());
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
                              u"-"_s, u"Settings...|on"_s, u"-"_s, u"Quit|on"_s}));
        QCOMPARE(menu.quitAction()->shortcut(), QKeySequence(QKeySequence::Quit));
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

        // Invalid while watching: watching cannot be stopped from the menu.
        setPassword(state, QString());
        QVERIFY(!menu.startStopAction()->isEnabled());
        setPassword(state, u"pw"_s);
        menu.startStopAction()->trigger();
        QCOMPARE(rows(menu).mid(0, 4),
                 (QStringList{u"Monitoring Inactive|off"_s, u"Monitoring stopped|off"_s, u"-"_s,
                              u"Start Monitoring|on"_s}));

        UploadSettings other = state.settings();
        other.uploadClipboardShortcut = {u"k"_s,
                                         {UploadSettings::KeyModifier::option,
                                          UploadSettings::KeyModifier::command,
                                          UploadSettings::KeyModifier::control}};
        state.setSettings(other);
        QCOMPARE(menu.uploadAction()->text(), u"Upload from Clipboard\tCtrl+Super+Alt+K"_s);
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
        QTRY_VERIFY(app.settingsView() && app.settingsView()->isVisible());
        app.menu().popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&app.menu()));
        QTest::keyClick(&app.menu(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_COMPARE(quit.size(), 1);
        // Opened again: the same window, raised.
        SettingsView* view = app.settingsView();
        view->close();
        app.showSettings();
        QCOMPARE(app.settingsView(), view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->size(), QSize(480, 520));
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
    // spinner while it runs, and no local test file afterwards.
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
        // The good test left its file on the server; the saved settings never changed.
        const QStringList uploaded = QDir(accountHome).entryList({u"test_*.txt"_s}, QDir::Files);
        QCOMPARE(uploaded.size(), 1);
        QFile file(QDir(accountHome).filePath(uploaded.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Test"));
        QCOMPARE(state.settings(), UploadSettings());
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(TrayAppTest)
#include "tst_trayapp.moc"
