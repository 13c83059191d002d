#include "NotificationCenter.h"
#include "NotifyRecorder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {
bool serverRunning() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.Notifications"));
}
} // namespace

class NotificationCenterTest : public QObject {
    Q_OBJECT

private slots:
    void realServerGrantsAndShows() {
        if (!serverRunning())
            QSKIP("this variant runs without a notification server");
        NotificationCenter center;
        const auto permission = QCoro::waitFor(center.requestPermission());
        QVERIFY(permission.granted);
        const auto first = QCoro::waitFor(center.post(u"One"_qs, u"body"_qs, false));
        const auto second = QCoro::waitFor(center.post(u"Two"_qs, u"body"_qs, true));
        QVERIFY2(first.id && second.id, qPrintable(first.error + second.error));
        QVERIFY(*first.id != *second.id);
    }

    void permissionFollowsTheServer() {
        if (serverRunning())
            QSKIP("a real notification server owns the name here");
        NotificationCenter center;
        {
            const auto permission = QCoro::waitFor(center.requestPermission());
            // Nobody there (or a server the bus starts on demand fails to start here).
            QVERIFY(!permission.granted);
        }
        NotifyRecorder recorder;
        QVERIFY(recorder.isRegistered());
        QVERIFY(QCoro::waitFor(center.requestPermission()).granted);

        recorder.setFailing(true);
        const auto failed = QCoro::waitFor(center.requestPermission());
        QVERIFY(!failed.granted);
        QCOMPARE(failed.error, u"org.pellidor.Test.Refused: refused by the test"_qs);
    }

    void postsFreshNotificationsWithIconUrgencyAndSound_data() {
        QTest::addColumn<bool>("isError");
        QTest::addColumn<uchar>("urgency");
        QTest::addColumn<QString>("sound");
        QTest::newRow("error") << true << uchar(2) << u"dialog-warning"_qs;
        QTest::newRow("normal") << false << uchar(1) << u"message-new-instant"_qs;
    }

    void postsFreshNotificationsWithIconUrgencyAndSound() {
        if (serverRunning())
            QSKIP("a real notification server owns the name here");
        NotificationCenter center;
        QFETCH(bool, isError);
        QFETCH(uchar, urgency);
        QFETCH(QString, sound);
        NotifyRecorder recorder;
        QVERIFY(recorder.isRegistered());

        const auto first = QCoro::waitFor(center.post(u"✅ Title"_qs, u"Body: x"_qs, isError));
        const auto second = QCoro::waitFor(center.post(u"✅ Title"_qs, u"Body: x"_qs, isError));
        QVERIFY2(first.id && second.id, qPrintable(first.error));
        QVERIFY(*first.id != *second.id);

        QCOMPARE(recorder.calls().size(), 2);
        for (const NotifyRecorder::Call& call : recorder.calls()) {
            QCOMPARE(call.replacesId, 0u);
            QCOMPARE(call.appIcon, u"org.pellidor.Pellidor"_qs);
            QCOMPARE(call.hints.value(u"desktop-entry"_qs).toString(), u"org.pellidor.Pellidor"_qs);
            QCOMPARE(call.summary, u"✅ Title"_qs);
            QCOMPARE(call.body, u"Body: x"_qs);
            QCOMPARE(call.hints.value(u"urgency"_qs).value<uchar>(), urgency);
            QCOMPARE(call.hints.value(u"sound-name"_qs).toString(), sound);
        }
    }

    void bodyIsEscapedOnlyWhereTheServerReadsMarkup_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("angle brackets") << u"a<b>c.png"_qs << u"a&lt;b&gt;c.png"_qs;
        QTest::newRow("ampersand") << u"Tom & Jerry.png"_qs << u"Tom &amp; Jerry.png"_qs;
        QTest::newRow("a link") << u"<a href=\"https://x.invalid/\">y</a>"_qs
                                << u"&lt;a href=\"https://x.invalid/\"&gt;y&lt;/a&gt;"_qs;
        QTest::newRow("an entity") << u"&lt;img src=x&gt;"_qs << u"&amp;lt;img src=x&amp;gt;"_qs;
        QTest::newRow("plain") << u"URL copied to clipboard: https://h/a%20b.png"_qs
                               << u"URL copied to clipboard: https://h/a%20b.png"_qs;
    }

    // A server without "body-markup" gets the body as it is; when a server that reads markup
    // takes over the name, it is asked once and gets every body escaped.
    void bodyIsEscapedOnlyWhereTheServerReadsMarkup() {
        if (serverRunning())
            QSKIP("a real notification server owns the name here");
        QFETCH(QString, body);
        QFETCH(QString, escaped);
        NotificationCenter center;
        QSignalSpy changed(&center, &NotificationCenter::serverChanged);
        {
            NotifyRecorder plain;
            QVERIFY(plain.isRegistered());
            QVERIFY(QCoro::waitFor(center.post(u"t"_qs, body, false)).id);
            QCOMPARE(plain.calls().size(), 1);
            QCOMPARE(plain.calls().first().body, body);
        }
        NotifyRecorder markup;
        markup.setCapabilities({u"body"_qs, u"body-markup"_qs});
        QVERIFY(markup.isRegistered());
        // Taken, given up, taken by the other.
        QTRY_COMPARE(changed.count(), 3);
        QVERIFY(QCoro::waitFor(center.post(u"t"_qs, body, false)).id);
        QVERIFY(QCoro::waitFor(center.post(u"t"_qs, body, true)).id);
        QCOMPARE(markup.calls().size(), 2);
        for (const NotifyRecorder::Call& call : markup.calls())
            QCOMPARE(call.body, escaped);
        QCOMPARE(markup.capabilityQuestions(), 1);
    }

    // What reaches the real server (it reads bodies as markup and shows actions), seen on the
    // bus.
    void realServerGetsTheBodyEscaped() {
        if (!serverRunning())
            QSKIP("this variant runs without a notification server");
        QProcess monitor;
        monitor.setProcessChannelMode(QProcess::MergedChannels);
        monitor.start(u"dbus-monitor"_qs,
                      {u"--session"_qs, u"type='method_call',interface='org.freedesktop."
                                        u"Notifications',member='Notify'"_qs});
        QVERIFY(monitor.waitForStarted());
        QByteArray seen;
        const auto read = [&] {
            seen += monitor.readAll();
            return seen;
        };
        // It says so once it watches the bus.
        QTRY_VERIFY(read().contains("NameLost"));
        NotificationCenter center;
        const auto posted =
            QCoro::waitFor(center.post(u"Uploading Screenshot"_qs, u"Tom & Jerry <b>x</b>.png"_qs,
                                       false, {{u"default"_qs, u"Open here"_qs, [] {}}}));
        QVERIFY2(posted.id, qPrintable(posted.error));
        QTRY_VERIFY2(read().contains("string \"Tom &amp; Jerry &lt;b&gt;x&lt;/b&gt;.png\""),
                     seen.constData());
        // It lists "actions" too, so the action goes with the notification.
        QVERIFY2(seen.contains("string \"Open here\""), seen.constData());
        monitor.kill();
        monitor.waitForFinished();
    }

    // Actions go only to a server that lists "actions". Each runs when that server says the user
    // chose it: never for another program's notification, never on another sender's word, and
    // no more once the notification has closed.
    void actionsRunOnlyForOurNotifications() {
        if (serverRunning())
            QSKIP("a real notification server owns the name here");
        NotifyRecorder recorder;
        recorder.setCapabilities({u"actions"_qs, u"body"_qs});
        QVERIFY(recorder.isRegistered());
        NotificationCenter center;
        QStringList ran;
        const auto action = [&ran](const QString& key, const QString& label, const QString& tag) {
            return NotificationCenter::Action{key, label, [&ran, tag] { ran << tag; }};
        };
        const auto ours =
            QCoro::waitFor(center.post(u"t"_qs, u"b"_qs, false,
                                       {action(u"default"_qs, u"Open"_qs, u"a"_qs),
                                        action(u"open"_qs, u"Open"_qs, u"a-open"_qs)}));
        const auto second = QCoro::waitFor(center.post(
            u"t"_qs, u"b"_qs, true, {action(u"default"_qs, u"Settings..."_qs, u"b"_qs)}));
        QVERIFY(ours.id && second.id);
        QCOMPARE(recorder.calls().first().actions,
                 (QStringList{u"default"_qs, u"Open"_qs, u"open"_qs, u"Open"_qs}));
        QCOMPARE(center.openNotifications(), 2);

        // Another program: its own notification on the same server, then a forged signal.
        AnotherBusClient other;
        const std::optional<uint> otherId = other.notify();
        QVERIFY(otherId);
        recorder.invokeAction(*otherId, u"default"_qs);
        QDBusMessage forged =
            QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_qs,
                                       u"org.freedesktop.Notifications"_qs, u"ActionInvoked"_qs);
        forged << *ours.id << u"open"_qs;
        QVERIFY(other.connection().send(forged));
        // Once the bus has answered this, it has passed the forged signal on.
        QDBusMessage barrier =
            QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_qs, u"/org/freedesktop/DBus"_qs,
                                           u"org.freedesktop.DBus"_qs, u"GetId"_qs);
        QCOMPARE(other.connection().call(barrier, QDBus::BlockWithGui).type(),
                 QDBusMessage::ReplyMessage);
        recorder.invokeAction(*ours.id, u"no-such-action"_qs);
        recorder.invokeAction(*ours.id, u"open"_qs);
        QTRY_COMPARE(ran, QStringList{u"a-open"_qs});

        recorder.invokeAction(*ours.id, u"default"_qs);
        QTRY_COMPARE(ran, (QStringList{u"a-open"_qs, u"a"_qs}));
        recorder.close(*ours.id);
        recorder.invokeAction(*ours.id, u"open"_qs);
        recorder.invokeAction(*second.id, u"default"_qs);
        QTRY_COMPARE(ran, (QStringList{u"a-open"_qs, u"a"_qs, u"b"_qs}));
        QCOMPARE(center.openNotifications(), 1);
    }

    // Without the capability a notification goes as it always did, and nothing waits for it.
    void noActionsWithoutTheCapability() {
        if (serverRunning())
            QSKIP("a real notification server owns the name here");
        NotifyRecorder recorder;
        QVERIFY(recorder.isRegistered());
        NotificationCenter center;
        const auto posted = QCoro::waitFor(
            center.post(u"t"_qs, u"b"_qs, false, {{u"default"_qs, u"Open"_qs, [] {}}}));
        QVERIFY(posted.id);
        QCOMPARE(recorder.calls().first().actions, QStringList());
        QCOMPARE(center.openNotifications(), 0);
    }

    void postFailureIsReported() {
        if (serverRunning())
            QSKIP("a real notification server owns the name here");
        NotificationCenter center;
        {
            const auto posted = QCoro::waitFor(center.post(u"t"_qs, u"b"_qs, false));
            QVERIFY(!posted.id);
            QVERIFY(posted.error.startsWith(u"org.freedesktop.DBus.Error."));
        }
        NotifyRecorder recorder;
        recorder.setFailing(true);
        const auto posted = QCoro::waitFor(center.post(u"t"_qs, u"b"_qs, true));
        QVERIFY(!posted.id);
        QCOMPARE(posted.error, u"org.pellidor.Test.Refused: refused by the test"_qs);
    }
};

QTEST_GUILESS_MAIN(NotificationCenterTest)
#include "tst_notificationcenter.moc"
