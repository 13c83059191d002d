// The uploads' notifications: each result in the place of its own upload's progress
// notification, one summary for a burst, and failure notices that outlast a refusal. Run
// against the recorder, and (tst_uploadnotifications_daemon) against notification-daemon,
// which shows one notification at a time and refuses more than twenty waiting.
#include "LogCapture.h"
#include "NotificationCenter.h"
#include "NotificationLog.h"
#include "NotifyRecorder.h"
#include "TestSupport.h"
#include "UploadNotifications.h"

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

#include <memory>

namespace {

constexpr int generousMs = 30000;

using Ticket = UploadNotifications::Ticket;

QCoro::Task<> counted(QCoro::Task<> task, int* running) {
    ++*running;
    co_await std::move(task);
    --*running;
}

} // namespace

class UploadNotificationsTest : public QObject {
    Q_OBJECT

    // Only where no real notification server runs on the bus.
    std::unique_ptr<NotifyRecorder> m_recorder;
    std::unique_ptr<NotificationCenter> m_center;
    std::unique_ptr<UploadNotifications> m_notices;
    int m_running = 0;

    bool againstTheDaemon() const { return !m_recorder; }

    bool settled() {
        return TestSupport::spinUntil([this] { return m_running == 0; }, generousMs);
    }

    void succeed(const Ticket& upload, const QString& name) {
        m_notices->succeeded(upload, u"✅ Screenshot Uploaded"_qs,
                             u"URL copied to clipboard: https://example.org/"_qs + name,
                             {{u"default"_qs, u"Open"_qs, [] {}}},
                             {{u"delete"_qs, u"Delete"_qs, [] {}}});
    }
    void fail(const Ticket& upload) {
        m_notices->failed(upload, u"❌ Upload Failed"_qs, u"Connection timed out"_qs,
                          {{u"default"_qs, u"Settings..."_qs, [] {}}});
    }

private slots:
    void initTestCase() {
        if (!QDBusConnection::sessionBus().interface()->isServiceRegistered(
                u"org.freedesktop.Notifications"_qs)) {
            m_recorder = std::make_unique<NotifyRecorder>();
            m_recorder->setCapabilities({u"actions"_qs, u"body"_qs});
            QVERIFY(m_recorder->isRegistered());
        }
    }

    void init() {
        m_center = std::make_unique<NotificationCenter>();
        m_notices = std::make_unique<UploadNotifications>(*m_center, [this](QCoro::Task<> task) {
            [[maybe_unused]] auto run = counted(std::move(task), &m_running);
        });
        if (m_recorder)
            m_recorder->setFailing(false);
    }

    void cleanup() {
        QVERIFY(settled());
        m_notices.reset();
        m_center.reset();
    }

    // Uploads one after the other: each result replaces that upload's own progress
    // notification, also when the result comes before the server has answered the progress.
    void eachResultTakesItsOwnUploadsPlace() {
        if (againstTheDaemon())
            QSKIP("reads the recorder");
        const qsizetype from = m_recorder->calls().size();
        const Ticket first = m_notices->started(u"Uploading Screenshot"_qs, u"a.png"_qs, true);
        QVERIFY(settled());
        succeed(first, u"a.png"_qs);
        QVERIFY(settled());
        const Ticket second = m_notices->started(u"Uploading Screenshot"_qs, u"b.png"_qs, true);
        fail(second); // before its progress notification is answered
        QVERIFY(settled());

        const QList<NotifyRecorder::Call> calls = m_recorder->calls().mid(from);
        QCOMPARE(calls.size(), 4);
        QCOMPARE(calls[0].summary, u"Uploading Screenshot"_qs);
        QCOMPARE(calls[0].replacesId, 0u);
        QCOMPARE(calls[1].summary, u"✅ Screenshot Uploaded"_qs);
        QCOMPARE(calls[1].replacesId, calls[0].id);
        QCOMPARE(calls[1].actions,
                 (QStringList{u"default"_qs, u"Open"_qs, u"delete"_qs, u"Delete"_qs}));
        QCOMPARE(calls[2].body, u"b.png"_qs);
        QCOMPARE(calls[2].replacesId, 0u);
        QCOMPARE(calls[3].summary, u"❌ Upload Failed"_qs);
        QCOMPARE(calls[3].replacesId, calls[2].id);
        QCOMPARE(calls[3].hints.value(u"urgency"_qs).value<uchar>(), uchar(2));
    }

    // Many uploads at once: one notification, updated in its place, that ends with the count
    // and every failure, without an upload's own actions; no upload posts one of its own.
    void aBurstShowsOneSummary_data() {
        QTest::addColumn<int>("uploads");
        QTest::addColumn<int>("failures"); // every third upload fails, up to this many
        QTest::addColumn<bool>("screenshots");
        QTest::addColumn<QString>("summary");
        QTest::newRow("all uploaded") << 50 << 0 << true << u"✅ 50 screenshots uploaded"_qs;
        QTest::newRow("three failed") << 50 << 3 << true << u"❌ 3 of 50 failed"_qs;
        QTest::newRow("seven failed, five named") << 30 << 7 << true << u"❌ 7 of 30 failed"_qs;
        QTest::newRow("not only screenshots") << 2 << 0 << false << u"✅ 2 files uploaded"_qs;
    }
    void aBurstShowsOneSummary() {
        QFETCH(int, uploads);
        QFETCH(int, failures);
        QFETCH(bool, screenshots);
        QFETCH(QString, summary);
        const LogCapture log;
        NotificationLog shown;
        QVERIFY(shown.isWatching());
        const qsizetype from = m_recorder ? m_recorder->calls().size() : 0;

        QList<Ticket> tickets;
        for (int i = 0; i < uploads; ++i)
            tickets.append(m_notices->started(u"Uploading Screenshot"_qs, u"shot %1.png"_qs.arg(i),
                                              screenshots || i > 0));
        QStringList failed;
        int lastSucceeded = -1;
        for (int i = 0; i < uploads; ++i) {
            if (i % 3 == 2 && failed.size() < failures) {
                fail(tickets[i]);
                failed << u"shot %1.png: Connection timed out"_qs.arg(i);
            } else {
                succeed(tickets[i], u"shot %1.png"_qs.arg(i));
                lastSucceeded = i;
            }
        }
        QVERIFY(settled());
        QVERIFY2(!log.lines().join(u'\n').contains(u"Failed to send notification"_qs),
                 qPrintable(log.lines().join(u'\n')));

        QString body =
            u"URL copied to clipboard: https://example.org/shot %1.png"_qs.arg(lastSucceeded);
        if (failures > 0) {
            body = failed.mid(0, 5).join(u'\n');
            if (failed.size() > 5)
                body += u"\n…and %1 more"_qs.arg(failed.size() - 5);
        }
        QVERIFY(TestSupport::spinUntil([&] { return shown.summariesFrom().contains(summary); },
                                       generousMs));
        QCOMPARE(shown.notifications().last().summary, summary);
        if (!m_recorder)
            return;
        const QList<NotifyRecorder::Call> calls = m_recorder->calls().mid(from);
        QCOMPARE(calls.first().replacesId, 0u);
        for (qsizetype i = 1; i < calls.size(); ++i) {
            QCOMPARE(calls[i].replacesId, calls[i - 1].id);
            if (i + 1 < calls.size())
                QVERIFY2(calls[i].summary.startsWith(u"Uploading "_qs),
                         qPrintable(calls[i].summary));
        }
        QCOMPARE(calls.last().summary, summary);
        QCOMPARE(calls.last().body, body);
        // An upload's own "Delete" would read as deleting them all.
        QVERIFY(!calls.last().actions.contains(u"delete"_qs));
        QCOMPARE(calls.last().hints.value(u"urgency"_qs).value<uchar>(),
                 uchar(failures > 0 ? 2 : 1));
    }

    // A failure's notice that the server refuses is posted again until it is taken.
    void aRefusedFailureNoticeIsPostedAgain() {
        if (againstTheDaemon())
            QSKIP("needs a server that refuses on request");
        m_recorder->setFailing(true);
        const int refused = m_recorder->refusedNotifications();
        const Ticket upload = m_notices->started(u"Uploading Screenshot"_qs, u"c.png"_qs, true);
        fail(upload);
        // The progress notification and the failure's first try.
        QVERIFY(TestSupport::spinUntil(
            [&] { return m_recorder->refusedNotifications() >= refused + 2; }, generousMs));
        m_recorder->setFailing(false);
        QVERIFY(settled());
        QCOMPARE(m_recorder->calls().last().summary, u"❌ Upload Failed"_qs);
        QCOMPARE(m_recorder->calls().last().replacesId, 0u);
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(UploadNotificationsTest)
#include "tst_uploadnotifications.moc"
