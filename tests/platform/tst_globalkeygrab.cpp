#include "GlobalKeyGrab.h"
#include "KeyTarget.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <vector>

namespace {
constexpr std::int64_t virtualU = 32;
constexpr int xKeyU = 30; // evdev 22 + 8

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}
} // namespace

class GlobalKeyGrabTest : public QObject {
    Q_OBJECT

private slots:
    void keysMapByPosition_data() {
        QTest::addColumn<int>("xKeyCode");
        QTest::addColumn<qint64>("virtualKeyCode");
        QTest::newRow("a") << 38 << qint64(0);
        QTest::newRow("u") << 30 << qint64(32);
        QTest::newRow("1") << 10 << qint64(18);
        QTest::newRow("0") << 19 << qint64(29);
        QTest::newRow("=") << 21 << qint64(24);
        QTest::newRow("]") << 35 << qint64(30);
        QTest::newRow("'") << 48 << qint64(39);
        QTest::newRow(".") << 60 << qint64(47);
        QTest::newRow("grave") << 49 << qint64(50);
        QTest::newRow("space") << 65 << qint64(49);
    }

    void keysMapByPosition() {
        QFETCH(int, xKeyCode);
        QFETCH(qint64, virtualKeyCode);
        QCOMPARE(GlobalKeyGrab::virtualKeyCode(std::uint8_t(xKeyCode)), virtualKeyCode);
        QCOMPARE(GlobalKeyGrab::xKeyCode(virtualKeyCode), std::uint8_t(xKeyCode));
    }

    void refusedWithoutDisplay() {
        if (hasDisplay())
            QSKIP("this variant runs with an X server");
        QString error;
        QVERIFY(!GlobalKeyGrab::install(
            virtualU, KeyFlag::command, [](auto&) { return true; }, &error));
        QCOMPARE(error, u"there is no X display"_qs);
    }

    // The grabbed combination reaches the handler and not the focused window, with Caps Lock
    // or Num Lock on as well; the handler's "no" hands the press on; near-misses are never
    // grabbed; and once the grab is gone the combination reaches the window again.
    void grabbedPressesReachOnlyTheHandler() {
        if (!hasDisplay())
            QSKIP("needs an X server");
        KeyTarget target;
        QVERIFY(target.isReady());

        std::vector<GlobalKeyPress> presses;
        bool swallow = true;
        auto grab = GlobalKeyGrab::install(virtualU, KeyFlag::command | KeyFlag::shift,
                                           [&](const GlobalKeyPress& press) {
                                               presses.push_back(press);
                                               return swallow;
                                           });
        QVERIFY(grab);

        QCOMPARE(target.pressAndCollect(u"super+shift+u"_qs), QList<int>());
        QCOMPARE(presses.size(), size_t(1));
        QCOMPARE(presses[0].keyCode, virtualU);
        QCOMPARE(presses[0].flags, KeyFlag::command | KeyFlag::shift);

        for (const QString& lock : {u"Caps_Lock"_qs, u"Num_Lock"_qs}) {
            KeyTarget::runXdotool({u"key"_qs, lock});
            QCOMPARE(target.pressAndCollect(u"super+shift+u"_qs), QList<int>());
            KeyTarget::runXdotool({u"key"_qs, lock});
        }
        QCOMPARE(presses.size(), size_t(3));
        QVERIFY(presses[1].flags & KeyFlag::capsLock);
        QVERIFY(presses[2].flags & KeyFlag::numLock);

        for (const QString& nearMiss : {u"super+u"_qs, u"shift+u"_qs, u"super+shift+alt+u"_qs,
                                        u"ctrl+super+shift+u"_qs, u"u"_qs})
            QCOMPARE(target.pressAndCollect(nearMiss), QList<int>{xKeyU});
        QCOMPARE(presses.size(), size_t(3));

        swallow = false;
        QCOMPARE(target.pressAndCollect(u"super+shift+u"_qs), QList<int>{xKeyU});
        QCOMPARE(presses.size(), size_t(4));

        grab.reset();
        QCOMPARE(target.pressAndCollect(u"super+shift+u"_qs), QList<int>{xKeyU});
        QCOMPARE(presses.size(), size_t(4));
    }

    void combinationHeldElsewhereIsRefused() {
        if (!hasDisplay())
            QSKIP("needs an X server");
        xcb_connection_t* other = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
        // The other program holds only the Num Lock variant: one refused variant is enough.
        xcb_void_cookie_t cookie =
            xcb_grab_key_checked(other, 0, root, XCB_MOD_MASK_4 | XCB_MOD_MASK_2, xKeyU,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        QVERIFY(!xcb_request_check(other, cookie));

        QString error;
        QVERIFY(!GlobalKeyGrab::install(
            virtualU, KeyFlag::command, [](auto&) { return true; }, &error));
        QCOMPARE(error, u"the key combination is held by another program"_qs);
        // Nothing of ours is left behind: once the other program lets go, the grab succeeds.
        xcb_disconnect(other);
        QTRY_VERIFY(GlobalKeyGrab::install(virtualU, KeyFlag::command, [](auto&) { return true; }));
    }
};

QTEST_MAIN(GlobalKeyGrabTest)
#include "tst_globalkeygrab.moc"
