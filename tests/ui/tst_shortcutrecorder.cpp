// The shortcut recorder on a real window under Xvfb, with keys pressed by xdotool: while
// recording every press is swallowed (text fields and window shortcuts see nothing) and
// combinations with a modifier are captured; Escape does not stop it; while not recording,
// or once the filter is removed, presses reach their targets unchanged. Then the Shortcuts
// tab around it: Record, the captured caps, Apply, the suggestions.
#include "AppState.h"
#include "KeyboardShortcutView.h"
#include "LogCapture.h"
#include "SettingsDraft.h"
#include "ShortcutRecorder.h"
#include "ShortcutSuggestion.h"
#include "ShortcutsSettingsContent.h"
#include "StdoutCapture.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using Modifier = UploadSettings::KeyModifier;
using Modifiers = QList<Modifier>;

Q_DECLARE_METATYPE(Modifiers)

namespace {

bool xdotool(const QStringList& arguments) {
    return TestSupport::runProgram(u"/usr/bin/xdotool"_qs, arguments) == 0;
}

bool pressKeys(const QString& keys) {
    return xdotool(QStringList{u"key"_qs, u"--clearmodifiers"_qs} + keys.split(u' '));
}

// A window with a focused text field and a window shortcut (Ctrl+Q), as the settings window
// has them.
struct TestWindow {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QAction* quit = new QAction(&window);

    TestWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        quit->setShortcut(QKeySequence(u"Ctrl+Q"_qs));
        window.addAction(quit);
        window.resize(300, 100);
        window.show();
        window.activateWindow();
        field->setFocus();
    }
};

} // namespace

class ShortcutRecorderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWindow> m_window;
    ShortcutRecorder* m_recorder = nullptr;

    // Presses `keys` while recording, then a marker the recorder captures, and waits for the
    // marker: everything pressed before it has been handled by then.
    bool pressThenMarker(const QString& keys) {
        if (!keys.isEmpty() && !pressKeys(keys))
            return false;
        if (!pressKeys(u"ctrl+m"_qs))
            return false;
        return QTest::qWaitFor([&] { return m_recorder->recordedKey() == u"m"_qs; }, 5000);
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        m_window = std::make_unique<TestWindow>();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->window));
        QVERIFY(
            xdotool({u"windowfocus"_qs, u"--sync"_qs, QString::number(m_window->window.winId())}));
        // Typing reaches the field before the recorder is active.
        QVERIFY(pressKeys(u"h"_qs));
        QTRY_COMPARE(m_window->field->text(), u"h"_qs);
    }

    void init() {
        m_window->field->clear();
        m_recorder = new ShortcutRecorder(&m_window->window);
        m_recorder->setActive(true);
    }

    void cleanup() {
        delete m_recorder;
        m_recorder = nullptr;
    }

    void capturesCombinations_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Modifiers>("modifiers");
        QTest::newRow("Super+Shift+U")
            << u"super+shift+u"_qs << u"u"_qs << Modifiers{Modifier::command, Modifier::shift};
        QTest::newRow("Shift alone counts")
            << u"shift+a"_qs << u"a"_qs << Modifiers{Modifier::shift};
        // A shifted character is taken as the key that types it: the global shortcut holds keys.
        QTest::newRow("shifted digit") << u"shift+1"_qs << u"1"_qs << Modifiers{Modifier::shift};
        QTest::newRow("Shift+Ctrl+7")
            << u"shift+ctrl+7"_qs << u"7"_qs << Modifiers{Modifier::shift, Modifier::control};
        QTest::newRow("shifted slash")
            << u"super+shift+slash"_qs << u"/"_qs << Modifiers{Modifier::command, Modifier::shift};
        QTest::newRow("Ctrl+Alt+K")
            << u"ctrl+alt+k"_qs << u"k"_qs << Modifiers{Modifier::option, Modifier::control};
        QTest::newRow("window shortcut Ctrl+Q")
            << u"ctrl+q"_qs << u"q"_qs << Modifiers{Modifier::control};
    }

    // Each combination is captured and swallowed: the field stays empty and the window's own
    // shortcut does not fire.
    void capturesCombinations() {
        QFETCH(QString, keys);
        QFETCH(QString, key);
        QFETCH(Modifiers, modifiers);
        QSignalSpy quits(m_window->quit, &QAction::triggered);
        m_recorder->record();
        QVERIFY(pressKeys(keys));
        QTRY_COMPARE(m_recorder->recordedKey(), std::optional<QString>(key));
        QCOMPARE(m_recorder->recordedModifiers(), modifiers);
        QVERIFY(m_recorder->isRecording());
        QCOMPARE(m_window->field->text(), QString());
        QCOMPARE(quits.size(), 0);

        const std::optional<UploadSettings::KeyboardShortcut> applied = m_recorder->apply();
        QVERIFY(applied);
        QCOMPARE(applied->key, key);
        QCOMPARE(applied->modifiers, modifiers);
        QVERIFY(!m_recorder->isRecording());
        QVERIFY(!m_recorder->recordedKey());
    }

    // Keys without a modifier, the modifiers alone, and Escape: swallowed, nothing captured,
    // still recording; Apply gives nothing until a combination with a modifier arrives.
    void swallowsWithoutCapturing_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("letter") << u"a"_qs;
        QTest::newRow("Return") << u"Return"_qs;
        QTest::newRow("Escape") << u"Escape"_qs;
        QTest::newRow("modifiers alone") << u"Super_L Shift_L Control_L Alt_L"_qs;
    }

    void swallowsWithoutCapturing() {
        QFETCH(QString, keys);
        m_recorder->record();
        QVERIFY(pressKeys(keys));
        QCOMPARE(m_recorder->apply(), std::nullopt);
        QSignalSpy changes(m_recorder, &ShortcutRecorder::changed);
        QVERIFY(pressThenMarker({}));
        QCOMPARE(changes.size(), 1); // the marker only
        QVERIFY(m_recorder->isRecording());
        QCOMPARE(m_window->field->text(), QString());
    }

    // Keys the global shortcut cannot hold are refused with the reason, and an earlier capture
    // stays; the next good combination clears the reason.
    void refusesWhatCannotBeHeld_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("named");
        QTest::newRow("F5") << u"ctrl+F5"_qs << u"F5"_qs;
        QTest::newRow("Return") << u"ctrl+Return"_qs << u"Return"_qs;
        QTest::newRow("Space") << u"super+space"_qs << u"Space"_qs;
        QTest::newRow("Shift+Tab") << u"shift+Tab"_qs << u"Tab"_qs;
    }
    void refusesWhatCannotBeHeld() {
        QFETCH(QString, keys);
        QFETCH(QString, named);
        m_recorder->record();
        QVERIFY(pressKeys(u"alt+k"_qs));
        QTRY_COMPARE(m_recorder->recordedKey(), std::optional<QString>(u"k"_qs));
        QVERIFY(pressKeys(keys));
        QTRY_VERIFY(!m_recorder->refusal().isEmpty());
        QVERIFY2(m_recorder->refusal().contains(named), qPrintable(m_recorder->refusal()));
        QCOMPARE(m_recorder->recordedKey(), std::optional<QString>(u"k"_qs));
        QCOMPARE(m_recorder->recordedModifiers(), Modifiers{Modifier::option});
        QCOMPARE(m_window->field->text(), QString());
        QVERIFY(pressThenMarker({}));
        QCOMPARE(m_recorder->refusal(), QString());
    }

    // A stored shortcut that cannot be held (recorded before the recorder refused such keys)
    // is not reported as registered: the log says why and so does the tab.
    void shortcutThatCannotBeHeldIsReported_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("shifted character") << u"!"_qs;
        QTest::newRow("named key") << u"f5"_qs;
    }
    void shortcutThatCannotBeHeldIsReported() {
        QFETCH(QString, key);
        UploadSettings settings;
        settings.uploadClipboardShortcut = {key, {Modifier::shift}};
        settings.save();
        const LogCapture capture;
        AppState state;
        QVERIFY(!state.hasHotkey());
        QVERIFY(!state.hotkeyFailure().isEmpty());
        const QStringList lines = capture.lines();
        QVERIFY(lines.contains(u"❌ Global hotkey not registered: ⇧"_qs + key.toUpper()));
        QVERIFY(!lines.contains(u"✅ Global hotkey registered: ⇧"_qs + key.toUpper()));

        SettingsDraft draft;
        draft.reload(state.settings(), false);
        ShortcutsSettingsContent tab(state, draft);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(tab.hotkeyFailureLine()->isVisible());
        QVERIFY2(tab.hotkeyFailureLine()->text().contains(u"not registered"_qs),
                 qPrintable(tab.hotkeyFailureLine()->text()));

        // A shortcut that can be held: registered, and the line goes.
        UploadSettings good = state.settings();
        good.uploadClipboardShortcut = {u"1"_qs, {Modifier::shift, Modifier::control}};
        state.setSettings(good);
        state.updateHotkey();
        QVERIFY(state.hasHotkey());
        QVERIFY(!tab.hotkeyFailureLine()->isVisible());
        UploadSettings().save();
    }

    // A later combination replaces the earlier one.
    void lastCombinationWins() {
        m_recorder->record();
        QVERIFY(pressKeys(u"super+shift+u"_qs));
        QTRY_COMPARE(m_recorder->recordedKey(), std::optional<QString>(u"u"_qs));
        QVERIFY(pressKeys(u"alt+p"_qs));
        QTRY_COMPARE(m_recorder->recordedKey(), std::optional<QString>(u"p"_qs));
        QCOMPARE(m_recorder->recordedModifiers(), Modifiers{Modifier::option});
    }

    // Cancel stops recording and drops the capture; from then on keys reach the field, and
    // the window shortcut works again.
    void idleAndInactiveLetKeysThrough() {
        QSignalSpy quits(m_window->quit, &QAction::triggered);
        m_recorder->record();
        QVERIFY(pressThenMarker(u"x"_qs));
        m_recorder->cancel();
        QVERIFY(!m_recorder->isRecording());
        QVERIFY(!m_recorder->recordedKey());

        QVERIFY(pressKeys(u"a"_qs));
        QTRY_COMPARE(m_window->field->text(), u"a"_qs);
        QVERIFY(pressKeys(u"ctrl+q"_qs));
        QTRY_COMPARE(quits.size(), 1);

        // Recording, but the tab is hidden: the filter is gone and nothing is taken.
        m_recorder->record();
        m_recorder->setActive(false);
        QVERIFY(pressKeys(u"shift+b"_qs));
        QTRY_COMPARE(m_window->field->text(), u"aB"_qs);
        QVERIFY(!m_recorder->recordedKey());
    }

    // Record, a combination pressed, Escape ignored, Apply: the draft holds the combination,
    // drawn as sorted caps; Apply stays disabled until something is captured.
    void recordAndApplyInTheTab() {
        AppState state;
        SettingsDraft draft;
        draft.reload(UploadSettings{}, false);
        ShortcutsSettingsContent tab(state, draft);
        tab.resize(480, 500);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(xdotool({u"windowfocus"_qs, u"--sync"_qs, QString::number(tab.winId())}));
        QVERIFY(tab.recorder()->isActive());
        QCOMPARE(tab.caption()->text(), u"CURRENT"_qs);
        QCOMPARE(tab.shortcutView()->capTexts(), (QStringList{u"Shift"_qs, u"Super"_qs, u"U"_qs}));

        QTest::mouseClick(tab.recordButton(), Qt::LeftButton);
        QCOMPARE(tab.caption()->text(), u"NEW"_qs);
        QVERIFY(tab.placeholder()->isVisible());
        QVERIFY(!tab.shortcutView()->isVisible());
        QVERIFY(tab.recordingHint()->isVisible());
        QVERIFY(tab.applyButton()->isVisible());
        QVERIFY(!tab.applyButton()->isEnabled());

        QVERIFY(pressKeys(u"a"_qs));
        QVERIFY(pressKeys(u"ctrl+alt+super+shift+k"_qs));
        QTRY_VERIFY(tab.shortcutView()->isVisible());
        QVERIFY(tab.shortcutView()->isHighlighted());
        QCOMPARE(tab.shortcutView()->capTexts(),
                 (QStringList{u"Shift"_qs, u"Ctrl"_qs, u"Super"_qs, u"Alt"_qs, u"K"_qs}));
        QVERIFY(tab.applyButton()->isEnabled());
        QVERIFY(pressKeys(u"Escape"_qs));
        // A refused key says why under the recorder, and Apply keeps what was captured.
        QVERIFY(pressKeys(u"ctrl+F5"_qs));
        QTRY_VERIFY(tab.recordingHintText()->text().contains(u"F5"_qs));
        QVERIFY(tab.applyButton()->isEnabled());
        QVERIFY(pressKeys(u"alt+shift+j"_qs));
        QTRY_COMPARE(tab.shortcutView()->capTexts(),
                     (QStringList{u"Shift"_qs, u"Alt"_qs, u"J"_qs}));
        QCOMPARE(tab.recordingHintText()->text(), u"Press your desired key combination"_qs);
        QVERIFY(tab.recorder()->isRecording());

        QTest::mouseClick(tab.applyButton(), Qt::LeftButton);
        QCOMPARE(draft.settings().uploadClipboardShortcut.key, u"j"_qs);
        QCOMPARE(draft.settings().uploadClipboardShortcut.modifiers,
                 (Modifiers{Modifier::shift, Modifier::option}));
        QCOMPARE(tab.caption()->text(), u"CURRENT"_qs);
        QVERIFY(!tab.shortcutView()->isHighlighted());
        QVERIFY(tab.recordButton()->isVisible());

        // A suggestion sets the draft at once, the recorder keeps running; a later Apply wins.
        QTest::mouseClick(tab.recordButton(), Qt::LeftButton);
        const QList<ShortcutSuggestion*> suggestions = tab.suggestions();
        QCOMPARE(suggestions.size(), 3);
        QCOMPARE(suggestions[0]->text(), u"Shift+Super+U"_qs);
        QCOMPARE(suggestions[1]->text(), u"Super+Alt+U"_qs);
        QCOMPARE(suggestions[2]->text(), u"Shift+Ctrl+U"_qs);
        QTest::mouseClick(suggestions[2], Qt::LeftButton);
        QCOMPARE(draft.settings().uploadClipboardShortcut,
                 (UploadSettings::KeyboardShortcut{u"u"_qs, {Modifier::control, Modifier::shift}}));
        QVERIFY(tab.recorder()->isRecording());
        QVERIFY(pressKeys(u"super+p"_qs));
        QTRY_VERIFY(tab.applyButton()->isEnabled());
        QTest::mouseClick(tab.applyButton(), Qt::LeftButton);
        QCOMPARE(draft.settings().uploadClipboardShortcut,
                 (UploadSettings::KeyboardShortcut{u"p"_qs, {Modifier::command}}));

        // Leaving the tab takes the filter away; coming back puts it in place again. The
        // window shown afresh starts idle.
        QTest::mouseClick(tab.recordButton(), Qt::LeftButton);
        tab.hide();
        QVERIFY(!tab.recorder()->isActive());
        tab.show();
        QVERIFY(tab.recorder()->isActive());
        QVERIFY(tab.recorder()->isRecording());
        draft.reload(draft.settings(), false);
        QVERIFY(!tab.recorder()->isRecording());
        QCOMPARE(tab.caption()->text(), u"CURRENT"_qs);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(ShortcutRecorderTest)
#include "tst_shortcutrecorder.moc"
