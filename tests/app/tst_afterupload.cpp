#include "AppState.h"
#include "AwaitTask.h"
#include "ChildProcess.h"
#include "ClipboardOwner.h"
#include "FtpTestServer.h"
#include "KeychainHelper.h"
#include "LogCapture.h"
#include "NotifyRecorder.h"
#include "StdoutCapture.h"
#include "TestSupport.h"
#include "UploadQueue.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::await;

namespace {

const QString publicBase = QStringLiteral("https://files.example.org/shots");

// A port on loopback where nothing listens.
constexpr int closedPort = 1;

// What the stand-in for xdg-open was asked to open, one line each.
QString openedRecord() {
    return QDir::homePath() + u"/opened"_qs;
}

QStringList opened() {
    QFile file(openedRecord());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

UploadSettings ftpSettings(int port) {
    UploadSettings settings;
    settings.serverType = UploadSettings::ServerType::ftp;
    settings.hostname = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.username = FtpTestServer::account();
    settings.remotePath = QStringLiteral("/");
    settings.publicURLBase = publicBase;
    return settings;
}

} // namespace

class AfterUploadTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<NotifyRecorder> m_recorder;
    std::unique_ptr<FtpTestServer> m_server;
    QString m_serverMissing;

    // Runs one clipboard upload of `text` and returns the notification that ended it.
    NotifyRecorder::Call uploadText(AppState& state, const QByteArray& text) {
        const ClipboardOwner owner(text, u"UTF8_STRING"_qs);
        const qsizetype before = m_recorder->calls().size();
        // The controller learns whether a password is stored shortly after it is made.
        [&] { QTRY_VERIFY(state.hasStoredPassword()); }();
        state.uploadClipboard();
        // The upload's start, then its end.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(m_recorder->calls().size() >= before + 2, 30000); }();
        return m_recorder->calls().at(before + 1);
    }

    // Lets the controller's tasks end. Not by shutDown(): quitting stops transfer programs for
    // the rest of the process, and the next case makes a controller of its own.
    void finish(std::unique_ptr<AppState>& state) {
        QTRY_COMPARE_WITH_TIMEOUT(state->runningTasks(), 0, 30000);
        state.reset();
    }

private slots:
    void initTestCase() {
        m_recorder = std::make_unique<NotifyRecorder>();
        m_recorder->setCapabilities({u"actions"_qs, u"body"_qs});
        QVERIFY(m_recorder->isRegistered());

        // The user's browser, as the desktop starts it: xdg-open, here one that writes down
        // what it was given.
        const QString bin = QDir::homePath() + u"/bin"_qs;
        QVERIFY(QDir().mkpath(bin));
        QFile script(bin + u"/xdg-open"_qs);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >>\"$HOME/opened\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", (bin + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());

        if (!FtpTestServer::canRun(&m_serverMissing))
            return;
        m_server = std::make_unique<FtpTestServer>(FtpTestServer::Security::plain,
                                                   TestSupport::testRoot() + u"/ftp"_qs);
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorText()));
        QVERIFY(KeychainHelper::savePassword(FtpTestServer::accountPassword()));
    }

    // The success notification takes the place of the upload's "Uploading..." one and offers
    // one "Open", the click on it (servers that draw each action as a button show it once),
    // which opens the uploaded file's address in the browser. Another program's notification
    // on the same server is left alone.
    void successNotificationOpensTheUrl() {
        if (!m_server)
            QSKIP(qPrintable(m_serverMissing));
        ftpSettings(m_server->port()).save();
        auto state = std::make_unique<AppState>();
        const NotifyRecorder::Call done = uploadText(*state, "opened from the notification");
        QCOMPARE(done.summary, u"✅ Screenshot Uploaded"_qs);
        QCOMPARE(done.actions,
                 (QStringList{u"default"_qs, u"Open"_qs, u"delete"_qs, u"Delete"_qs}));
        const NotifyRecorder::Call progress =
            m_recorder->calls().at(m_recorder->calls().size() - 2);
        QCOMPARE(progress.summary, u"Uploading Text"_qs);
        QCOMPARE(done.replacesId, progress.id);
        const QString url = QString::fromUtf8(ClipboardOwner::readText());
        QVERIFY2(url.startsWith(publicBase + u"/clipboard_"_qs), qPrintable(url));

        AnotherBusClient other;
        const std::optional<uint> otherId = other.notify();
        QVERIFY(otherId);
        m_recorder->invokeAction(*otherId, u"default"_qs);

        m_recorder->invokeAction(done.id, u"default"_qs);
        QTRY_COMPARE(opened(), QStringList{url});
        finish(state);
    }

    // Each successful upload is remembered with its address as copied, and the file holds no
    // credential. The next start finds it; choosing it copies the address again.
    void successfulUploadIsRemembered() {
        if (!m_server)
            QSKIP(qPrintable(m_serverMissing));
        ftpSettings(m_server->port()).save();
        const QString file = UploadHistory::defaultFilePath();
        QFile::remove(file);
        auto state = std::make_unique<AppState>();
        QSignalSpy changed(state.get(), &AppState::historyChanged);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const NotifyRecorder::Call done = uploadText(*state, "remembered");
        QVERIFY2(done.summary == u"✅ Screenshot Uploaded"_qs, qPrintable(done.body));
        const QString url = QString::fromUtf8(ClipboardOwner::readText());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state->history().recent().size(), 1);
        const UploadHistory::Entry entry = state->history().recent().first();
        QCOMPARE(entry.url, url);
        QCOMPARE(entry.displayName, u"clipboard text"_qs);
        QCOMPARE(entry.protocol, UploadSettings::ServerType::ftp);
        QVERIFY(entry.time >= before.addMSecs(-1) && entry.time <= QDateTime::currentDateTimeUtc());
        // In the store and its journal, whichever holds it now.
        QVERIFY(state->history().flush());
        QByteArray bytes;
        for (const QString& part : {file, file + u"-wal"_qs}) {
            QFile stored(part);
            if (stored.open(QIODevice::ReadOnly))
                bytes += stored.readAll();
        }
        QVERIFY(bytes.contains(url.toUtf8()));
        QVERIFY(!bytes.contains(FtpTestServer::accountPassword().toUtf8()));
        QVERIFY(!bytes.contains("machine") && !bytes.contains("password"));
        finish(state);

        state = std::make_unique<AppState>();
        QCOMPARE(state->history().recent(), QList<UploadHistory::Entry>{entry});
        const ClipboardOwner other("something else", u"UTF8_STRING"_qs);
        state->copyFromHistory(state->history().recent().first());
        QCOMPARE(state->lastUploadStatus(), u"📋 Copied: clipboard text"_qs);
        QCOMPARE(QString::fromUtf8(ClipboardOwner::readText()), url);
        state->clearHistory();
        QVERIFY(state->history().recent().isEmpty());
        finish(state);
        QVERIFY(UploadHistory(file).recent().isEmpty());
    }

    // The same name twice in one run (here the original name of one file uploaded twice; the
    // timestamp style gives the same for uploads within one second): the second gets "-2"
    // before its extension, so that it never replaces the first on the server.
    void aNameIsNeverHandedOutTwice() {
        if (!m_server)
            QSKIP(qPrintable(m_serverMissing));
        UploadSettings settings = ftpSettings(m_server->port());
        settings.filenameStyle = UploadSettings::FilenameStyle::original;
        settings.remotePath = QStringLiteral("twice");
        settings.save();
        const QString remoteFolder = FtpTestServer::accountHome() + u"/twice"_qs;
        QVERIFY(QDir().mkpath(remoteFolder));
        QCOMPARE(
            TestSupport::runProgram(u"/usr/bin/chown"_qs, {FtpTestServer::account(), remoteFolder}),
            0);
        const QString local = TestSupport::testRoot() + u"/shot.png"_qs;
        auto state = std::make_unique<AppState>();
        QStringList urls;
        for (const QByteArray& contents : {QByteArray("first"), QByteArray("second")}) {
            QFile file(local);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(contents);
            file.close();
            const ClipboardOwner owner(QUrl::fromLocalFile(local).toEncoded(), u"text/uri-list"_qs);
            const qsizetype before = m_recorder->calls().size();
            QTRY_VERIFY(state->hasStoredPassword());
            state->uploadClipboard();
            QTRY_VERIFY_WITH_TIMEOUT(m_recorder->calls().size() >= before + 2, 30000);
            QCOMPARE(m_recorder->calls().at(before + 1).summary, u"✅ Screenshot Uploaded"_qs);
            urls.append(state->history().recent().first().url);
        }
        QCOMPARE(urls, (QStringList{publicBase + u"/shot.png"_qs, publicBase + u"/shot-2.png"_qs}));
        QFile first(remoteFolder + u"/shot.png"_qs);
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), QByteArray("first"));
        QFile second(remoteFolder + u"/shot-2.png"_qs);
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), QByteArray("second"));
        finish(state);
    }

    void failureNotificationOpensTheSettings_data() {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QString>("title");
        QTest::newRow("settings not valid") << false << u"Upload Error"_qs;
        // A failure that trying again cannot mend: curl cannot take a line break in the
        // password.
        QTest::newRow("upload failed") << true << u"❌ Upload Failed"_qs;
    }

    // A click on a failure's notification asks for the settings window.
    void failureNotificationOpensTheSettings() {
        QFETCH(bool, configured);
        QFETCH(QString, title);
        if (configured) {
            ftpSettings(closedPort).save();
            QVERIFY(KeychainHelper::savePassword(u"never\nsent"_qs));
        } else {
            UploadSettings().save();
        }
        auto state = std::make_unique<AppState>();
        QSignalSpy requested(state.get(), &AppState::settingsWindowRequested);
        const qsizetype before = m_recorder->calls().size();
        const qsizetype remembered = state->history().search({}, 0).result().size();
        const ClipboardOwner owner("never uploaded", u"UTF8_STRING"_qs);
        if (configured)
            QTRY_VERIFY(state->hasStoredPassword());
        state->uploadClipboard();
        QTRY_VERIFY_WITH_TIMEOUT(m_recorder->summaries().mid(before).contains(title), 30000);
        const NotifyRecorder::Call failure = m_recorder->calls().last();
        QCOMPARE(failure.summary, title);
        QCOMPARE(failure.actions, (QStringList{u"default"_qs, u"Settings..."_qs}));
        m_recorder->invokeAction(failure.id, u"default"_qs);
        QTRY_COMPARE(requested.count(), 1);
        QCOMPARE(state->history().search({}, 0).result().size(), remembered);
        finish(state);
        if (m_server)
            QVERIFY(KeychainHelper::savePassword(FtpTestServer::accountPassword()));
    }

    // An upload that ends long after it was asked for (here one kept from an earlier run)
    // leaves the clipboard with what the user has copied since; its notification offers to
    // copy the link, and the history has it.
    void lateUploadLeavesTheClipboard() {
        if (!m_server)
            QSKIP(qPrintable(m_serverMissing));
        ftpSettings(m_server->port()).save();
        const QString folder = UploadQueue::defaultOptions().clipboardFolder;
        const QString name = u"clipboard_1797600000.txt"_qs;
        QFile text(folder + u'/' + name);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("asked for a minute ago") > 0);
        text.close();
        const QJsonObject upload{
            {u"path"_qs, text.fileName()},
            {u"remoteName"_qs, name},
            {u"kind"_qs, u"clipboardText"_qs},
            {u"time"_qs, QDateTime::currentDateTimeUtc().addSecs(-60).toString(Qt::ISODateWithMs)}};
        QFile queue(UploadQueue::defaultOptions().filePath);
        QVERIFY(queue.open(QIODevice::WriteOnly));
        queue.write(QJsonDocument(QJsonObject{{u"uploads"_qs, QJsonArray{upload}}}).toJson());
        queue.close();

        const ClipboardOwner since("copied since", u"UTF8_STRING"_qs);
        const qsizetype before = m_recorder->calls().size();
        auto state = std::make_unique<AppState>();
        QTRY_VERIFY_WITH_TIMEOUT(
            m_recorder->summaries().mid(before).contains(u"✅ Screenshot Uploaded"_qs), 30000);
        const NotifyRecorder::Call done = m_recorder->calls().last();
        const QString url = publicBase + u'/' + name;
        QCOMPARE(done.body, u"clipboard text is online: "_qs + url);
        // The default action is the one "Open": servers that draw each action as a button show
        // it once.
        QCOMPARE(done.actions, (QStringList{u"default"_qs, u"Open"_qs, u"copy"_qs, u"Copy Link"_qs,
                                            u"delete"_qs, u"Delete"_qs}));
        QCOMPARE(ClipboardOwner::readText(), QByteArray("copied since"));
        QCOMPARE(state->history().recent().first().url, url);
        QVERIFY(!QFile::exists(text.fileName()));

        m_recorder->invokeAction(done.id, u"copy"_qs);
        QTRY_COMPARE(QString::fromUtf8(ClipboardOwner::readText()), url);
        finish(state);
    }

    // "Delete" on the success notification removes the file from the server and forgets its
    // entry; its address leaves the clipboard that Pellidor filled, and neither the
    // notification's "Copy Link" nor Recent Uploads puts it there again.
    void deleteFromTheNotification() {
        if (!m_server)
            QSKIP(qPrintable(m_serverMissing));
        const QString folder = FtpTestServer::accountHome() + u"/deleted"_qs;
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(TestSupport::runProgram(u"/usr/bin/chown"_qs, {FtpTestServer::account(), folder}),
                 0);
        UploadSettings settings = ftpSettings(m_server->port());
        settings.remotePath = u"deleted"_qs;
        settings.save();
        auto state = std::make_unique<AppState>();
        const NotifyRecorder::Call done = uploadText(*state, "taken down at once");
        QVERIFY2(done.summary == u"✅ Screenshot Uploaded"_qs, qPrintable(done.summary + done.body));
        const QString url = QString::fromUtf8(ClipboardOwner::readText());
        const UploadHistory::Entry entry = state->history().recent().constFirst();
        QCOMPARE(entry.url, url);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);

        const qsizetype before = m_recorder->calls().size();
        m_recorder->invokeAction(done.id, u"delete"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_recorder->summaries().mid(before).contains(u"🗑️ Deleted from Server"_qs), 30000);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QCOMPARE(state->lastUploadStatus(), u"🗑️ Deleted from the server: clipboard text"_qs);
        QVERIFY(!state->history().find(url).result());
        QVERIFY(state->history().flush());
        QVERIFY(!UploadHistory(UploadHistory::defaultFilePath()).find(url).result());
        QVERIFY(ClipboardOwner::readText().isEmpty());

        state->copyFromHistory(entry);
        QVERIFY(ClipboardOwner::readText().isEmpty());
        QVERIFY2(state->lastUploadStatus().contains(u"was deleted from the server"_qs),
                 qPrintable(state->lastUploadStatus()));
        // Asked again: it is no longer there to be deleted.
        const AppState::Deletion again = await(state->deleteUpload(url));
        QVERIFY(!again.deleted);
        finish(state);
    }

    // What cannot be deleted says why, in the status line and a notification, and keeps the
    // entry: a server that does not answer, an upload to a server whose password is not the
    // stored one (FTP has no other way in: nothing is sent), one from before uploads recorded
    // where they went.
    void aFailedDeletionKeepsTheEntry_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("located");
        QTest::addColumn<QString>("reason");
        QTest::newRow("server down")
            << u"127.0.0.1"_qs << closedPort << true << u"Could not connect to server"_qs;
        QTest::newRow("another server's password")
            << u"elsewhere.example.org"_qs << 21 << true
            << u"the password for %1@elsewhere.example.org is not stored"_qs.arg(
                   FtpTestServer::account());
        QTest::newRow("older entry") << u"127.0.0.1"_qs << closedPort << false
                                     << u"did not record where this upload went"_qs;
    }
    void aFailedDeletionKeepsTheEntry() {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, located);
        QFETCH(QString, reason);
        ftpSettings(closedPort).save();
        QVERIFY(KeychainHelper::savePassword(u"not used"_qs));
        UploadSettings there = ftpSettings(port);
        there.hostname = host;
        const QString url = publicBase + u"/kept.png"_qs;
        QFile::remove(UploadHistory::defaultFilePath());
        {
            UploadHistory history(UploadHistory::defaultFilePath());
            history.add({url, u"kept.png"_qs, UploadSettings::ServerType::ftp,
                         QDateTime::currentDateTimeUtc(),
                         located ? std::optional(RemoteLocation::of(there, u"kept.png"_qs))
                                 : std::nullopt});
        }
        auto state = std::make_unique<AppState>();
        const qsizetype before = m_recorder->calls().size();
        const AppState::Deletion deletion = await(state->deleteUpload(url));
        QVERIFY(!deletion.deleted);
        QVERIFY2(deletion.text.startsWith(u"❌ Could not delete kept.png: "_qs) &&
                     deletion.text.contains(reason),
                 qPrintable(deletion.text));
        QCOMPARE(state->lastUploadStatus(), deletion.text);
        QVERIFY(state->history().find(url).result());
        QTRY_VERIFY(m_recorder->summaries().mid(before).contains(u"❌ Delete Failed"_qs));
        finish(state);
        QVERIFY(UploadHistory(UploadHistory::defaultFilePath()).find(url).result());
    }

    // A server that does not answer: the upload waits, with one notification however often it
    // is tried again, and "Retry Now" from that notification tries it at once. Quitting keeps
    // it for the next start.
    void waitingUploadOffersRetryNow() {
        ftpSettings(closedPort).save();
        QVERIFY(KeychainHelper::savePassword(u"not used"_qs));
        // Long enough that only "Retry Now" can bring the second and third attempts.
        RetryPolicy::Schedule slow;
        slow.first = {std::chrono::hours(1)};
        auto state = std::make_unique<AppState>(nullptr, TransferLimits{}, slow);
        const qsizetype before = m_recorder->calls().size();
        const ClipboardOwner owner("waits for the server", u"UTF8_STRING"_qs);
        QTRY_VERIFY(state->hasStoredPassword());
        const auto attempts = [] {
            return StdoutCapture::instance()
                .linesStartingWith(u"🔍 Executing: /usr/bin/curl"_qs)
                .size();
        };
        const qsizetype attemptsBefore = attempts();
        state->uploadClipboard();
        QTRY_VERIFY_WITH_TIMEOUT(
            m_recorder->summaries().mid(before).contains(u"⏳ Upload Waiting"_qs), 30000);
        const NotifyRecorder::Call waiting = m_recorder->calls().last();
        QCOMPARE(waiting.actions,
                 (QStringList{u"default"_qs, u"Retry Now"_qs, u"retry"_qs, u"Retry Now"_qs}));
        QVERIFY2(waiting.body.contains(u"Could not connect to server"_qs),
                 qPrintable(waiting.body));
        QTRY_COMPARE(state->lastUploadStatus(),
                     u"⏳ 1 upload waiting: the server does not answer"_qs);
        QCOMPARE(attempts() - attemptsBefore, 1);

        m_recorder->invokeAction(waiting.id, u"retry"_qs);
        QTRY_COMPARE_WITH_TIMEOUT(attempts() - attemptsBefore, 2, 30000);
        // Once that attempt has failed too (an attempt under way is not started again).
        QTRY_VERIFY_WITH_TIMEOUT(state->uploadQueue().running() == 0 &&
                                     state->uploadQueue().waiting().size() == 1,
                                 30000);
        state->uploadQueue().retryNow();
        QTRY_COMPARE_WITH_TIMEOUT(attempts() - attemptsBefore, 3, 30000);
        QTRY_COMPARE(state->uploadQueue().waiting().size(), 1);
        QCOMPARE(m_recorder->summaries().mid(before).count(u"⏳ Upload Waiting"_qs), 1);
        QCOMPARE(m_recorder->summaries().mid(before).count(u"❌ Upload Failed"_qs), 0);

        // Quit: the upload and its file are kept; the next start has it waiting again.
        const QString file = state->uploadQueue().clipboardFolder();
        TestSupport::await(state->shutDown());
        state.reset();
        allowChildProcesses();
        QCOMPARE(QDir(file).entryList(QDir::Files).size(), 1);
        auto again = std::make_unique<AppState>(nullptr, TransferLimits{}, slow);
        QTRY_COMPARE_WITH_TIMEOUT(again->uploadQueue().waiting().size(), 1, 30000);
        QCOMPARE(again->uploadQueue().waiting().first().displayName, u"clipboard text"_qs);
        // Taken out of the queue by the user: gone with its file, and never reported.
        QVERIFY(again->uploadQueue().remove(again->uploadQueue().waiting().first().id));
        QCOMPARE(again->uploadQueue().size(), 0);
        QCOMPARE(QDir(file).entryList(QDir::Files).size(), 0);
        finish(again);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(AfterUploadTest)
#include "tst_afterupload.moc"
