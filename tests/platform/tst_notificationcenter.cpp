#include "NotificationCenter.h"
#include "NotifyRecorder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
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
        const auto permission = QCoro::waitFor(NotificationCenter::requestPermission());
        QVERIFY(permission.granted);
        const auto first = QCoro::waitFor(NotificationCenter::post(u"One"_qs, u"body"_qs, false));
        const auto second = QCoro::waitFor(NotificationCenter::post(u"Two"_qs, u"body"_qs, true));
        QVERIFY2(first.id && second.id, qPrintable(first.error + second.error));
        QVERIFY(*first.id != *second.id);
    }

    void permissionFollowsTheServer() {
        if (serverRunning())
            QSKIP("a real notification server owns the name here");
        {
            const auto permission = QCoro::waitFor(NotificationCenter::requestPermission());
            // Nobody there (or a server the bus starts on demand fails to start here).
            QVERIFY(!permission.granted);
        }
        NotifyRecorder recorder;
        QVERIFY(recorder.isRegistered());
        QVERIFY(QCoro::waitFor(NotificationCenter::requestPermission()).granted);

        recorder.setFailing(true);
        const auto failed = QCoro::waitFor(NotificationCenter::requestPermission());
        QVERIFY(!failed.granted);
        QCOMPARE(failed.error, u"org.pellidor.Test.Refused: refused by the test"_qs);
    }

    void postsFreshNotificationsWithUrgencyAndSound_data() {
        QTest::addColumn<bool>("isError");
        QTest::addColumn<uchar>("urgency");
        QTest::addColumn<QString>("sound");
        QTest::newRow("error") << true << uchar(2) << u"dialog-warning"_qs;
        QTest::newRow("normal") << false << uchar(1) << u"message-new-instant"_qs;
    }

    void postsFreshNotificationsWithUrgencyAndSound() {
        if (serverRunning())
            QSKIP("a real notification server owns the name here");
        QFETCH(bool, isError);
        QFETCH(uchar, urgency);
        QFETCH(QString, sound);
        NotifyRecorder recorder;
        QVERIFY(recorder.isRegistered());

        const auto first =
            QCoro::waitFor(NotificationCenter::post(u"✅ Title"_qs, u"Body: x"_qs, isError));
        const auto second =
            QCoro::waitFor(NotificationCenter::post(u"✅ Title"_qs, u"Body: x"_qs, isError));
        QVERIFY2(first.id && second.id, qPrintable(first.error));
        QVERIFY(*first.id != *second.id);

        QCOMPARE(recorder.calls().size(), 2);
        for (const NotifyRecorder::Call& call : recorder.calls()) {
            QCOMPARE(call.replacesId, 0u);
            QCOMPARE(call.summary, u"✅ Title"_qs);
            QCOMPARE(call.body, u"Body: x"_qs);
            QCOMPARE(call.hints.value(u"urgency"_qs).value<uchar>(), urgency);
            QCOMPARE(call.hints.value(u"sound-name"_qs).toString(), sound);
        }
    }

    void postFailureIsReported() {
        if (serverRunning())
            QSKIP("a real notification server owns the name here");
        {
            const auto posted = QCoro::waitFor(NotificationCenter::post(u"t"_qs, u"b"_qs, false));
            QVERIFY(!posted.id);
            QVERIFY(posted.error.startsWith(u"org.freedesktop.DBus.Error."));
        }
        NotifyRecorder recorder;
        recorder.setFailing(true);
        const auto posted = QCoro::waitFor(NotificationCenter::post(u"t"_qs, u"b"_qs, true));
        QVERIFY(!posted.id);
        QCOMPARE(posted.error, u"org.pellidor.Test.Refused: refused by the test"_qs);
    }
};

QTEST_GUILESS_MAIN(NotificationCenterTest)
#include "tst_notificationcenter.moc"
