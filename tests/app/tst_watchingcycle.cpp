#include "ClipboardOwner.h"
#include "ControllerRig.h"
#include "FtpTestServer.h"
#include "StdoutCapture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void saveScreenshot(const QString& name, const QByteArray& contents) {
    QFile file(QDir::homePath() + QStringLiteral("/Desktop/") + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

const QString uploadedTitle = QStringLiteral("✅ Screenshot Uploaded");

} // namespace

// Watching through the controller across its changes: stopped and started again, and with
// the settings saved while it watches, against the real SSH and FTP servers.
class WatchingCycleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ControllerRig> m_rig;
    std::unique_ptr<FtpTestServer> m_ftp;

    // Saves `name` into the watched folder and waits for its upload's notification.
    void saveAndAwaitUpload(const QString& name, const QByteArray& contents) {
        const int uploaded = m_rig->notificationsTitled(uploadedTitle);
        saveScreenshot(name, contents);
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->notificationsTitled(uploadedTitle), uploaded + 1, 30000);
    }

private slots:
    void initTestCase() {
        m_rig = std::make_unique<ControllerRig>();
        QVERIFY(m_rig->recorder().isRegistered());
        QString reason;
        if (FtpTestServer::canRun(&reason)) {
            m_ftp = std::make_unique<FtpTestServer>(
                FtpTestServer::Security::plain, TestSupport::testRoot() + QStringLiteral("/ftp"));
            QVERIFY2(m_ftp->isRunning(), qPrintable(m_ftp->errorText()));
        }
    }
    void init() { m_rig->beginCase(); }
    void cleanup() { m_rig->endCase(); }

    // A screenshot saved while watching is stopped is never uploaded, not when it is saved
    // and not when watching starts again; the next one after the restart is.
    void startStopStart() {
        if (!m_rig->haveServer())
            QSKIP("needs root for the SSH server and its account");
        const UploadSettings settings = m_rig->sftpSettings(QStringLiteral("cycle"));
        m_rig->store(settings);
        auto state = m_rig->makeState();
        const QString first = QStringLiteral("Screenshot 2025-08-01 at 10.00.00.png");
        const QString whileStopped = QStringLiteral("Screenshot 2025-08-01 at 10.00.01.png");
        const QString afterRestart = QStringLiteral("Screenshot 2025-08-01 at 10.00.02.png");

        state->startMonitoring();
        saveAndAwaitUpload(first, "first");
        state->stopMonitoring();
        QVERIFY(!state->isMonitoring() && !state->screenshotMonitor());
        saveScreenshot(whileStopped, "while stopped");
        // Longer than a watcher left behind would take to hand it over (1 s + 0.5 s).
        QTest::qWait(2500);
        state->startMonitoring();
        QVERIFY(state->isMonitoring());
        saveAndAwaitUpload(afterRestart, "after the restart");
        m_rig->finish(state);

        QCOMPARE(QDir(settings.remotePath).entryList(QDir::Files),
                 (QStringList{first, afterRestart}));
        QCOMPARE(readFile(settings.remotePath + u'/' + afterRestart),
                 QByteArray("after the restart"));
        QVERIFY(!m_rig->logText().contains(whileStopped + u'\n'));
    }

    // Settings saved while watching (here from SFTP to FTP, with another folder and base)
    // are stored, keep watching on, and carry the next screenshot: over FTP, its address
    // from the new base on the clipboard.
    void settingsSavedWhileWatching() {
        if (!m_rig->haveServer() || !m_ftp)
            QSKIP("needs root for the SSH and FTP servers and their account");
        const UploadSettings sftp = m_rig->sftpSettings(QStringLiteral("by-sftp"));
        m_rig->store(sftp);
        auto state = m_rig->makeState();
        state->startMonitoring();
        const QString before = QStringLiteral("Screenshot 2025-08-02 at 11.00.00.png");
        saveAndAwaitUpload(before, "over sftp");
        QCOMPARE(readFile(sftp.remotePath + u'/' + before), QByteArray("over sftp"));

        UploadSettings ftp = sftp;
        ftp.serverType = UploadSettings::ServerType::ftp;
        ftp.port = m_ftp->port();
        ftp.remotePath = QStringLiteral("by-ftp"); // from the login directory
        ftp.publicURLBase = QStringLiteral("https://ftp.example.org/in/");
        const QString ftpFolder = m_rig->accountFolder(QStringLiteral("by-ftp"));
        const ScreenshotMonitor* monitor = state->screenshotMonitor();
        state->setSettings(ftp);
        state->saveSettings();
        QCOMPARE(UploadSettings::load(), ftp);
        QVERIFY(state->isMonitoring() && state->hasHotkey());
        QCOMPARE(state->screenshotMonitor(), monitor);

        const QString after = QStringLiteral("Screenshot 2025-08-02 at 11.00.01.png");
        saveAndAwaitUpload(after, "over ftp");
        m_rig->finish(state);
        QCOMPARE(readFile(ftpFolder + u'/' + after), QByteArray("over ftp"));
        QVERIFY(!QFile::exists(sftp.remotePath + u'/' + after));
        QVERIFY(m_rig->logText().contains(QStringLiteral("🔍 Executing: /usr/bin/curl ")));
        QCOMPARE(QString::fromUtf8(ClipboardOwner::readText()),
                 QStringLiteral(
                     "https://ftp.example.org/in/Screenshot%202025-08-02%20at%2011.00.01.png"));
        QCOMPARE(m_rig->statuses().last(), QStringLiteral("✅ Uploaded: ") + after);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(WatchingCycleTest)
#include "tst_watchingcycle.moc"
