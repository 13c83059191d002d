#include "AwaitTask.h"
#include "KeychainHelper.h"
#include "LogCapture.h"
#include "PrivateTempDir.h"
#include "RemoteLocation.h"
#include "SftpCommands.h"
#include "SftpUpload.h"
#include "SshTestServer.h"
#include "StdoutCapture.h"
#include "SystemError.h"
#include "TestSupport.h"
#include "UploadError.h"
#include "UploadService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(std::optional<UploadError>)

// How QCOMPARE shows a verdict.
char* toString(const std::optional<UploadError>& verdict) {
    return qstrdup(verdict ? qPrintable(verdict->errorDescription()) : "success");
}
Q_DECLARE_METATYPE(TransferLimits)

using TestSupport::await;

namespace {

const QString fallbackLine = QStringLiteral("SSH key auth failed, trying password: ");

// A host name whose IPv6 address refuses (the servers listen on 127.0.0.1 alone) and whose
// IPv4 address serves.
const QString dualStackHost = QStringLiteral("pellidor-dual");

// Short limits for the cases that wait on a silent peer.
TransferLimits limitsOf(int connectMs, int sftpWaitMs, int expectWaitMs) {
    TransferLimits limits;
    limits.sftpConnectTimeout = std::chrono::milliseconds(connectMs);
    limits.sftpWait = std::chrono::milliseconds(sftpWaitMs);
    limits.expectPromptTimeout = std::chrono::milliseconds(connectMs);
    limits.expectWait = std::chrono::milliseconds(expectWaitMs);
    return limits;
}

QString home() {
    return QDir::homePath();
}
QString clientSsh() {
    return home() + QStringLiteral("/.ssh");
}

bool chownToAccount(const QString& path, const QString& account) {
    return TestSupport::runProgram(QStringLiteral("/usr/bin/chown"),
                                   {account + u':' + account, path}) == 0;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SftpUploadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!TestSupport::hasPrivateNamespace())
            QSKIP("needs the harness's private mount namespace (run as root)");
        m_account = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT");
        m_accountPassword = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD");
        m_accountHome = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME");
        QVERIFY(!m_account.isEmpty() && !m_accountPassword.isEmpty() && !m_accountHome.isEmpty());
        m_server = std::make_unique<SshTestServer>(
            TestSupport::testRoot() + QStringLiteral("/sshd"), m_account);
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorText()));
        // sshd sends its banner on every login; sftp writes it to standard error.
        m_bannerServer = std::make_unique<SshTestServer>(
            TestSupport::testRoot() + QStringLiteral("/sshd-banner"), m_account,
            QStringLiteral("Authorised use only. Report errors to admin@example.org.\n"));
        QVERIFY2(m_bannerServer->isRunning(), qPrintable(m_bannerServer->errorText()));
        QVERIFY(TestSupport::addDualStackHostName(dualStackHost));

        m_localFile = TestSupport::testRoot() + QStringLiteral("/shot one.png");
        QFile file(m_localFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        m_payload = QByteArray("\x89PNG pellidor ") + QByteArray::number(::getpid());
        file.write(m_payload);
    }

    void init() {
        // Each case starts without a .ssh entry, with the account's own password stored and
        // an empty upload folder.
        QDir(clientSsh()).removeRecursively();
        QVERIFY(SshTestServer::setAccountPassword(m_account, m_accountPassword));
        QVERIFY(KeychainHelper::savePassword(m_accountPassword));
        m_secrets = {m_accountPassword};
        for (const QString& name : {QStringLiteral("uploads"), QStringLiteral("My Shots")}) {
            const QString folder = m_accountHome + u'/' + name;
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(chownToAccount(folder, m_account));
        }
        m_capture = std::make_unique<LogCapture>();
    }

    void cleanup() {
        const QString log = logText();
        m_capture.reset();
        for (const QString& secret : std::as_const(m_secrets))
            QVERIFY2(!log.contains(secret), "a password reached the log");

        // No batch file or script is left behind, whatever the outcome.
        const auto dir = PrivateTempDir::path();
        QVERIFY(dir);
        const QStringList left = QDir(*dir).entryList(
            {QStringLiteral("sftp_batch_*"), QStringLiteral("sftp_expect_*")}, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }

    void keyLoginRecordsTheHostKeyOnFirstContact() {
        // A wrong stored password: only the key can make this succeed. ssh reads keys from the
        // account's home in the password database, whatever $HOME says, and so does the choice.
        useKeys(true);
        storePassword(QStringLiteral("not the password"));
        const QByteArray realHome = qgetenv("HOME");
        const QString elsewhere = TestSupport::testRoot() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        qputenv("HOME", QFile::encodeName(elsewhere));
        const auto verdict = upload(settings(QStringLiteral("uploads")), QStringLiteral("key.png"));
        qputenv("HOME", realHome);
        QCOMPARE(verdict, std::nullopt);
        QCOMPARE(contentsOf(m_accountHome + QStringLiteral("/uploads/key.png")), m_payload);
        QVERIFY(!logText().contains(fallbackLine));

        QByteArray found;
        QCOMPARE(TestSupport::runProgram(
                     QStringLiteral("/usr/bin/ssh-keygen"),
                     {QStringLiteral("-F"), QStringLiteral("[127.0.0.1]:%1").arg(m_server->port()),
                      QStringLiteral("-f"), clientSsh() + QStringLiteral("/known_hosts")},
                     &found),
                 0);
        QVERIFY(!found.isEmpty());

        // Known now: the second upload goes the same way.
        QCOMPARE(upload(settings(QStringLiteral("My Shots")), QStringLiteral("again.png")),
                 std::nullopt);
        QCOMPARE(contentsOf(m_accountHome + QStringLiteral("/My Shots/again.png")), m_payload);
    }

    void passwordLogin_data() {
        QTest::addColumn<QString>("accountPassword"); // empty: the account's own
        QTest::addColumn<QString>("storedPassword");  // empty: the account's password
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("remoteName");
        QTest::addColumn<std::optional<UploadError>>("verdict");
        const auto success = std::optional<UploadError>();
        QTest::newRow("plain") << ""
                               << ""
                               << "uploads"
                               << "pw.png" << success;
        const QString awkward = QStringLiteral("-a\"b $HOME [exec id] {x} \\c\\");
        QTest::newRow("quotes, dollar, brackets, braces, backslashes, blank, leading dash")
            << awkward << awkward << "uploads"
            << "pw.png" << success;
        QTest::newRow("folder with a blank") << ""
                                             << ""
                                             << "My Shots"
                                             << "pw.png" << success;
        QTest::newRow("file named like a failure")
            << ""
            << ""
            << "uploads"
            << "timed out, Authentication failed.png" << success;
        // The expect script's own prompts, in the batch lines that sftp echoes.
        QTest::newRow("file named like the prompts")
            << ""
            << ""
            << "uploads"
            << "Permission denied password: x.png" << success;
        QTest::newRow("file named like the prompts, the other way round")
            << ""
            << ""
            << "uploads"
            << "password: Permission denied.png" << success;
        QTest::newRow("wrong password")
            << ""
            << "wrong password"
            << "uploads"
            << "pw.png" << std::optional(UploadError::authenticationFailed());
        QTest::newRow("missing folder")
            << ""
            << ""
            << "no such folder"
            << "pw.png"
            << std::optional(UploadError::uploadFailed("SFTP authentication or upload failed"));
    }
    void passwordLogin() {
        QFETCH(QString, accountPassword);
        QFETCH(QString, storedPassword);
        QFETCH(QString, folder);
        QFETCH(QString, remoteName);
        QFETCH(std::optional<UploadError>, verdict);
        if (!accountPassword.isEmpty()) {
            QString error;
            QVERIFY2(SshTestServer::setAccountPassword(m_account, accountPassword, &error),
                     qPrintable(error));
            m_secrets.append(accountPassword);
        }
        if (!storedPassword.isEmpty())
            storePassword(storedPassword);

        QCOMPARE(upload(settings(folder), remoteName), verdict);
        const QString arrived = m_accountHome + u'/' + folder + u'/' + remoteName;
        if (!verdict)
            QCOMPARE(contentsOf(arrived), m_payload);
        else
            QVERIFY(!QFile::exists(arrived));
        QVERIFY(!logText().contains(fallbackLine));
    }

    // Uploads that go through, with keys or with the password, each twice in a row: the
    // first contact's notice of the recorded host key must not hide what a second one says.
    void successIsNeverReportedAsFailure_data() {
        QTest::addColumn<bool>("banner");
        QTest::addColumn<QString>("hostname");
        QTest::addColumn<bool>("withKeys");
        QTest::newRow("banner, keys") << true << "127.0.0.1" << true;
        QTest::newRow("banner, password") << true << "127.0.0.1" << false;
        QTest::newRow("IPv6 refuses, IPv4 serves, keys") << false << dualStackHost << true;
        QTest::newRow("IPv6 refuses, IPv4 serves, password") << false << dualStackHost << false;
    }
    void successIsNeverReportedAsFailure() {
        QFETCH(bool, banner);
        QFETCH(QString, hostname);
        QFETCH(bool, withKeys);
        if (withKeys) {
            useKeys(true);
            storePassword(QStringLiteral("not the password")); // only the key can succeed
        }
        UploadSettings target = settings(QStringLiteral("uploads"));
        target.hostname = hostname;
        target.port = (banner ? m_bannerServer : m_server)->port();
        for (const QString& name : {QStringLiteral("first.png"), QStringLiteral("second.png")}) {
            QCOMPARE(upload(target, name), std::nullopt);
            QCOMPARE(contentsOf(m_accountHome + QStringLiteral("/uploads/") + name), m_payload);
        }
        // Without a key the first upload's known_hosts makes a .ssh entry, and still neither
        // upload tries keys: there are none to try.
        QVERIFY2(!logText().contains(fallbackLine), qPrintable(logText()));
    }

    // The file takes its public name only once it is whole: a file already there under that
    // name is replaced (posix-rename), a folder there is not, and the partial file then goes
    // again. Through both ways in.
    void theNameIsTakenOnlyWhenTheFileIsWhole_data() {
        QTest::addColumn<bool>("withKeys");
        QTest::newRow("keys") << true;
        QTest::newRow("password") << false;
    }
    void theNameIsTakenOnlyWhenTheFileIsWhole() {
        QFETCH(bool, withKeys);
        if (withKeys) {
            useKeys(true);
            storePassword(QStringLiteral("not the password"));
        }
        const QString folder = m_accountHome + QStringLiteral("/uploads");
        const auto entries = [&] {
            return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        };
        QFile old(folder + QStringLiteral("/same.png"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file of that name");
        old.close();
        QVERIFY(chownToAccount(old.fileName(), m_account));
        QCOMPARE(upload(settings(QStringLiteral("uploads")), QStringLiteral("same.png")),
                 std::nullopt);
        QCOMPARE(contentsOf(folder + QStringLiteral("/same.png")), m_payload);
        QCOMPARE(entries(), QStringList{QStringLiteral("same.png")});
        if (withKeys)
            QVERIFY2(!logText().contains(fallbackLine), qPrintable(logText()));

        QVERIFY(QDir().mkpath(folder + QStringLiteral("/taken.png")));
        QVERIFY(chownToAccount(folder + QStringLiteral("/taken.png"), m_account));
        QVERIFY(upload(settings(QStringLiteral("uploads")), QStringLiteral("taken.png")));
        QCOMPARE(entries(), (QStringList{QStringLiteral("same.png"), QStringLiteral("taken.png")}));
        QVERIFY(QFileInfo(folder + QStringLiteral("/taken.png")).isDir());
    }

    // A server that dies in the middle of the transfer never leaves a broken file under the
    // public name; the partial file cannot be removed from a server that is gone, which the
    // log says.
    void aTransferCutShortNeverTakesThePublicName() {
        useKeys(true);
        SshTestServer doomed(TestSupport::testRoot() + QStringLiteral("/sshd-doomed"), m_account);
        QVERIFY2(doomed.isRunning(), qPrintable(doomed.errorText()));
        const QString big = TestSupport::testRoot() + QStringLiteral("/big.png");
        {
            QFile file(big); // sparse: a gigabyte of zeros that takes no room here
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30));
        }
        UploadSettings target = settings(QStringLiteral("uploads"));
        target.port = doomed.port();
        const QString folder = m_accountHome + QStringLiteral("/uploads");

        std::optional<QString> outcome;
        auto run = [&]() -> QCoro::Task<> {
            try {
                co_await UploadService().upload(big, target, QStringLiteral("big.png"));
                outcome = QStringLiteral("success");
            } catch (const std::exception& error) {
                outcome = QString::fromLocal8Bit(error.what());
            }
        };
        auto task = run();
        QVERIFY(TestSupport::spinUntil(
            [&] { return !QDir(folder).entryList({QStringLiteral("pellidor-*.part")}).isEmpty(); },
            30000));
        doomed.killNow();
        QVERIFY(TestSupport::spinUntil([&] { return outcome.has_value(); }, 120000));
        QFile::remove(big);
        QVERIFY2(*outcome != u"success", qPrintable(*outcome));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/big.png")));
        QVERIFY2(
            logText().contains(QStringLiteral("Could not remove the partial upload pellidor-")),
            qPrintable(logText()));
        for (const QString& partial : QDir(folder).entryList({QStringLiteral("pellidor-*")}))
            QFile::remove(folder + u'/' + partial);
    }

    // An uploaded file is removed again (the connection test's file, a deleted upload), with
    // keys and with the password. The name is taken as it is: as a pattern it would match the
    // other file too. A file no longer there is gone, not a failure; one the server keeps (in
    // a folder the account may not write to) is a failure with the server's reason, which
    // with the password is no wrong password either.
    void removal_data() {
        QTest::addColumn<bool>("withKeys");
        QTest::newRow("keys") << true;
        QTest::newRow("password") << false;
    }
    void removal() {
        QFETCH(bool, withKeys);
        if (withKeys) {
            useKeys(true);
            storePassword(QStringLiteral("not the password"));
        }
        const UploadSettings target = settings(QStringLiteral("uploads"));
        const QString name = QStringLiteral("shot [1]*.png");
        QCOMPARE(upload(target, name), std::nullopt);
        QCOMPARE(upload(target, QStringLiteral("shot 1x.png")), std::nullopt);
        const UploadService service;
        QCOMPARE(await(service.remove(target, name)), Removal::removed);
        const QDir folder(m_accountHome + QStringLiteral("/uploads"));
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("shot 1x.png")});
        QCOMPARE(await(service.remove(target, name)), Removal::alreadyGone);
        // A line break would start a command of its own in the batch: refused before sftp runs.
        QVERIFY_THROWS_EXCEPTION(
            UploadError,
            await(service.remove(target, QStringLiteral("x.png\nrm \"shot 1x.png\""))));
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("shot 1x.png"))));

        // root's folder, the account's file.
        const QString locked = m_accountHome + QStringLiteral("/locked");
        QDir(locked).removeRecursively();
        QVERIFY(QDir().mkpath(locked));
        QFile kept(locked + QStringLiteral("/kept.png"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        QVERIFY(chownToAccount(kept.fileName(), m_account));
        try {
            await(service.remove(settings(QStringLiteral("locked")), QStringLiteral("kept.png")));
            QFAIL("removed from a folder the account may not write to");
        } catch (const UploadError& error) {
            QCOMPARE(error, UploadError::uploadFailed(QStringLiteral("Permission denied")));
        }
        QVERIFY(kept.exists());
        QVERIFY(!logText().contains(fallbackLine));
    }

    // An upload to another server than the one whose password is stored: only the keys are
    // tried. The stored password here would log in, so a file that stays shows that it was
    // not sent.
    void removalWithoutTheStoredPassword_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("removed");
        QTest::newRow("accepted") << QStringLiteral("accepted") << true;
        QTest::newRow("refused") << QStringLiteral("refused") << false;
        QTest::newRow("none") << QStringLiteral("none") << false;
    }
    void removalWithoutTheStoredPassword() {
        QFETCH(QString, keys);
        QFETCH(bool, removed);
        if (keys != u"none")
            useKeys(keys == u"accepted");
        const UploadSettings target = settings(QStringLiteral("uploads"));
        QCOMPARE(upload(target, QStringLiteral("elsewhere.png")), std::nullopt);
        const QString path = m_accountHome + QStringLiteral("/uploads/elsewhere.png");
        QVERIFY(QFileInfo::exists(path));
        const RemoteLocation location = RemoteLocation::of(target, QStringLiteral("elsewhere.png"));
        const UploadService service;
        try {
            QCOMPARE(await(service.removeUploaded(location, UploadSettings(), false)),
                     Removal::removed);
            QVERIFY(removed);
        } catch (const UploadError& error) {
            QVERIFY2(!removed, qPrintable(error.errorDescription()));
            QVERIFY2(error.text().contains(
                         u"the password for %1@127.0.0.1 is not stored"_qs.arg(m_account)),
                     qPrintable(error.text()));
        }
        QCOMPARE(QFileInfo::exists(path), !removed);
    }

    void aRefusedKeyFallsBackToThePassword() {
        useKeys(false); // a key the server does not know
        QCOMPARE(upload(settings(QStringLiteral("uploads")), QStringLiteral("fallback.png")),
                 std::nullopt);
        QCOMPARE(contentsOf(m_accountHome + QStringLiteral("/uploads/fallback.png")), m_payload);
        // On first contact the notice of the recorded host key makes sftp's words count for
        // nothing; only the exit status is left.
        QVERIFY2(logText().contains(
                     fallbackLine +
                     QStringLiteral("uploadFailed(\"SFTP process exited with code 255\")")),
                 qPrintable(logText()));

        // With the host known, the denial itself is carried, line breaks shown as \r\n.
        QCOMPARE(upload(settings(QStringLiteral("uploads")), QStringLiteral("again.png")),
                 std::nullopt);
        QVERIFY2(logText().contains(
                     fallbackLine +
                     QStringLiteral("uploadFailed(\"%1@127.0.0.1: Permission denied "
                                    "(publickey,password).\\r\\nConnection closed\\r\\n\")")
                         .arg(m_account)),
                 qPrintable(logText()));
        QCOMPARE(contentsOf(m_accountHome + QStringLiteral("/uploads/again.png")), m_payload);
    }

    void aServerThatRefusedTheKeysGetsThePasswordStraightAway() {
        useKeys(false);
        const UploadService service; // one for the session, as the program has
        for (const QString& name : {QStringLiteral("one.png"), QStringLiteral("two.png")}) {
            await(service.upload(m_localFile, settings(QStringLiteral("uploads")), name));
            QCOMPARE(contentsOf(m_accountHome + QStringLiteral("/uploads/") + name), m_payload);
        }
        QCOMPARE(logText().count(fallbackLine), 1);

        // Another account on the same server is another case: its keys are tried.
        UploadSettings other = settings(QStringLiteral("uploads"));
        other.port = m_bannerServer->port();
        await(service.upload(m_localFile, other, QStringLiteral("three.png")));
        QCOMPARE(logText().count(fallbackLine), 2);
    }

    void aKeyWithAPassphraseDoesNotStallThePasswordPath() {
        // The server would take the key, but nothing can answer its passphrase prompt.
        useKeys(true, QStringLiteral("key passphrase"));
        QCOMPARE(upload(settings(QStringLiteral("uploads")), QStringLiteral("pp.png"),
                        limitsOf(30000, 20000, 20000)),
                 std::nullopt);
        QCOMPARE(contentsOf(m_accountHome + QStringLiteral("/uploads/pp.png")), m_payload);
        QVERIFY(logText().contains(fallbackLine));
    }

    void aChangedHostKeyIsRefused() {
        useKeys(true);
        const QString otherKey =
            SshTestServer::generateKey(TestSupport::testRoot() + QStringLiteral("/other_key"));
        QVERIFY(!otherKey.isEmpty());
        const QByteArray knownHosts = QStringLiteral("[127.0.0.1]:%1 %2\n")
                                          .arg(m_server->port())
                                          .arg(otherKey.section(u' ', 0, 1))
                                          .toUtf8();
        QFile file(clientSsh() + QStringLiteral("/known_hosts"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(knownHosts);
        file.close();

        // Neither the key nor the password attempt goes past the host key.
        const auto verdict = upload(settings(QStringLiteral("uploads")), QStringLiteral("x.png"));
        QVERIFY(verdict.has_value());
        QVERIFY(!QFile::exists(m_accountHome + QStringLiteral("/uploads/x.png")));
        QVERIFY(logText().contains(QLatin1String("Host key verification failed.")));
        QCOMPARE(contentsOf(clientSsh() + QStringLiteral("/known_hosts")), knownHosts);
    }

    void aSilentPeerTimesOut_data() {
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<TransferLimits>("limits");
        QTest::addColumn<bool>("fallsBack");
        QTest::newRow("password, ssh gives up first")
            << false << limitsOf(1000, 30000, 30000) << false;
        QTest::newRow("password, the wait ends first")
            << false << limitsOf(30000, 30000, 1000) << false;
        QTest::newRow("keys, then password") << true << limitsOf(30000, 1000, 1000) << true;
    }
    void aSilentPeerTimesOut() {
        QFETCH(bool, withKeys);
        QFETCH(TransferLimits, limits);
        QFETCH(bool, fallsBack);
        // Accepts every connection and never says a word.
        QTcpServer peer;
        QVERIFY(peer.listen(QHostAddress::LocalHost, 0));
        std::vector<std::unique_ptr<QTcpSocket>> held;
        connect(&peer, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* socket = peer.nextPendingConnection())
                held.emplace_back(socket);
        });
        if (withKeys)
            useKeys(true);
        UploadSettings silent = settings(QStringLiteral("uploads"));
        silent.port = peer.serverPort();

        QCOMPARE(upload(silent, QStringLiteral("t.png"), limits),
                 std::optional(UploadError::timeout()));
        QVERIFY(!held.empty());
        QCOMPARE(logText().contains(fallbackLine + QStringLiteral("timeout")), fallsBack);
    }

    void unsafeValuesAreRefusedBeforeAnythingRuns_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("remoteName");
        const QString marker = TestSupport::testRoot() + QStringLiteral("/ran");
        QTest::newRow("user read as an option")
            << QStringLiteral("-oProxyCommand=touch ") + marker << "uploads"
            << "a.png";
        QTest::newRow("folder adding a command")
            << "" << QStringLiteral("uploads\n!touch ") + marker << "a.png";
        QTest::newRow("name adding a command")
            << ""
            << "uploads" << QStringLiteral("a.png\"\n!touch ") + marker;
    }
    void unsafeValuesAreRefusedBeforeAnythingRuns() {
        QFETCH(QString, user);
        QFETCH(QString, folder);
        QFETCH(QString, remoteName);
        useKeys(true);
        UploadSettings unsafe = settings(folder);
        if (!user.isEmpty())
            unsafe.username = user;
        const auto verdict = upload(unsafe, remoteName);
        QVERIFY(verdict.has_value());
        QCOMPARE(verdict->kind(), UploadError::Kind::uploadFailed);
        QVERIFY(!QFile::exists(TestSupport::testRoot() + QStringLiteral("/ran")));
        QVERIFY(!logText().contains(fallbackLine));
    }

    // sftp reads a batch line of at most longestBatchLine bytes whole: a local folder that
    // long is carried (its file stored under its remote name), a longer one refused.
    void longLocalFoldersAreCarriedOrRefused_data() {
        QTest::addColumn<int>("lcdLineBytes");
        QTest::addColumn<bool>("withKeys");
        const int longest = int(SftpCommands::longestBatchLine);
        QTest::newRow("longest, keys") << longest << true;
        QTest::newRow("longest, password") << longest << false;
        QTest::newRow("one byte more") << longest + 1 << false;
    }
    void longLocalFoldersAreCarriedOrRefused() {
        QFETCH(int, lcdLineBytes);
        QFETCH(bool, withKeys);
        if (withKeys)
            useKeys(true);
        // 'lcd "…"' holds six bytes more than the folder; no component over 255 bytes.
        QString folder = TestSupport::testRoot() + QStringLiteral("/long");
        while (lcdLineBytes - 6 - folder.size() > 256)
            folder += u'/' + QString(150, u'd');
        folder += u'/' + QString(lcdLineBytes - 6 - folder.size() - 1, u'e');
        QCOMPARE(folder.toUtf8().size(), lcdLineBytes - 6);
        QVERIFY(QDir().mkpath(folder));
        const QString local = folder + QStringLiteral("/-r shot.png");
        QFile::remove(local);
        QVERIFY(QFile::copy(m_localFile, local));

        std::optional<UploadError> verdict;
        try {
            await(UploadService().upload(local, settings(QStringLiteral("uploads")),
                                         QStringLiteral("long.png")));
        } catch (const UploadError& error) {
            verdict = error;
        }
        const QString arrived = m_accountHome + QStringLiteral("/uploads/long.png");
        if (lcdLineBytes > SftpCommands::longestBatchLine) {
            QVERIFY(verdict);
            QCOMPARE(verdict->kind(), UploadError::Kind::uploadFailed);
            QVERIFY2(verdict->text().contains(QLatin1String("too long")),
                     qPrintable(verdict->text()));
            QVERIFY(!QFile::exists(arrived));
        } else {
            QCOMPARE(verdict, std::nullopt);
            QCOMPARE(contentsOf(arrived), m_payload);
            QCOMPARE(QDir(m_accountHome + QStringLiteral("/uploads")).entryList(QDir::Files),
                     QStringList{QStringLiteral("long.png")});
            QVERIFY(!logText().contains(fallbackLine));
        }
    }

    void withoutExpectNothingRuns() {
        QTemporaryDir nowhere;
        const QStringList candidates{nowhere.filePath(QStringLiteral("expect"))};
        std::optional<UploadError> verdict;
        try {
            await(uploadSFTPWithPassword(m_localFile, settings(QStringLiteral("uploads")),
                                         QStringLiteral("n.png"), {}, candidates));
        } catch (const UploadError& error) {
            verdict = error;
        }
        QCOMPARE(verdict, std::optional(UploadError::uploadFailed(
                              "expect is not installed. Install it with 'brew install expect' "
                              "or use SSH key authentication")));
    }

private:
    // The log lines written since the case began.
    QString logText() const { return m_capture->lines().join(u'\n'); }

    UploadSettings settings(const QString& folder) const {
        UploadSettings result;
        result.serverType = UploadSettings::ServerType::sftp;
        result.hostname = QStringLiteral("127.0.0.1");
        result.port = m_server->port();
        result.username = m_account;
        result.remotePath = m_accountHome + u'/' + folder;
        result.publicURLBase = QStringLiteral("https://example.invalid/");
        return result;
    }

    void storePassword(const QString& password) {
        QVERIFY(KeychainHelper::savePassword(password));
        m_secrets.append(password);
    }

    // A client key in the test's home; `authorized` says whether the server accepts it.
    void useKeys(bool authorized, const QString& passphrase = {}) {
        QVERIFY(QDir().mkpath(clientSsh()));
        const QString key =
            SshTestServer::generateKey(clientSsh() + QStringLiteral("/id_ed25519"), passphrase);
        QVERIFY(!key.isEmpty());
        const QString stranger =
            SshTestServer::generateKey(TestSupport::testRoot() + QStringLiteral("/stranger_key"));
        QVERIFY(SshTestServer::authorizeKey(m_account, m_accountHome, authorized ? key : stranger));
    }

    // The upload through the service: nothing on success, else the UploadError it threw.
    // Every error text is checked for the passwords in play.
    std::optional<UploadError> upload(const UploadSettings& settings, const QString& remoteName,
                                      TransferLimits limits = {}) {
        const UploadService service(limits);
        try {
            await(service.upload(m_localFile, settings, remoteName));
        } catch (const UploadError& error) {
            for (const QString& secret : std::as_const(m_secrets))
                if (error.errorDescription().contains(secret))
                    qFatal("a password reached an error text");
            return error;
        }
        return std::nullopt;
    }

    QString m_account;
    QString m_accountPassword;
    QString m_accountHome;
    std::unique_ptr<SshTestServer> m_server;
    std::unique_ptr<SshTestServer> m_bannerServer;
    std::unique_ptr<LogCapture> m_capture;
    QString m_localFile;
    QByteArray m_payload;
    QStringList m_secrets;
};

PELLIDOR_CAPTURING_TEST_MAIN(SftpUploadTest)
#include "tst_sftpupload.moc"
