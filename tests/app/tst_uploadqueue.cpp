#include "ChildProcess.h"
#include "FtpTestServer.h"
#include "KeychainHelper.h"
#include "LogCapture.h"
#include "SshTestServer.h"
#include "StandInNetworkManager.h"
#include "StdoutCapture.h"
#include "TestSupport.h"
#include "UploadQueue.h"
#include "UploadService.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTcpServer>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

QCoro::Task<> runToEnd(QCoro::Task<> task) {
    co_await std::move(task);
}

bool writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder of the account's home that the account may write to.
QString accountFolder(const QString& name) {
    const QString path = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME") + u'/' + name;
    QDir().mkpath(path);
    if (const passwd* entry =
            ::getpwnam(qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT").toLocal8Bit().constData()))
        [[maybe_unused]]
        const int changed =
            ::chown(QFile::encodeName(path).constData(), entry->pw_uid, entry->pw_gid);
    return path;
}

// A queue with its outcomes gathered; the attempts' tasks run on their own.
struct QueueRig {
    explicit QueueRig(const UploadSettings& settings, RetryPolicy::Schedule schedule = {}) {
        UploadQueue::Options options = UploadQueue::defaultOptions();
        options.schedule = std::move(schedule);
        queue = std::make_unique<UploadQueue>(
            std::make_shared<const UploadService>(), [settings] { return std::optional(settings); },
            [](QCoro::Task<> task) { [[maybe_unused]] auto running = runToEnd(std::move(task)); },
            std::move(options));
        QObject::connect(queue.get(), &UploadQueue::finished, queue.get(),
                         [this](const UploadQueue::Outcome& outcome) { outcomes << outcome; });
    }

    std::unique_ptr<UploadQueue> queue;
    QList<UploadQueue::Outcome> outcomes;
};

RetryPolicy::Schedule quick() {
    RetryPolicy::Schedule schedule;
    schedule.first = {std::chrono::milliseconds(100)};
    schedule.every = std::chrono::milliseconds(100);
    return schedule;
}

} // namespace

class UploadQueueTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SshTestServer> m_ssh;
    QString m_account;
    QString m_keyFolder;

    UploadSettings sftpSettings(const QString& folder) const {
        UploadSettings settings;
        settings.serverType = UploadSettings::ServerType::sftp;
        settings.hostname = u"127.0.0.1"_qs;
        settings.port = m_ssh->port();
        settings.username = m_account;
        settings.remotePath = accountFolder(folder);
        settings.publicURLBase = u"https://files.example.org/shots"_qs;
        return settings;
    }

    // `count` screenshots of 64 KiB, each its own bytes.
    static QList<UploadQueue::Request> screenshots(const QString& folder, int count) {
        QDir().mkpath(folder);
        QList<UploadQueue::Request> requests;
        for (int n = 0; n < count; ++n) {
            const QString name = u"Screenshot %1.png"_qs.arg(n, 2, 10, QChar(u'0'));
            QByteArray bytes(64 * 1024, char('a' + n % 26));
            bytes.prepend(name.toUtf8());
            writeFile(folder + u'/' + name, bytes);
            requests.append({folder + u'/' + name, name, UploadQueue::Kind::screenshot,
                             QDateTime::currentDateTimeUtc()});
        }
        return requests;
    }

private slots:
    void initTestCase() {
        if (!TestSupport::hasPrivateNamespace())
            return;
        m_account = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT");
        const QString home = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME");
        // sshd as it comes: unauthenticated connections beyond 10 are dropped at random.
        m_ssh = std::make_unique<SshTestServer>(TestSupport::testRoot() + u"/sshd"_qs, m_account,
                                                QString(), true);
        QVERIFY2(m_ssh->isRunning(), qPrintable(m_ssh->errorText()));
        m_keyFolder = QDir::homePath() + u"/.ssh"_qs;
        QDir().mkpath(m_keyFolder);
        const QString key = SshTestServer::generateKey(m_keyFolder + u"/id_ed25519"_qs);
        QVERIFY(!key.isEmpty() && SshTestServer::authorizeKey(m_account, home, key));
        QVERIFY(
            KeychainHelper::savePassword(qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD")));
    }

    void init() { QFile::remove(UploadQueue::defaultOptions().filePath); }

    void burst_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("sftp with keys") << u"keys"_qs;
        QTest::newRow("sftp with a password") << u"password"_qs;
        QTest::newRow("ftp, four connections per address") << u"ftp"_qs;
    }

    // Fifty screenshots in one go against servers as they come: every one arrives, whole and
    // once, and no more than four transfers go to the server at a time.
    void burst() {
        QFETCH(QString, path);
        if (!m_ssh)
            QSKIP("needs root for the servers and their account");
        std::unique_ptr<FtpTestServer> ftp;
        UploadSettings settings = sftpSettings(u"burst-"_qs + path);
        if (path == u"ftp") {
            QString missing;
            if (!FtpTestServer::canRun(&missing))
                QSKIP(qPrintable(missing));
            ftp = std::make_unique<FtpTestServer>(
                FtpTestServer::Security::plain, TestSupport::testRoot() + u"/ftp"_qs, QByteArray(),
                "max_per_ip=" + QByteArray::number(UploadQueue::transfersPerServer) + "\n");
            QVERIFY2(ftp->isRunning(), qPrintable(ftp->errorText()));
            QVERIFY(KeychainHelper::savePassword(FtpTestServer::accountPassword()));
            settings.serverType = UploadSettings::ServerType::ftp;
            settings.port = ftp->port();
            settings.username = FtpTestServer::account();
            // curl's path is below the login folder.
            accountFolder(u"burst-ftp"_qs);
            settings.remotePath = u"burst-ftp"_qs;
        }
        // Without a .ssh entry in the home, the password path alone.
        const QString keysAside = m_keyFolder + u".aside"_qs;
        if (path == u"password")
            QVERIFY(QDir().rename(m_keyFolder, keysAside));

        QueueRig rig(settings, quick());
        rig.queue->resume();
        const QList<UploadQueue::Request> requests =
            screenshots(TestSupport::testRoot() + u"/shots-"_qs + path, 50);
        for (const UploadQueue::Request& request : requests)
            rig.queue->add(request);
        int most = 0;
        const bool done = QTest::qWaitFor(
            [&] {
                most = std::max(most, rig.queue->running());
                return rig.outcomes.size() >= requests.size() && rig.queue->size() == 0;
            },
            240000);
        // (ssh makes the folder again for the host key it records.)
        if (path == u"password")
            QVERIFY(QDir(m_keyFolder).removeRecursively() && QDir().rename(keysAside, m_keyFolder));
        QVERIFY(done);
        QCOMPARE(rig.outcomes.size(), requests.size());
        // Four at most, whatever else changes.
        QVERIFY2(most <= 4, qPrintable(QString::number(most)));
        QSet<QString> names;
        for (const UploadQueue::Outcome& outcome : rig.outcomes) {
            QVERIFY2(!outcome.failure, qPrintable(outcome.failure.value_or(QString())));
            names.insert(outcome.request.remoteFileName);
        }
        QCOMPARE(names.size(), requests.size());
        const QString arrived =
            path == u"ftp" ? FtpTestServer::accountHome() + u"/burst-ftp"_qs : settings.remotePath;
        for (const UploadQueue::Request& request : requests)
            QCOMPARE(readFile(arrived + u'/' + request.remoteFileName),
                     readFile(request.localPath));
    }

    // While NetworkManager says the network is down, nothing is tried, however short the
    // delays; when it is back, every waiting upload goes at once.
    void networkDownHoldsEveryAttempt() {
        if (!m_ssh)
            QSKIP("needs root for the servers and their account");
        StandInNetworkManager network(StandInNetworkManager::disconnected);
        QVERIFY(network.isRegistered());
        QueueRig rig(sftpSettings(u"offline"_qs), quick());
        QTRY_VERIFY(rig.queue->isOffline());
        rig.queue->resume();
        const qsizetype connections = m_ssh->logText().count(u"Connection from"_qs);
        const QList<UploadQueue::Request> requests =
            screenshots(TestSupport::testRoot() + u"/shots-offline"_qs, 3);
        for (const UploadQueue::Request& request : requests)
            rig.queue->add(request);
        QCOMPARE(rig.queue->waiting().size(), 3);
        QCOMPARE(rig.queue->statusText(), u"⏳ 3 uploads waiting: the network is down"_qs);
        // Many retry periods pass: still no connection at all.
        QTest::qWait(1000);
        QCOMPARE(m_ssh->logText().count(u"Connection from"_qs), connections);
        QCOMPARE(rig.queue->running(), 0);
        QVERIFY(rig.outcomes.isEmpty());

        network.setState(StandInNetworkManager::connectedGlobal);
        QTRY_COMPARE_WITH_TIMEOUT(rig.outcomes.size(), 3, 60000);
        for (const UploadQueue::Outcome& outcome : rig.outcomes)
            QVERIFY2(!outcome.failure, qPrintable(outcome.failure.value_or(QString())));
        QCOMPARE(rig.queue->statusText(), QString());
    }

    // Quitting stops an upload under way and keeps it: the next start tries it again.
    void quitKeepsTheUploadUnderWay() {
        QTcpServer silent; // accepts and never says a word
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        UploadSettings settings;
        settings.serverType = UploadSettings::ServerType::ftp;
        settings.hostname = u"127.0.0.1"_qs;
        settings.port = silent.serverPort();
        settings.username = u"shots"_qs;
        settings.publicURLBase = u"https://files.example.org/shots"_qs;
        const QList<UploadQueue::Request> requests =
            screenshots(TestSupport::testRoot() + u"/shots-quit"_qs, 1);
        {
            QueueRig rig(settings);
            rig.queue->resume();
            rig.queue->add(requests.first());
            QCOMPARE(rig.queue->running(), 1);
            QTRY_VERIFY(silent.hasPendingConnections());
            rig.queue->shutDown();
            stopAllChildProcesses(std::chrono::milliseconds(300));
            QTRY_COMPARE(rig.queue->running(), 0);
            QVERIFY(rig.outcomes.isEmpty());
        }
        allowChildProcesses();
        QueueRig again(settings);
        QCOMPARE(again.queue->size(), 1);
        QCOMPARE(again.queue->waiting().size(), 0);
        again.queue->shutDown();
    }

    // A queue file that is not ours to trust is set aside and the queue starts empty; a sound
    // one loses only the uploads whose files are gone. The files named are never touched.
    void keptQueueIsReadWithCare_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("logged");
        const QString shot = QDir::homePath() + u"/kept.png"_qs;
        const QString userFile = QDir::homePath() + u"/letter.txt"_qs;
        const auto queueOf = [](const QJsonArray& uploads) {
            return QJsonDocument(QJsonObject{{u"uploads"_qs, uploads}}).toJson();
        };
        const auto upload = [](const QString& path, const QString& kind,
                               const QString& remote = u"kept.png"_qs) {
            return QJsonObject{{u"path"_qs, path},
                               {u"remoteName"_qs, remote},
                               {u"kind"_qs, kind},
                               {u"time"_qs, u"2026-12-18T10:00:00.000Z"_qs}};
        };
        QTest::newRow("sound, one file gone")
            << queueOf({upload(shot, u"screenshot"_qs),
                        upload(QDir::homePath() + u"/gone.png"_qs, u"screenshot"_qs)})
            << 1
            << u"⚠️ Dropped a waiting upload: %1/gone.png is gone"_qs.arg(QDir::homePath());
        QTest::newRow("not JSON") << QByteArray("{\"uploads\": [") << 0
                                  << u"⚠️ Could not read the upload queue"_qs;
        QTest::newRow("no list")
            << QByteArray("{\"uploads\": 3}") << 0
            << u"⚠️ Could not read the upload queue (no list of uploads)"_qs;
        // The queue removes a clipboard upload's file when it ends: never one of the user's.
        QTest::newRow("clipboard upload outside its folder")
            << queueOf({upload(userFile, u"clipboardText"_qs)}) << 0
            << u"a clipboard upload outside the clipboard folder"_qs;
        QTest::newRow("remote name that is a path")
            << queueOf({upload(shot, u"screenshot"_qs, u"../../etc/x.png"_qs)}) << 0
            << u"upload 1 is not an upload"_qs;
        QTest::newRow("unknown kind")
            << queueOf({upload(shot, u"anything"_qs)}) << 0 << u"upload 1 is not an upload"_qs;
    }

    void keptQueueIsReadWithCare() {
        QFETCH(QByteArray, contents);
        QFETCH(int, kept);
        QFETCH(QString, logged);
        const QString shot = QDir::homePath() + u"/kept.png"_qs;
        const QString userFile = QDir::homePath() + u"/letter.txt"_qs;
        QVERIFY(writeFile(shot, "png") && writeFile(userFile, "dear"));
        const QString file = UploadQueue::defaultOptions().filePath;
        QFile::remove(file + u".bad"_qs);
        QVERIFY(writeFile(file, contents));

        const LogCapture log;
        UploadSettings settings;
        QueueRig rig(settings);
        QCOMPARE(rig.queue->size(), kept);
        QVERIFY2(log.lines().join(u'\n').contains(logged), qPrintable(log.lines().join(u'\n')));
        QCOMPARE(QFile::exists(file + u".bad"_qs), kept == 0);
        rig.queue->shutDown();
        rig.queue.reset();
        QCOMPARE(readFile(userFile), QByteArray("dear"));
        QCOMPARE(readFile(shot), QByteArray("png"));
        // What is kept now is written back whole.
        const QJsonDocument now = QJsonDocument::fromJson(readFile(file));
        QCOMPARE(now.object().value(u"uploads"_qs).toArray().size(), kept);
    }

    // A link or a FIFO in the queue file's place is not read (a FIFO would block for ever).
    void queueFileThatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link") << u"link"_qs;
        QTest::newRow("fifo") << u"fifo"_qs;
    }

    void queueFileThatIsNoFile() {
        QFETCH(QString, kind);
        const QString file = UploadQueue::defaultOptions().filePath;
        QFile::remove(file);
        QFile::remove(file + u".bad"_qs);
        const QString elsewhere = QDir::homePath() + u"/elsewhere.json"_qs;
        QVERIFY(writeFile(elsewhere, "{\"uploads\": []}"));
        if (kind == u"link")
            QVERIFY(QFile::link(elsewhere, file));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        const LogCapture log;
        QueueRig rig{UploadSettings()};
        QCOMPARE(rig.queue->size(), 0);
        QVERIFY2(log.lines().join(u'\n').contains(u"(not a regular file)"_qs),
                 qPrintable(log.lines().join(u'\n')));
        QCOMPARE(readFile(elsewhere), QByteArray("{\"uploads\": []}"));
        QFile::remove(file + u".bad"_qs);
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(UploadQueueTest)
#include "tst_uploadqueue.moc"
