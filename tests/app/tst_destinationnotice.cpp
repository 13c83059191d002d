#include "AwaitTask.h"
#include "ControllerRig.h"
#include "KeychainHelper.h"
#include "StartupWatching.h"
#include "StdoutCapture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

const QString noticeTitle = QStringLiteral("New Upload Destination");
const QString watching = QStringLiteral("Monitoring for screenshots...");

QString noticeFor(const QString& base) {
    return QStringLiteral("New screenshots will be uploaded to ") + base;
}

// Settings that name a server and `base`; complete once a password is stored.
UploadSettings settingsFor(const QString& base) {
    UploadSettings settings;
    settings.serverType = UploadSettings::ServerType::sftp;
    settings.hostname = QStringLiteral("127.0.0.1");
    settings.username = QStringLiteral("nobody");
    settings.publicURLBase = base;
    return settings;
}

} // namespace

// Where new screenshots go is said before the first one goes there: the first start of
// watching with a public URL base never uploaded to names it in the status line and a
// notification, once, and never a place already uploaded to, across restarts too.
class DestinationNoticeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ControllerRig> m_rig;

    // The notices posted since the recorder had `before` calls.
    QStringList noticesSince(qsizetype before) const {
        QStringList bodies;
        for (const NotifyRecorder::Call& call : m_rig->recorder().calls().mid(before))
            if (call.summary == noticeTitle)
                bodies << call.body;
        return bodies;
    }

private slots:
    void initTestCase() {
        m_rig = std::make_unique<ControllerRig>();
        QVERIFY(m_rig->recorder().isRegistered());
    }
    void init() { m_rig->beginCase(); }
    void cleanup() { m_rig->endCase(); }

    // Said at the first start and not again: not after stopping, not after a restart, not for
    // the same place written otherwise; a place not seen before is said again. The base
    // appears as it was typed (blanks around it aside).
    void newPlaceIsNamedOnce() {
        const QString base = QStringLiteral("https://new.example.org/shots");
        settingsFor(u"  "_qs + base + u"\t"_qs).save();
        const qsizetype before = m_rig->recorder().calls().size();
        auto state = m_rig->makeState();
        state->startMonitoring();
        QCOMPARE(state->lastUploadStatus(), noticeFor(base));
        QCOMPARE(m_rig->statuses(), QStringList{noticeFor(base)});
        QTRY_COMPARE(noticesSince(before), QStringList{noticeFor(base)});
        QVERIFY(
            m_rig->logText().contains(u"🚀 New screenshots will be uploaded to "_qs + base + u'\n'));
        state->stopMonitoring();
        state->startMonitoring();
        QCOMPARE(state->lastUploadStatus(), watching);
        m_rig->finish(state);

        settingsFor(u"HTTPS://New.Example.org/shots/"_qs).save();
        state = m_rig->makeState();
        state->startMonitoring();
        QCOMPARE(state->lastUploadStatus(), watching);
        m_rig->finish(state);
        QCOMPARE(noticesSince(before), QStringList{noticeFor(base)});

        const QString other = QStringLiteral("https://new.example.org/other/");
        settingsFor(other).save();
        state = m_rig->makeState();
        state->startMonitoring();
        QCOMPARE(state->lastUploadStatus(), noticeFor(other));
        QTRY_COMPARE(noticesSince(before), (QStringList{noticeFor(base), noticeFor(other)}));
        m_rig->finish(state);
    }

    // A place an upload has gone to (from the command line, the clipboard or the bus) is
    // known: watching there starts without a word.
    void placeUploadedToIsKnown() {
        if (!m_rig->haveServer())
            QSKIP("needs root for the SSH server and its account");
        UploadSettings settings = m_rig->sftpSettings(QStringLiteral("known"));
        settings.publicURLBase = QStringLiteral("https://used.example.org/");
        m_rig->store(settings);
        const QString file = QDir::homePath() + QStringLiteral("/notes.txt");
        QFile notes(file);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("notes");
        notes.close();
        const qsizetype before = m_rig->recorder().calls().size();
        auto state = m_rig->makeState();
        const AppState::Outcome outcome = TestSupport::await(state->uploadLocalFile(file));
        QVERIFY2(outcome.url, qPrintable(outcome.failure));
        m_rig->finish(state);

        state = m_rig->makeState();
        state->startMonitoring();
        QCOMPARE(state->lastUploadStatus(), watching);
        m_rig->finish(state);
        QCOMPARE(noticesSince(before), QStringList());
    }

    // Watching started by itself at start-up says it too.
    void watchingFromTheStartNamesIt() {
        const QString base = QStringLiteral("https://launch.example.org/s");
        settingsFor(base).save();
        QVERIFY(KeychainHelper::savePassword(QStringLiteral("pw")));
        QVERIFY(StartupWatching::setEnabled(true));
        const auto off = qScopeGuard([] { StartupWatching::setEnabled(false); });
        const qsizetype before = m_rig->recorder().calls().size();
        auto state = m_rig->makeState();
        state->watchAtLaunchIfChosen();
        QTRY_VERIFY(state->isMonitoring());
        QCOMPARE(state->lastUploadStatus(), noticeFor(base));
        QTRY_COMPARE(noticesSince(before), QStringList{noticeFor(base)});
        m_rig->finish(state);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(DestinationNoticeTest)
#include "tst_destinationnotice.moc"
