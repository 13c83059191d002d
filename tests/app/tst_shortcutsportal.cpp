// The clipboard shortcut in a Wayland session, held by the desktop through the real
// xdg-desktop-portal and a backend of the test's own (the compositor's side): bound with the
// stored shortcut in the portal's notation, pressed, re-bound on save, reassigned by the
// desktop, refused, answered again after the portal restarts, and missing altogether.
#include "ClipboardOwner.h"
#include "ControllerRig.h"
#include "MenuBarView.h"
#include "PortalTrigger.h"
#include "SettingsDraft.h"
#include "ShortcutsPortal.h"
#include "ShortcutsSettingsContent.h"
#include "StdoutCapture.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Route = AppState::ShortcutRoute;
using Modifier = UploadSettings::KeyModifier;

class ShortcutsPortalTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ControllerRig> m_rig;
    std::unique_ptr<ShortcutsPortal> m_portal;
    std::unique_ptr<AppState> m_state;

    // What the menu row and the Shortcuts tab say about who holds the shortcut.
    struct Shown {
        QString menuRow;
        QString note; // empty when hidden
    };
    Shown shown() {
        const MenuBarView menu(*m_state);
        SettingsDraft draft;
        ShortcutsSettingsContent tab(*m_state, draft);
        return {menu.uploadAction()->text(),
                tab.desktopNote()->isHidden() ? QString() : tab.desktopNote()->text()};
    }

    // Whether a file in `folder` holds `text`.
    static bool holds(const QString& folder, const QByteArray& text) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly) && file.readAll() == text)
                return true;
        }
        return false;
    }

    // A press of the shortcut uploads the clipboard's text to the server.
    void pressUploads(const QByteArray& text) {
        const QString folder = m_rig->accountFolder(u"portal"_s);
        const ClipboardOwner owner(text, u"UTF8_STRING"_s);
        // Sessions of controllers before this one may still be open in the backend.
        QVERIFY(m_portal->press(u"upload-clipboard"_s) >= 1);
        QTRY_VERIFY2_WITH_TIMEOUT(
            holds(folder, text), qPrintable(m_state->lastUploadStatus() + u'\n' + m_rig->logText()),
            30000);
        QTRY_COMPARE(m_state->lastUploadStatus(), u"✅ Uploaded: clipboard text"_s);
    }

private slots:
    void initTestCase() {
        qputenv("XDG_SESSION_TYPE", "wayland");
        m_rig = std::make_unique<ControllerRig>();
    }
    void init() { m_rig->beginCase(); }
    void cleanup() {
        if (m_state)
            m_rig->finish(m_state);
        m_rig->endCase();
    }

    // The stored shortcut as the portal writes it.
    void trigger_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<Modifier>>("modifiers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default") << u"u"_s << QList{Modifier::command, Modifier::shift}
                                 << u"SHIFT+LOGO+u"_s;
        QTest::newRow("all four, upper case key")
            << u"U"_s
            << QList{Modifier::option, Modifier::control, Modifier::shift, Modifier::command}
            << u"SHIFT+CTRL+LOGO+ALT+u"_s;
        QTest::newRow("digit") << u"5"_s << QList{Modifier::control} << u"CTRL+5"_s;
        QTest::newRow("punctuation") << u"-"_s << QList{Modifier::option} << u"ALT+minus"_s;
        QTest::newRow("backslash") << u"\\"_s << QList{Modifier::control} << u"CTRL+backslash"_s;
        QTest::newRow("no such key") << u"é"_s << QList{Modifier::control} << QString();
    }
    void trigger() {
        QFETCH(QString, key);
        QFETCH(QList<Modifier>, modifiers);
        QFETCH(QString, expected);
        QCOMPARE(portalTrigger({key, modifiers}), expected);
    }

    // No portal with global shortcuts: said once in the log, with the command to bind.
    void portalMissing() {
        m_state = m_rig->makeState();
        QTRY_COMPARE_WITH_TIMEOUT(m_state->shortcutRoute(), Route::none, 30000);
        QVERIFY(m_state->assignedShortcut().isEmpty());
        QCOMPARE(
            m_rig->logText().count(u"bind `pellidor upload --clipboard` as a custom shortcut"_s),
            1);
        m_state->updateHotkey();
        QTRY_COMPARE_WITH_TIMEOUT(m_state->shortcutRoute(), Route::none, 30000);
        QCOMPARE(
            m_rig->logText().count(u"bind `pellidor upload --clipboard` as a custom shortcut"_s),
            1);
        QVERIFY(!m_state->hasHotkey());
    }

    // Bound with the stored shortcut; the desktop's keys shown; a press uploads the clipboard.
    void boundAndPressed() {
        if (!m_rig->haveServer())
            QSKIP("needs root for the SSH server and its account");
        m_portal = std::make_unique<ShortcutsPortal>();
        QVERIFY2(m_portal->isReady(), qPrintable(m_portal->errorText()));
        m_rig->store(m_rig->sftpSettings(u"portal"_s));
        m_state = m_rig->makeState();
        QTRY_COMPARE_WITH_TIMEOUT(m_state->shortcutRoute(), Route::desktop, 20000);
        QCOMPARE(m_state->assignedShortcut(), u"Desktop: SHIFT+LOGO+u"_s);
        QCOMPARE(m_portal->bound(), QStringList{u"SHIFT+LOGO+u"_s});
        QVERIFY(m_rig->logText().contains(
            u"✅ Global hotkey registered by the desktop: Desktop: SHIFT+LOGO+u"_s));
        QVERIFY(!m_state->hasHotkey()); // no X11 grab beside it
        QCOMPARE(shown().menuRow, u"Upload from Clipboard\tDesktop: SHIFT+LOGO+u"_s);
        QCOMPARE(shown().note, u"Assigned by the desktop: Desktop: SHIFT+LOGO+u\nThe desktop "
                               "manages this shortcut; change it in its keyboard settings."_s);
        pressUploads("pressed through the portal");

        // The desktop gives it other keys.
        QVERIFY(m_portal->reassign(u"Ctrl+Alt+P"_s));
        QTRY_COMPARE(m_state->assignedShortcut(), u"Ctrl+Alt+P"_s);

        // A new shortcut saved: bound again in a new session, the old one closed.
        UploadSettings changed = m_state->settings();
        changed.uploadClipboardShortcut = {u"k"_s, {Modifier::control, Modifier::shift}};
        m_state->setSettings(changed);
        m_state->saveSettings();
        QTRY_COMPARE(m_portal->bound().value(1), u"SHIFT+CTRL+k"_s);
        QTRY_COMPARE(m_state->assignedShortcut(), u"Desktop: SHIFT+CTRL+k"_s);
        pressUploads("pressed after the save");
        m_rig->store(m_rig->sftpSettings(u"portal"_s));
    }

    // The portal's process replaced: the shortcut is bound again with the new one and works.
    void portalRestarts() {
        if (!m_rig->haveServer())
            QSKIP("needs root for the SSH server and its account");
        QVERIFY(m_portal);
        m_state = m_rig->makeState();
        QTRY_COMPARE_WITH_TIMEOUT(m_state->shortcutRoute(), Route::desktop, 20000);
        const qsizetype binds = m_portal->bound().size();
        QVERIFY(m_portal->restartPortal());
        QTRY_VERIFY_WITH_TIMEOUT(m_portal->bound().size() > binds, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_state->shortcutRoute(), Route::desktop, 20000);
        pressUploads("pressed after the restart");
    }

    // The request answered with "cancelled" (1) or "failed" (2): no shortcut, said so.
    void refused_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("line");
        QTest::newRow("cancelled")
            << 1u << Route::declined << u"❌ The desktop declined the global hotkey"_s;
        QTest::newRow("failed")
            << 2u << Route::failed
            << u"❌ The desktop could not register the global hotkey: BindShortcuts"_s;
    }
    void refused() {
        QFETCH(uint, code);
        QFETCH(Route, route);
        QFETCH(QString, line);
        if (!m_portal)
            m_portal = std::make_unique<ShortcutsPortal>();
        QVERIFY2(m_portal->isReady(), qPrintable(m_portal->errorText()));
        QVERIFY(m_portal->setResponse(code));
        m_state = m_rig->makeState();
        QTRY_COMPARE_WITH_TIMEOUT(m_state->shortcutRoute(), route, 20000);
        QVERIFY(m_state->assignedShortcut().isEmpty());
        QVERIFY2(m_rig->logText().contains(line), qPrintable(m_rig->logText()));
        QVERIFY(shown().note.endsWith(u"Bind the command “pellidor upload --clipboard” as a "
                                      "custom shortcut in the desktop's keyboard settings."_s));
        QVERIFY(m_portal->setResponse(0));
    }

    void cleanupTestCase() {
        m_state.reset();
        m_portal.reset();
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(ShortcutsPortalTest)
#include "tst_shortcutsportal.moc"
