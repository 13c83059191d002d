#include "AppState.h"
#include "AwaitTask.h"
#include "ChildProcess.h"
#include "ClipboardOwner.h"
#include "KeyTarget.h"
#include "KeychainHelper.h"
#include "LogCapture.h"
#include "NotifyRecorder.h"
#include "PrivateTempDir.h"
#include "ScreenshotMonitor.h"
#include "SshTestServer.h"
#include "StandInNetworkManager.h"
#include "StdoutCapture.h"
#include "StoredPassword.h"
#include "TestSupport.h"
#include "UploadService.h"
#include "WatchedFolders.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const QString publicBase = QStringLiteral("  https://files.example.org/shots\t");
const QString publicPrefix = QStringLiteral("https://files.example.org/shots/");

QString desktop() {
    return QDir::homePath() + QStringLiteral("/Desktop");
}

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Spectacle's settings with no folder in them: it saves into Pictures/Screenshots.
QString spectacleRc() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/spectaclerc"_qs;
}

QString clientSsh() {
    return QDir::homePath() + u"/.ssh"_qs;
}

// Short limits for the cases that wait for a failure.
TransferLimits shortLimits() {
    TransferLimits limits;
    limits.sftpConnectTimeout = std::chrono::seconds(5);
    limits.sftpWait = std::chrono::seconds(15);
    limits.expectPromptTimeout = std::chrono::seconds(5);
    limits.expectWait = std::chrono::seconds(15);
    return limits;
}

} // namespace

class AppStateTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<NotifyRecorder> m_recorder;
    std::unique_ptr<SshTestServer> m_server;
    std::unique_ptr<LogCapture> m_capture;
    QString m_account;
    QString m_password;
    QString m_accountHome; // where logins start and uploads arrive
    QStringList m_statuses;

    bool haveServer() const { return m_server && m_server->isRunning(); }

    // The log lines written since the case began, each ended by a line break.
    QString logText() const { return m_capture->lines().join(u'\n') + u'\n'; }

    void useServerSettings() {
        UploadSettings settings;
        settings.serverType = UploadSettings::ServerType::sftp;
        settings.hostname = QStringLiteral("127.0.0.1");
        settings.port = m_server->port();
        settings.username = m_account;
        settings.remotePath = m_accountHome;
        settings.publicURLBase = publicBase;
        settings.save();
        QVERIFY(KeychainHelper::savePassword(m_password));
    }

    std::unique_ptr<AppState> makeState(TransferLimits limits = {},
                                        RetryPolicy::Schedule retries = {}) {
        auto state = std::make_unique<AppState>(nullptr, limits, retries);
        // Whether a password is stored is read off the interface thread: wait for the answer.
        const bool stored = !KeychainHelper::loadPassword().value_or(QString()).isEmpty();
        if (!QTest::qWaitFor([&] { return state->hasStoredPassword() == stored; }))
            qWarning("the stored password was not seen in time");
        m_statuses.clear();
        connect(state.get(), &AppState::lastUploadStatusChanged, this,
                [this](const QString& status) { m_statuses << status; });
        return state;
    }

    // Lets every task of the controller end, and checks that it leaves nothing behind.
    void finish(std::unique_ptr<AppState>& state) {
        TestSupport::await(state->shutDown());
        state.reset();
        const QString temporary = PrivateTempDir::path().value_or(QString());
        QVERIFY(!temporary.isEmpty());
        QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    int notificationsTitled(const QString& title) const {
        return int(m_recorder->summaries().count(title));
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir().mkpath(desktop()));
        m_recorder = std::make_unique<NotifyRecorder>();
        QVERIFY(m_recorder->isRegistered());
        if (!TestSupport::hasPrivateNamespace())
            return;
        // The harness's account, logging in with the key in this test's home.
        m_account = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT");
        m_password = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD");
        m_accountHome = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME");
        QVERIFY(!m_account.isEmpty() && !m_password.isEmpty() && !m_accountHome.isEmpty());
        m_server =
            std::make_unique<SshTestServer>(TestSupport::testRoot() + u"/sshd"_qs, m_account);
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorText()));
        QVERIFY(QDir().mkpath(clientSsh()));
        const QString key = SshTestServer::generateKey(clientSsh() + u"/id_ed25519"_qs);
        QVERIFY(!key.isEmpty());
        QVERIFY(SshTestServer::authorizeKey(m_account, m_accountHome, key));
    }

    void init() { m_capture = std::make_unique<LogCapture>(); }

    void cleanup() {
        // Nothing the program wrote ever shows the password.
        const QString log = logText();
        m_capture.reset();
        if (!m_password.isEmpty())
            QVERIFY2(!log.contains(m_password), "the password reached the log");
    }

    // Fresh start, watching twice, stopping while idle, with the default settings (not valid):
    // every screenshot and every clipboard request is refused with its texts and the clipboard
    // keeps what it held.
    void invalidSettingsRefuseEverything() {
        UploadSettings().save();
        auto state = makeState();
        QCOMPARE(state->isMonitoring(), false);
        QCOMPARE(state->lastUploadStatus(), u"Ready"_qs);
        QCOMPARE(state->uploadService().uploadTimeout(), 60.0);
        QVERIFY(!state->screenshotMonitor());
        QVERIFY(state->hasHotkey());
        QTRY_VERIFY(logText().contains(u"✅ Notification permission granted\n"_qs));
        QVERIFY(logText().contains(u"✅ Global hotkey registered: ⌘⇧U\n"_qs));

        state->stopMonitoring();
        QCOMPARE(state->lastUploadStatus(), u"Monitoring stopped"_qs);
        QCOMPARE(state->isMonitoring(), false);

        QSignalSpy monitoring(state.get(), &AppState::isMonitoringChanged);
        state->startMonitoring();
        QCOMPARE(monitoring.count(), 1);
        QVERIFY(state->isMonitoring() && state->screenshotMonitor());
        QCOMPARE(state->lastUploadStatus(), u"Monitoring for screenshots..."_qs);
        QVERIFY(logText().contains(
            u"🚀 Starting monitoring...\n🚀 Settings valid: false\n🚀 Server: \n"_qs));
        const ScreenshotMonitor* monitor = state->screenshotMonitor();
        state->startMonitoring();
        QVERIFY(logText().contains(u"⚠️ Already monitoring, skipping start\n"_qs));
        QCOMPARE(state->screenshotMonitor(), monitor);
        QCOMPARE(monitoring.count(), 1);

        writeFile(desktop() + u"/Screenshot 2025-03-01 at 10.00.00.png"_qs, "png");
        QTRY_COMPARE_WITH_TIMEOUT(notificationsTitled(u"Upload Error"_qs), 1, 20000);
        QCOMPARE(state->lastUploadStatus(), u"Error: Settings not configured"_qs);
        QVERIFY(logText().contains(
            u"🎯 handleNewScreenshot called for: Screenshot 2025-03-01 at 10.00.00.png\n❌ Settings not valid\n"_qs));
        const NotifyRecorder::Call refusal = m_recorder->calls().last();
        QCOMPARE(refusal.body, u"Please configure server settings first"_qs);
        QCOMPARE(refusal.hints.value(u"urgency"_qs).value<uchar>(), uchar(2));

        const ClipboardOwner owner("keep me", u"UTF8_STRING"_qs);
        const QString statusBefore = state->lastUploadStatus();
        state->uploadClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(notificationsTitled(u"Upload Error"_qs), 2, 20000);
        QCOMPARE(state->lastUploadStatus(), statusBefore);
        QCOMPARE(ClipboardOwner::readText(), QByteArray("keep me"));

        state->stopMonitoring();
        QCOMPARE(state->isMonitoring(), false);
        QVERIFY(!state->screenshotMonitor());
        QCOMPARE(state->lastUploadStatus(), u"Monitoring stopped"_qs);
        finish(state);
    }

    void storedPasswordFollowsTheLastText_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one after another") << QStringList{u"first"_qs, u"second"_qs, u"third"_qs};
        QTest::newRow("ending empty") << QStringList{u"kept"_qs, u""_qs};
        QTest::newRow("empty, then one") << QStringList{u""_qs, u"after empty"_qs};
        QStringList typing;
        for (int i = 1; i <= 40; ++i)
            typing << u"typed password"_qs.left(i % 15);
        QTest::newRow("typed key by key") << typing;
    }

    // storePassword returns at once and the flag follows each text; a read started after the
    // last call, as an upload or a connection test makes it, gets that text, and the store
    // ends holding it.
    void storedPasswordFollowsTheLastText() {
        QFETCH(QStringList, texts);
        QVERIFY(KeychainHelper::savePassword(u"before"_qs));
        auto state = makeState();
        for (const QString& text : texts) {
            state->storePassword(text);
            QCOMPARE(state->hasStoredPassword(), !text.isEmpty());
        }
        QCOMPARE(TestSupport::await(StoredPassword::load()), texts.last());
        QCOMPARE(KeychainHelper::loadPassword().value_or(u"<none>"_qs), texts.last());
        QCOMPARE(state->hasStoredPassword(), !texts.last().isEmpty());
        finish(state);
    }

    void screenshotEndsOnTheServer_data() {
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("encodedName");
        QTest::addColumn<QString>("folder"); // under the home; "" is the Desktop
        QTest::newRow("ssh key") << true << u"Screenshot 2025-04-02 at 11.22.33.png"_qs
                                 << u"Screenshot%202025-04-02%20at%2011.22.33.png"_qs << QString();
        QTest::newRow("password, no .ssh in the home")
            << false << u"Screenshot 2025-04-02 at 11.22.34.png"_qs
            << u"Screenshot%202025-04-02%20at%2011.22.34.png"_qs << QString();
        // A tool's own folder, made by its first screenshot; any image name counts there.
        QTest::newRow("ssh key, into the screenshot tool's folder made on the first shot")
            << true << u"2025-04-02_11-22-35.png"_qs << u"2025-04-02_11-22-35.png"_qs
            << u"Pictures/Screenshots"_qs;
    }

    // A screenshot saved into the watched folder ends on the server, its address (name encoded)
    // on the clipboard, with the status texts and notifications in order; with the key in the
    // home, or with the stored password when the home has no .ssh.
    void screenshotEndsOnTheServer() {
        if (!haveServer())
            QSKIP("needs root for the SSH server and its account");
        QFETCH(bool, withKeys);
        QFETCH(QString, name);
        QFETCH(QString, encodedName);
        QFETCH(QString, folder);
        const QString saveIn = folder.isEmpty() ? desktop() : QDir::homePath() + u'/' + folder;
        if (!folder.isEmpty()) {
            writeFile(spectacleRc(), "[General]\n");
            QDir(QDir::homePath() + u"/Pictures"_qs).removeRecursively();
        }
        const auto forgetTool = qScopeGuard([] { QFile::remove(spectacleRc()); });
        const QString aside = clientSsh() + u".aside"_qs;
        if (!withKeys)
            QVERIFY(QDir().rename(clientSsh(), aside));
        const auto restoreKeys = qScopeGuard([&] {
            if (!withKeys) {
                QDir(clientSsh()).removeRecursively(); // sftp's record of the host key
                QDir().rename(aside, clientSsh());
            }
        });
        const QString login =
            withKeys ? u"Accepted publickey for "_qs : u"Accepted password for "_qs;
        const qsizetype logins = m_server->logText().count(login);
        useServerSettings();
        auto state = makeState();
        state->startMonitoring();
        const int before = int(m_recorder->calls().size());
        const int uploaded = notificationsTitled(u"✅ Screenshot Uploaded"_qs);

        QVERIFY(QDir().mkpath(saveIn));
        writeFile(saveIn + u"/"_qs + name, "screenshot bytes");
        QTRY_COMPARE_WITH_TIMEOUT(notificationsTitled(u"✅ Screenshot Uploaded"_qs), uploaded + 1,
                                  30000);

        QCOMPARE(readFile(m_accountHome + u"/"_qs + name), QByteArray("screenshot bytes"));
        QCOMPARE(m_server->logText().count(login), logins + 1);
        QVERIFY(!logText().contains(u"SSH key auth failed"_qs));
        const QString url = publicPrefix + encodedName;
        QCOMPARE(QString::fromUtf8(ClipboardOwner::readText()), url);
        QCOMPARE(m_statuses.mid(m_statuses.size() - 2),
                 (QStringList{u"📤 Uploading "_qs + name + u"..."_qs, u"✅ Uploaded: "_qs + name}));
        // The first start of watching with this server also said where screenshots go.
        QList<NotifyRecorder::Call> calls = m_recorder->calls().mid(before);
        calls.removeIf([](const NotifyRecorder::Call& call) {
            return call.summary == u"New Upload Destination"_qs;
        });
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].summary, u"Uploading Screenshot"_qs);
        QCOMPARE(calls[0].body, name);
        QCOMPARE(calls[1].body, u"URL copied to clipboard: "_qs + url);
        QCOMPARE(calls[1].hints.value(u"urgency"_qs).value<uchar>(), uchar(1));
        QVERIFY(QFile::exists(saveIn + u"/"_qs + name)); // the screenshot stays
        finish(state);
    }

    // Watching covers the Desktop, the screenshot tools' folders (logged with the tool) and the
    // user's own folders with their choice of every new image.
    void watchesEveryFolder() {
        writeFile(spectacleRc(), "[ImageSave]\nimageSaveLocation=file://" +
                                     QFile::encodeName(QDir::homePath()) + "/Grabs\n");
        const WatchedFolders own{
            {{u"/srv/shots"_qs, true}, {QDir::homePath() + u"/Work"_qs, false}}};
        QVERIFY(own.save());
        const auto forget = qScopeGuard([] {
            QFile::remove(spectacleRc());
            WatchedFolders().save();
        });
        // An earlier case saved into Pictures/Screenshots: watched while it exists, for
        // screenshot names, though no tool is detected for it.
        const QString screenshots = QDir::homePath() + u"/Pictures/Screenshots"_qs;
        QVERIFY(QDir().mkpath(screenshots));
        auto state = makeState();
        state->startMonitoring();
        QVERIFY(state->screenshotMonitor());
        // The tool's own file names go with its folder, and only with it.
        QList<ScreenshotMonitor::Folder> folders = state->screenshotMonitor()->folders();
        for (ScreenshotMonitor::Folder& folder : folders) {
            QCOMPARE(folder.ownNames.isEmpty(), folder.path != QDir::homePath() + u"/Grabs"_qs);
            folder.ownNames.clear();
        }
        QCOMPARE(folders,
                 (QList<ScreenshotMonitor::Folder>{{desktop(), false},
                                                   {QDir::homePath() + u"/Grabs"_qs, true},
                                                   {screenshots, false},
                                                   {u"/srv/shots"_qs, true},
                                                   {QDir::homePath() + u"/Work"_qs, false}}));
        QVERIFY(logText().contains(u"📸 Screenshots folder: "_qs + screenshots + u"\n"_qs));
        QVERIFY(logText().contains(u"📸 Spectacle saves screenshots in: "_qs + QDir::homePath() +
                                   u"/Grabs\n"_qs));
        finish(state);
    }

    void clipboardContentIsUploaded_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << u"file"_qs;
        QTest::newRow("text") << u"text"_qs;
        QTest::newRow("image") << u"image"_qs;
    }

    // A copied file, text and an image each end on the server; temporary files are gone after.
    void clipboardContentIsUploaded() {
        if (!haveServer())
            QSKIP("needs root for the SSH server and its account");
        QFETCH(QString, kind);
        useServerSettings();
        auto state = makeState();
        const int before = int(m_recorder->calls().size());

        QByteArray expected;
        QString remoteName;
        QString status;
        QString title;
        QString displayName;
        std::unique_ptr<ClipboardOwner> owner;
        const QString seconds = QString::number(QDateTime::currentSecsSinceEpoch());
        if (kind == u"file") {
            const QString path = TestSupport::testRoot() + u"/copied file.txt"_qs;
            expected = "a copied file";
            writeFile(path, expected);
            owner = std::make_unique<ClipboardOwner>(QUrl::fromLocalFile(path).toEncoded() + "\r\n",
                                                     u"text/uri-list"_qs);
            remoteName = u"copied file.txt"_qs;
            status = u"📤 Uploading copied file.txt from clipboard..."_qs;
            title = u"Uploading from Clipboard"_qs;
            displayName = remoteName;
        } else if (kind == u"text") {
            expected = "héllo from the clipboard";
            owner = std::make_unique<ClipboardOwner>(expected, u"UTF8_STRING"_qs);
            status = u"📤 Uploading text from clipboard..."_qs;
            title = u"Uploading Text"_qs;
            displayName = u"clipboard text"_qs;
        } else {
            QImage image(16, 9, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            owner = std::make_unique<ClipboardOwner>(png, u"image/png"_qs);
            status = u"📤 Uploading image from clipboard..."_qs;
            title = u"Uploading Image"_qs;
            displayName = u"clipboard image"_qs;
        }

        state->uploadClipboard();
        QTRY_VERIFY_WITH_TIMEOUT(m_recorder->calls().size() >= before + 2, 30000);
        const QList<NotifyRecorder::Call> calls = m_recorder->calls().mid(before);
        QCOMPARE(calls[0].summary, title);
        QVERIFY2(calls[1].summary == u"✅ Screenshot Uploaded"_qs, qPrintable(calls[1].body));
        QCOMPARE(m_statuses.mid(m_statuses.size() - 2),
                 (QStringList{status, u"✅ Uploaded: "_qs + displayName}));

        const QString url = QString::fromUtf8(ClipboardOwner::readText());
        QVERIFY2(url.startsWith(publicPrefix), qPrintable(url));
        const QString encodedName = url.mid(publicPrefix.size());
        if (kind == u"file") {
            QCOMPARE(encodedName, u"copied%20file.txt"_qs);
        } else {
            // "clipboard_{seconds}" with the time of the upload (it may have passed one second).
            const QString extension = kind == u"text" ? u".txt"_qs : u".png"_qs;
            QVERIFY2(encodedName.startsWith(u"clipboard_"_qs) && encodedName.endsWith(extension),
                     qPrintable(encodedName));
            const qint64 stamp = encodedName.mid(10, encodedName.size() - 10 - 4).toLongLong();
            QVERIFY2(qAbs(stamp - seconds.toLongLong()) <= 2, qPrintable(encodedName));
            remoteName = encodedName;
        }
        const QString uploadedPath = m_accountHome + u"/"_qs + remoteName;
        const QByteArray uploaded = readFile(uploadedPath);
        // A web server running as another user serves the public URL from this file.
        QVERIFY(QFile::permissions(uploadedPath) & QFile::ReadOther);
        if (kind == u"image") {
            QImage back;
            QVERIFY(back.loadFromData(uploaded, "PNG"));
            QCOMPARE(back.size(), QSize(16, 9));
            QCOMPARE(back.pixelColor(8, 4), QColor(Qt::blue));
        } else {
            QCOMPARE(uploaded, expected);
        }
        finish(state);
    }

    // An upload asked for right after start-up, before the first answer on whether a password
    // is stored has come, waits for that answer instead of refusing the settings as invalid.
    void uploadAtStartWaitsForThePasswordAnswer() {
        if (!haveServer())
            QSKIP("needs root for the SSH server and its account");
        useServerSettings();
        const ClipboardOwner owner("copied before the program knew", u"UTF8_STRING"_qs);
        const int uploaded = notificationsTitled(u"✅ Screenshot Uploaded"_qs);
        auto state = std::make_unique<AppState>();
        QVERIFY(!state->hasStoredPassword());
        state->uploadClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(notificationsTitled(u"✅ Screenshot Uploaded"_qs), uploaded + 1,
                                  30000);
        QVERIFY(!logText().contains(u"❌ Settings not valid"_qs));
        finish(state);
    }

    // The shortcut pressed in another program's window starts exactly one upload and never
    // reaches that window; near-misses reach it and start nothing.
    void shortcutStartsExactlyOneClipboardUpload() {
        if (!haveServer())
            QSKIP("needs root for the SSH server and its account");
        useServerSettings();
        auto state = makeState();
        QVERIFY(state->hasHotkey());
        KeyTarget target;
        QVERIFY(target.isReady());
        const ClipboardOwner owner("sent with the shortcut", u"UTF8_STRING"_qs);
        const int uploaded = notificationsTitled(u"✅ Screenshot Uploaded"_qs);
        const qsizetype triggered = logText().count(u"📋 Upload clipboard triggered"_qs);
        const qsizetype texts = m_recorder->summaries().count(u"Uploading Text"_qs);

        QCOMPARE(target.pressAndCollect(u"super+shift+u"_qs), QList<int>());
        QTRY_COMPARE_WITH_TIMEOUT(notificationsTitled(u"✅ Screenshot Uploaded"_qs), uploaded + 1,
                                  30000);
        for (const QString& nearMiss :
             {u"super+u"_qs, u"shift+u"_qs, u"super+shift+alt+u"_qs, u"ctrl+super+shift+u"_qs})
            QCOMPARE(target.pressAndCollect(nearMiss), QList<int>{30});
        QCOMPARE(logText().count(u"📋 Upload clipboard triggered"_qs), triggered + 1);
        QCOMPARE(m_recorder->summaries().count(u"Uploading Text"_qs), texts + 1);
        QVERIFY(ClipboardOwner::readText().startsWith(publicPrefix.toUtf8() + "clipboard_"));
        finish(state);
    }

    // Twenty screenshots saved within one second are all uploaded, each once, and leave no
    // temporary file behind. Uploads under way together share one summary notification,
    // updated in its place: the server is never handed a notification per file.
    void manyScreenshotsAtOnce() {
        if (!haveServer())
            QSKIP("needs root for the SSH server and its account");
        useServerSettings();
        auto state = makeState();
        state->startMonitoring();
        const qsizetype from = m_recorder->calls().size();
        QStringList names;
        for (int i = 0; i < 20; ++i) {
            names << u"Screenshot 2025-06-07 at 08.09.%1.png"_qs.arg(i, 2, 10, QChar(u'0'));
            writeFile(desktop() + u"/"_qs + names.last(), "shot " + QByteArray::number(i));
        }
        // What the results say, summaries counted for as many uploads as they name.
        const QRegularExpression summary(u"^✅ (\\d+) screenshots uploaded$"_qs);
        const auto uploaded = [&] {
            int count = 0;
            for (const NotifyRecorder::Call& call : m_recorder->calls().mid(from)) {
                if (call.summary == u"✅ Screenshot Uploaded")
                    ++count;
                else if (const auto match = summary.match(call.summary); match.hasMatch())
                    count += match.captured(1).toInt();
            }
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(uploaded(), 20, 90000);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(readFile(m_accountHome + u"/"_qs + names[i]), "shot " + QByteArray::number(i));
            QCOMPARE(
                logText().count(u"🎯 handleNewScreenshot called for: "_qs + names[i] + u"\n"_qs), 1);
        }
        QCOMPARE(notificationsTitled(u"❌ Upload Failed"_qs), 0);
        finish(state);
        QCOMPARE(uploaded(), 20);
        // Each notification that is not a new one takes the place of one shown before it.
        const QList<NotifyRecorder::Call> calls = m_recorder->calls().mid(from);
        QSet<uint> ids;
        int fresh = 0;
        for (const NotifyRecorder::Call& call : calls) {
            if (call.replacesId == 0)
                ++fresh;
            else
                QVERIFY(ids.contains(call.replacesId));
            ids.insert(call.id);
        }
        qInfo("%lld notifications posted, %d of them new ones",
              static_cast<long long>(calls.size()), fresh);
        QVERIFY2(fresh < 20, qPrintable(QString::number(fresh)));
    }

    void toldWithoutUploadingBeforeTheProgram_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("status"); // how the status line ends, from its start
        QTest::addColumn<QString>("title");  // the one notification
        QTest::newRow("the network is down")
            << u"offline"_qs << u"⏳ 1 upload waiting: the network is down"_qs
            << u"⏳ Upload Waiting"_qs;
        QTest::newRow("the server held after a failure")
            << u"held"_qs << u"⏳ 2 uploads waiting: the server does not answer"_qs
            << u"⏳ Upload Waiting"_qs;
        QTest::newRow("a file that cannot be cleaned")
            << u"damaged"_qs
            << u"❌ Upload failed: The location and camera data could not be removed (a PNG "
               "chunk at byte 8 runs past the end of the file)"_qs
            << u"❌ Upload Failed"_qs;
    }

    // A screenshot that waits, or is refused, before its transfer program could start is told
    // as that alone, in the status line and in its one notification: never as uploading, and
    // no program is started for it.
    void toldWithoutUploadingBeforeTheProgram() {
        QFETCH(QString, cause);
        QFETCH(QString, status);
        QFETCH(QString, title);
        UploadSettings settings; // FTP where nothing listens: an attempt fails at once
        settings.serverType = UploadSettings::ServerType::ftp;
        settings.hostname = u"127.0.0.1"_qs;
        settings.port = 1;
        settings.username = u"shots"_qs;
        settings.publicURLBase = publicBase;
        settings.save();
        QVERIFY(KeychainHelper::savePassword(u"not used"_qs));
        std::optional<StandInNetworkManager> network;
        if (cause == u"offline") {
            network.emplace(StandInNetworkManager::disconnected);
            QVERIFY(network->isRegistered());
        }
        RetryPolicy::Schedule slow;
        slow.first = {std::chrono::hours(1)};
        auto state = makeState({}, slow);
        if (network)
            QTRY_VERIFY(state->uploadQueue().isOffline());
        state->startMonitoring();
        const QString stem = u"Screenshot 2025-09-01 at 10.00.0"_qs;
        const auto removeShots = qScopeGuard([&] {
            QFile::remove(desktop() + u'/' + stem + u"0.png"_qs);
            QFile::remove(desktop() + u'/' + stem + u"1.png"_qs);
        });
        if (cause == u"held") {
            writeFile(desktop() + u'/' + stem + u"0.png"_qs, "first");
            QTRY_COMPARE_WITH_TIMEOUT(state->uploadQueue().waiting().size(), 1, 30000);
        }
        const auto attempts = [] {
            return StdoutCapture::instance()
                .linesStartingWith(u"🔍 Executing: /usr/bin/curl"_qs)
                .size();
        };
        const qsizetype attemptsBefore = attempts();
        const qsizetype from = m_recorder->calls().size();
        const qsizetype statusesFrom = m_statuses.size();
        const QString name = stem + u"1.png"_qs;
        const QByteArray brokenPng = QByteArray("\x89PNG\r\n\x1a\n", 8) +
                                     QByteArray("\0\x10\0\0IDAT", 8) + "cut short" +
                                     QByteArray("\0\0\0\0IEND\xae\x42\x60\x82", 12);
        writeFile(desktop() + u'/' + name, cause == u"damaged" ? brokenPng : "second");

        const auto told = [&] {
            QList<NotifyRecorder::Call> calls = m_recorder->calls().mid(from);
            calls.removeIf([](const NotifyRecorder::Call& call) {
                return call.summary == u"New Upload Destination"_qs;
            });
            return calls;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!told().isEmpty(), 30000);
        QTRY_VERIFY(state->lastUploadStatus().startsWith(status));
        QCOMPARE(told().size(), 1);
        QCOMPARE(told().first().summary, title);
        QVERIFY2(told().first().body.contains(cause == u"damaged" ? u"PNG"_qs : name),
                 qPrintable(told().first().body));
        for (const QString& shown : m_statuses.mid(statusesFrom))
            QVERIFY2(!shown.startsWith(u"📤"_qs), qPrintable(shown));
        QCOMPARE(attempts(), attemptsBefore);
        // Nothing kept for the cases after this one.
        for (const UploadQueue::Waiting& waiting : state->uploadQueue().waiting())
            QVERIFY(state->uploadQueue().remove(waiting.id));
        finish(state);
    }

    void serverDownThenBack_data() {
        QTest::addColumn<bool>("restartBetween");
        QTest::newRow("running on") << false;
        QTest::newRow("quit and started again") << true;
    }

    // Screenshots taken while the server is down wait, each with one notification and the
    // clipboard left alone; once the server is back, all of them arrive, the first one first,
    // with nothing asked of the user. Quitting meanwhile loses none of them.
    void serverDownThenBack() {
        QFETCH(bool, restartBetween);
        if (!haveServer())
            QSKIP("needs root for the SSH server and its account");
        useServerSettings();
        RetryPolicy::Schedule quick;
        quick.first = {std::chrono::milliseconds(200)};
        quick.every = std::chrono::milliseconds(200);
        auto state = makeState(shortLimits(), quick);
        state->startMonitoring();
        const ClipboardOwner owner("before the failure", u"UTF8_STRING"_qs);
        m_server->stop();
        const int waitingBefore = notificationsTitled(u"⏳ Upload Waiting"_qs);
        const int failed = notificationsTitled(u"❌ Upload Failed"_qs);
        const QString hour = restartBetween ? u"10"_qs : u"09"_qs;
        QStringList names;
        for (const QString& second : {u"11"_qs, u"12"_qs, u"13"_qs})
            names << u"Screenshot 2025-07-08 at %1.10.%2.png"_qs.arg(hour, second);
        for (const QString& name : names) {
            QFile::remove(m_accountHome + u'/' + name);
            writeFile(desktop() + u'/' + name, name.toUtf8());
            // One after another, as a user takes them.
            QTRY_VERIFY_WITH_TIMEOUT(
                logText().contains(u"📸 Screenshot callback received for: "_qs + name), 30000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(state->uploadQueue().waiting().size(), 3, 60000);
        QTRY_COMPARE(state->lastUploadStatus(),
                     u"⏳ 3 uploads waiting: the server does not answer"_qs);
        // Tried again and again meanwhile, but told once per upload.
        QTRY_VERIFY_WITH_TIMEOUT(logText().count(u"SSH key auth failed, trying password: "_qs) >= 6,
                                 60000);
        QTRY_COMPARE(notificationsTitled(u"⏳ Upload Waiting"_qs), waitingBefore + 3);
        QCOMPARE(notificationsTitled(u"❌ Upload Failed"_qs), failed);
        QCOMPARE(ClipboardOwner::readText(), QByteArray("before the failure"));

        if (restartBetween) {
            TestSupport::await(state->shutDown());
            state.reset();
            allowChildProcesses();
            state = makeState(shortLimits(), quick);
            QTRY_COMPARE_WITH_TIMEOUT(state->uploadQueue().waiting().size(), 3, 60000);
        }
        // Every upload is kept, beyond the few the history holds at hand.
        const auto stored = [&state] { return state->history().search({}, 0).result().size(); };
        const qsizetype remembered = stored();
        QVERIFY2(m_server->restart(), qPrintable(m_server->errorText()));
        QTRY_COMPARE_WITH_TIMEOUT(stored(), remembered + 3, 60000);
        for (const QString& name : names)
            QCOMPARE(readFile(m_accountHome + u'/' + name), name.toUtf8());
        // The oldest goes first: the history is newest first.
        QCOMPARE(state->history().recent().at(2).displayName, names.first());
        QCOMPARE(state->uploadQueue().size(), 0);
        QCOMPARE(notificationsTitled(u"❌ Upload Failed"_qs), failed);
        finish(state);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(AppStateTest)
#include "tst_appstate.moc"
