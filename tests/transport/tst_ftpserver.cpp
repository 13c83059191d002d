#include "AwaitTask.h"
#include "FtpTestServer.h"
#include "KeychainHelper.h"
#include "PrivateTempDir.h"
#include "RemoteLocation.h"
#include "TestSupport.h"
#include "UploadError.h"
#include "UploadService.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using TestSupport::await;

namespace {

enum class Server { plain, tls, greeting };

// A host name whose IPv6 address refuses (the servers listen on 127.0.0.1 alone) and whose
// IPv4 address serves.
const QString dualStackHost = QStringLiteral("pellidor-dual");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder in the test account's home that the account may write to.
QString accountFolder(const QString& relative) {
    const QString path = QDir(FtpTestServer::accountHome()).filePath(relative);
    QDir().mkpath(path);
    if (const passwd* entry = ::getpwnam(FtpTestServer::account().toLocal8Bit().constData()))
        ::chown(QFile::encodeName(path).constData(), entry->pw_uid, entry->pw_gid);
    return path;
}

// Standard output (where the log goes) collected in a file while a test runs.
class StdoutCapture {
public:
    explicit StdoutCapture(const QString& path)
        : m_path(path) {
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    // Puts standard output back, passes on what was written and returns it.
    QByteArray finish() {
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        const QByteArray captured = readAll(m_path);
        std::fwrite(captured.constData(), 1, static_cast<size_t>(captured.size()), stdout);
        std::fflush(stdout);
        return captured;
    }

private:
    QString m_path;
    int m_saved = -1;
};

// Speaks just enough FTP to take a login: notes the password it is given, then refuses it.
class LoginRecorder : public QObject {
public:
    LoginRecorder() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* peer = m_server.nextPendingConnection()) {
                ++m_connections;
                peer->write("220 ready\r\n");
                connect(peer, &QTcpSocket::readyRead, peer, [this, peer] {
                    while (peer->canReadLine()) {
                        const QByteArray line = peer->readLine().chopped(2);
                        if (line.startsWith("USER ")) {
                            if (m_onLogin)
                                m_onLogin();
                            peer->write("331 password please\r\n");
                        } else if (line.startsWith("PASS ")) {
                            m_password = QString::fromUtf8(line.mid(5));
                            peer->write("530 Login incorrect.\r\n");
                        } else {
                            peer->write("500 no\r\n");
                        }
                    }
                });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    const QString& password() const { return m_password; }
    int connections() const { return m_connections; }
    // Called when a client names its user, while it waits for the answer.
    void onLogin(std::function<void()> look) { m_onLogin = std::move(look); }

private:
    std::function<void()> m_onLogin;
    QTcpServer m_server;
    QString m_password;
    int m_connections = 0;
};

} // namespace

class FtpServerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FtpTestServer> m_plain;
    std::unique_ptr<FtpTestServer> m_tls;
    std::unique_ptr<FtpTestServer> m_greeting; // plain, with a greeting that names errors
    std::unique_ptr<StdoutCapture> m_capture;
    QString m_files;
    QStringList m_secrets;

    UploadSettings settingsFor(Server server) const {
        UploadSettings settings;
        settings.serverType = server == Server::tls ? UploadSettings::ServerType::ftps
                                                    : UploadSettings::ServerType::ftp;
        settings.hostname = QStringLiteral("127.0.0.1");
        settings.port = (server == Server::tls        ? m_tls
                         : server == Server::greeting ? m_greeting
                                                      : m_plain)
                            ->port();
        settings.username = FtpTestServer::account();
        settings.remotePath = QStringLiteral("/");
        settings.tlsVersion = UploadSettings::TLSVersion::v1_2;
        settings.publicURLBase = QStringLiteral("https://example.org/");
        return settings;
    }

    QString localFile(const QString& name, const QByteArray& contents) const {
        const QString path = QDir(m_files).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
        return path;
    }

    // "success", or the text the user would see.
    QString upload(const UploadSettings& settings, const QString& localPath,
                   const QString& remoteName, TransferLimits limits = {}) {
        try {
            const UploadService service(limits);
            await(service.upload(localPath, settings, remoteName));
            return QStringLiteral("success");
        } catch (const UploadError& error) {
            for (const QString& secret : std::as_const(m_secrets))
                [&] { QVERIFY(!error.errorDescription().contains(secret)); }();
            return error.errorDescription();
        } catch (const SystemError& error) {
            return QStringLiteral("system error: ") + error.description();
        }
    }

private slots:
    void initTestCase() {
        QString reason;
        if (!FtpTestServer::canRun(&reason))
            QSKIP(qPrintable(reason));
        const QString work = QDir(TestSupport::testRoot()).filePath(QStringLiteral("ftp"));
        m_plain = std::make_unique<FtpTestServer>(FtpTestServer::Security::plain, work);
        QVERIFY2(m_plain->isRunning(), qPrintable(m_plain->errorText()));
        m_tls = std::make_unique<FtpTestServer>(FtpTestServer::Security::implicitTls,
                                                work + QStringLiteral("s"));
        QVERIFY2(m_tls->isRunning(), qPrintable(m_tls->errorText()));
        m_greeting = std::make_unique<FtpTestServer>(
            FtpTestServer::Security::plain, work + QStringLiteral("g"),
            "Welcome. Report errors to ftp-admin@example.org; Access denied to strangers.");
        QVERIFY2(m_greeting->isRunning(), qPrintable(m_greeting->errorText()));
        QVERIFY(TestSupport::addDualStackHostName(dualStackHost));
        m_files = QDir(TestSupport::testRoot()).filePath(QStringLiteral("files"));
        QVERIFY(QDir().mkpath(m_files));
        m_secrets = {FtpTestServer::accountPassword()};
        QVERIFY(KeychainHelper::savePassword(FtpTestServer::accountPassword()));
    }

    void init() {
        m_capture = std::make_unique<StdoutCapture>(
            QDir(TestSupport::testRoot()).filePath(QStringLiteral("stdout.log")));
    }

    void cleanup() {
        const QByteArray log = m_capture->finish();
        m_capture.reset();
        for (const QString& secret : std::as_const(m_secrets))
            QVERIFY2(!log.contains(secret.toUtf8()), "a password reached the log");
        const auto temporary = PrivateTempDir::path();
        QVERIFY(temporary);
        QCOMPARE(QDir(*temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(KeychainHelper::savePassword(FtpTestServer::accountPassword()));
    }

    void filesArriveUnderTheirNames_data() {
        QTest::addColumn<int>("server");
        QTest::addColumn<bool>("passive");
        QTest::addColumn<QString>("folder");    // remote folder, relative to the login directory
        QTest::addColumn<bool>("leadingSlash"); // in the settings: "/folder" rather than "folder"
        QTest::addColumn<QString>("localName");
        QTest::addColumn<QString>("remoteName");
        const int plain = int(Server::plain);
        const int tls = int(Server::tls);
        QTest::newRow("ftp passive") << plain << true << "" << false << "shot.png"
                                     << "shot.png";
        QTest::newRow("ftp, passive off") << plain << false << "" << false << "b.png"
                                          << "b.png";
        QTest::newRow("relative folder") << plain << true << "incoming" << false << "c.png"
                                         << "c.png";
        QTest::newRow("folder with leading slash") << plain << true << "abs" << true << "d.png"
                                                   << "d.png";
        QTest::newRow("blanks and non-ascii")
            << plain << true << "My Shots" << false << "Bildschirmfoto – Größe 日本.png"
            << "Bildschirmfoto – Größe 日本.png";
        QTest::newRow("530 in the name")
            << plain << true << "" << false << "clipboard_1765305301.txt"
            << "clipboard_1765305301.txt";
        QTest::newRow("error in the names") << plain << true << "errors-530" << false << "error.log"
                                            << "error.log";
        QTest::newRow("brackets") << plain << true << "" << false << "shot[1].png"
                                  << "shot[1].png";
        QTest::newRow("braces") << plain << true << "" << false << "d{x}.png"
                                << "d{x}.png";
        QTest::newRow("ftps accepted when allowed")
            << tls << true << "secure" << false << "Größe [2].png"
            << "Größe [2].png";
        QTest::newRow("ftps, passive off") << tls << false << "" << false << "e.png"
                                           << "e.png";
    }
    void filesArriveUnderTheirNames() {
        QFETCH(int, server);
        QFETCH(bool, passive);
        QFETCH(QString, folder);
        QFETCH(bool, leadingSlash);
        QFETCH(QString, localName);
        QFETCH(QString, remoteName);

        // A neighbour that a pattern in the name would pick instead ("d{x}" reads as "dx").
        localFile(QStringLiteral("dx.png"), "the wrong file");
        const QByteArray contents = "contents of " + localName.toUtf8() + QByteArray(70000, 'x');
        const QString local = localFile(localName, contents);
        const QString remoteFolder = accountFolder(folder);

        UploadSettings settings = settingsFor(Server(server));
        settings.usePassiveMode = passive;
        settings.allowInsecureCertificates = true;
        // Either way the folder is taken from the login directory, as FTP servers do.
        settings.remotePath = leadingSlash ? u'/' + folder : folder;
        QCOMPARE(upload(settings, local, remoteName), QStringLiteral("success"));
        QCOMPARE(readAll(QDir(remoteFolder).filePath(remoteName)), contents);
    }

    // Uploads that went through (curl exits 0) with outputs that hold the phrases of failures.
    // Each twice in a row: a second contact must fare as the first.
    void successIsNeverReportedAsFailure_data() {
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("hostname");
        QTest::addColumn<QString>("remoteName");
        const int plain = int(Server::plain);
        QTest::newRow("greeting with error") << int(Server::greeting) << "127.0.0.1"
                                             << "shot.png";
        QTest::newRow("IPv6 refuses, IPv4 serves") << plain << dualStackHost << "shot.png";
        QTest::newRow("IPv6 refuses, IPv4 serves, ftps")
            << int(Server::tls) << dualStackHost << "shot.png";
        QTest::newRow("names with the phrases")
            << plain << "127.0.0.1"
            << "Connection refused, Login incorrect 530, Operation timed out error.png";
        QTest::newRow("nine words ending in a phrase")
            << plain << "127.0.0.1"
            << "a b c d e f g h 5* Connection refused.png";
    }
    void successIsNeverReportedAsFailure() {
        QFETCH(int, server);
        QFETCH(QString, hostname);
        QFETCH(QString, remoteName);
        UploadSettings settings = settingsFor(Server(server));
        settings.hostname = hostname;
        settings.allowInsecureCertificates = true;
        settings.remotePath = QStringLiteral("phrases");
        const QString remoteFolder = accountFolder(QStringLiteral("phrases"));
        for (const QByteArray& contents : {QByteArray("first"), QByteArray("second")}) {
            QCOMPARE(upload(settings, localFile(remoteName, contents), remoteName),
                     QStringLiteral("success"));
            QCOMPARE(readAll(QDir(remoteFolder).filePath(remoteName)), contents);
        }
    }

    void failuresAreReported_data() {
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("hostname");
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<bool>("insecure");
        QTest::addColumn<QString>("password"); // stored instead of the right one when set
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected"); // the opening of the text shown
        const int plain = int(Server::plain);
        const int tls = int(Server::tls);
        QTest::newRow("wrong password") << plain << "127.0.0.1" << false << false << "wrong pw"
                                        << "/"
                                        << "Authentication failed";
        QTest::newRow("wrong password, ftps") << tls << "127.0.0.1" << false << true << "wrong"
                                              << "/"
                                              << "Authentication failed";
        QTest::newRow("self-signed certificate")
            << tls << "127.0.0.1" << false << false << ""
            << "/"
            << "Upload failed: SSL certificate verification failed. Enable 'Allow Self-Signed "
               "Certificates' in settings.";
        QTest::newRow("closed port")
            << plain << "127.0.0.1" << true << false << ""
            << "/"
            << "Connection failed: Could not connect to server. Check hostname and port.";
        QTest::newRow("unresolvable host")
            << plain << " ftp://nowhere.invalid/x " << false << false << ""
            << "/"
            << "Connection failed: Could not resolve hostname 'nowhere.invalid'.";
        QTest::newRow("missing folder") << plain << "127.0.0.1" << false << false << ""
                                        << "/no/such/folder"
                                        << "Upload failed: FTP upload failed (exit code 9):\n";
    }
    void failuresAreReported() {
        QFETCH(int, server);
        QFETCH(QString, hostname);
        QFETCH(bool, closedPort);
        QFETCH(bool, insecure);
        QFETCH(QString, password);
        QFETCH(QString, folder);
        QFETCH(QString, expected);

        UploadSettings settings = settingsFor(Server(server));
        settings.hostname = hostname;
        settings.allowInsecureCertificates = insecure;
        settings.remotePath = folder;
        if (closedPort) {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            settings.port = probe.serverPort();
        }
        if (!password.isEmpty()) {
            m_secrets.append(password);
            QVERIFY(KeychainHelper::savePassword(password));
        }
        const QString shown =
            upload(settings, localFile(QStringLiteral("f.png"), "f"), QStringLiteral("f.png"));
        QVERIFY2(shown.startsWith(expected), qPrintable(shown));
        if (!expected.endsWith(u'\n'))
            QCOMPARE(shown, expected);
    }

    void passwordReachesTheServerIntactAndIsNeverShown() {
        // Blanks, quotes and backslashes: unquoted in the netrc file, this never logs in.
        const QString password = QStringLiteral("a \"b\" \\c $d 'e' f\\");
        m_secrets.append(password);
        QVERIFY(KeychainHelper::savePassword(password));
        LoginRecorder recorder;
        UploadSettings settings = settingsFor(Server::plain);
        settings.port = recorder.port();
        QCOMPARE(upload(settings, localFile(QStringLiteral("g.png"), "g"), QStringLiteral("g.png")),
                 QStringLiteral("Authentication failed"));
        QCOMPARE(recorder.password(), password);
    }

    // A one-letter password that occurs in the account's name: the log shows curl's output
    // as it was written, without the PASS line, and nothing in it stands for the password.
    void aShortPasswordLeavesTheLogReadable() {
        const QString account = FtpTestServer::account();
        const QString password = account.right(1);
        QVERIFY(KeychainHelper::savePassword(password));
        QCOMPARE(upload(settingsFor(Server::plain), localFile(QStringLiteral("s.png"), "s"),
                        QStringLiteral("s.png")),
                 QStringLiteral("Authentication failed"));
        const QString path = QDir(TestSupport::testRoot()).filePath(QStringLiteral("stdout.log"));
        const QString log = QString::fromUtf8(m_capture->finish());
        m_capture = std::make_unique<StdoutCapture>(path);
        QVERIFY2(log.contains(u"> USER "_qs + account + u'\r'), qPrintable(log));
        QVERIFY2(log.contains(u"< 530 Login incorrect."_qs), qPrintable(log));
        QVERIFY(!log.contains(u"> PASS"_qs));
        QVERIFY(!log.contains(u"****"_qs));
    }

    void credentialsReachCurlThroughItsInputAlone() {
        // Looked at while curl is logging in: its command line, and every file in the private
        // temporary folder, where a credentials file would be.
        const QString password = QStringLiteral("seen nowhere 8c1e");
        m_secrets.append(password);
        QVERIFY(KeychainHelper::savePassword(password));
        LoginRecorder recorder;
        QStringList commandLines;
        QStringList files;
        recorder.onLogin([&] {
            // The test servers are children too; curl is the one the upload started.
            for (const qint64 child : TestSupport::childProcesses(::getpid())) {
                const QString commandLine = QString::fromUtf8(
                    readAll(QStringLiteral("/proc/%1/cmdline").arg(child)).replace('\0', ' '));
                if (commandLine.startsWith(QStringLiteral("/usr/bin/curl ")))
                    commandLines << commandLine;
            }
            const auto temporary = PrivateTempDir::path();
            if (temporary)
                files = QDir(*temporary).entryList(QDir::Files | QDir::Hidden | QDir::System);
        });
        UploadSettings settings = settingsFor(Server::plain);
        settings.port = recorder.port();
        QCOMPARE(upload(settings, localFile(QStringLiteral("i.png"), "i"), QStringLiteral("i.png")),
                 QStringLiteral("Authentication failed"));
        QCOMPARE(recorder.password(), password);
        QCOMPARE(commandLines.size(), 1);
        QVERIFY2(!commandLines.first().contains(password), qPrintable(commandLines.first()));
        QCOMPARE(files, QStringList());
    }

    // curl cannot read them from its netrc file: refused before it runs, with a clear text.
    void credentialsCurlCannotTakeAreRefused_data() {
        QTest::addColumn<QString>("username"); // the account's when empty
        QTest::addColumn<QString>("password");
        QTest::newRow("line feed in the password") << ""
                                                   << "first line\nsecond line";
        QTest::newRow("tab in the password") << ""
                                             << "a\tb";
        QTest::newRow("line feed in the user name") << "sh\nots"
                                                    << "pw";
    }
    void credentialsCurlCannotTakeAreRefused() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        m_secrets.append(password);
        QVERIFY(KeychainHelper::savePassword(password));
        LoginRecorder recorder;
        UploadSettings settings = settingsFor(Server::plain);
        settings.port = recorder.port();
        if (!username.isEmpty())
            settings.username = username;
        QCOMPARE(upload(settings, localFile(QStringLiteral("c.png"), "c"), QStringLiteral("c.png")),
                 QStringLiteral("Upload failed: The host name, the user name or the password "
                                "contains a line break or another control character, which curl "
                                "cannot take"));
        QCoreApplication::processEvents();
        QCOMPARE(recorder.connections(), 0);
        // A curl started while the password was read is gone by the time the upload fails.
        for (const qint64 child : TestSupport::childProcesses(::getpid()))
            QVERIFY(!readAll(QStringLiteral("/proc/%1/cmdline").arg(child))
                         .startsWith("/usr/bin/curl"));
    }

    void aSilentPeerTimesOut_data() {
        QTest::addColumn<int>("curlMaxTime");
        QTest::addColumn<int>("curlWait");
        QTest::newRow("curl gives up") << 1000 << 20000;
        QTest::newRow("waiting gives up") << 60000 << 1000;
    }
    void aSilentPeerTimesOut() {
        QFETCH(int, curlMaxTime);
        QFETCH(int, curlWait);
        QTcpServer silent; // accepts, then never says a word
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        TransferLimits limits;
        limits.curlMaxTime = std::chrono::milliseconds(curlMaxTime);
        limits.curlWait = std::chrono::milliseconds(curlWait);
        for (const Server server : {Server::plain, Server::tls}) {
            UploadSettings settings = settingsFor(server);
            settings.port = silent.serverPort();
            QCOMPARE(upload(settings, localFile(QStringLiteral("h.png"), "h"),
                            QStringLiteral("h.png"), limits),
                     QStringLiteral("Connection timed out"));
        }
    }

    // A server that dies in the middle of the transfer leaves at most a partial file under a
    // temporary name: never a broken file at the public address. The partial file cannot be
    // removed from a server that is gone, and the log says so.
    void aTransferCutShortNeverTakesThePublicName() {
        FtpTestServer slow(FtpTestServer::Security::plain,
                           QDir(TestSupport::testRoot()).filePath(QStringLiteral("ftp-slow")), {},
                           "local_max_rate=65536\n");
        QVERIFY2(slow.isRunning(), qPrintable(slow.errorText()));
        const QString remoteFolder = accountFolder(QStringLiteral("cut"));
        UploadSettings settings = settingsFor(Server::plain);
        settings.port = slow.port();
        settings.remotePath = QStringLiteral("cut");
        const QString local = localFile(QStringLiteral("big.png"), QByteArray(4 << 20, 'b'));

        const UploadService service;
        std::optional<QString> outcome;
        auto run = [&]() -> QCoro::Task<> {
            try {
                co_await service.upload(local, settings, QStringLiteral("big.png"));
                outcome = QStringLiteral("success");
            } catch (const std::exception& error) {
                outcome = QString::fromLocal8Bit(error.what());
            }
        };
        auto task = run();
        const auto partialArrived = [&] {
            const QFileInfoList partial =
                QDir(remoteFolder).entryInfoList({QStringLiteral("pellidor-*.part")}, QDir::Files);
            return !partial.isEmpty() && partial.first().size() > 0;
        };
        QVERIFY(TestSupport::spinUntil(partialArrived, 30000));
        slow.killNow();
        QVERIFY(TestSupport::spinUntil([&] { return outcome.has_value(); }, 60000));
        QVERIFY2(*outcome != u"success", qPrintable(*outcome));
        QVERIFY(!QFileInfo::exists(QDir(remoteFolder).filePath(QStringLiteral("big.png"))));
        std::fflush(stdout);
        QVERIFY(readAll(QDir(TestSupport::testRoot()).filePath(QStringLiteral("stdout.log")))
                    .contains("Could not remove the partial upload pellidor-"));
    }

    // A transfer that fails after the data went through (the name is taken by a folder, which
    // no rename replaces) removes its partial file and reports the failure.
    void aFailedRenameRemovesThePartialFile() {
        const QString remoteFolder = accountFolder(QStringLiteral("blocked"));
        accountFolder(QStringLiteral("blocked/shot.png"));
        UploadSettings settings = settingsFor(Server::plain);
        settings.remotePath = QStringLiteral("blocked");
        QVERIFY(upload(settings, localFile(QStringLiteral("shot.png"), "shot"),
                       QStringLiteral("shot.png")) != u"success");
        QCOMPARE(QDir(remoteFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("shot.png")});
        QVERIFY(QFileInfo(QDir(remoteFolder).filePath(QStringLiteral("shot.png"))).isDir());
    }

    // A remote name with a line break would end the rename command early: refused before
    // anything runs.
    void aNameThatWouldSplitTheRenameIsRefused() {
        const QString remoteFolder = accountFolder(QStringLiteral("split"));
        UploadSettings settings = settingsFor(Server::plain);
        settings.remotePath = QStringLiteral("split");
        QCOMPARE(upload(settings, localFile(QStringLiteral("s.png"), "s"),
                        QStringLiteral("s.png\r\nDELE other.png")),
                 QStringLiteral("Upload failed: The file name contains a line break or another "
                                "control character"));
        QCOMPARE(QDir(remoteFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A file uploaded is removed again (the connection test's file, a deleted upload), over
    // FTP and FTPS; one no longer there is gone, not a failure (vsftpd refuses both DELEs
    // alike); one the server keeps (in a folder the account may not write to) is a failure
    // with the server's reply; without the stored password the server is not asked at all.
    void removal() {
        const QString name = QStringLiteral("shot [1] #2.png");
        for (const Server server : {Server::plain, Server::tls}) {
            const QString remoteFolder = accountFolder(QStringLiteral("removal"));
            UploadSettings settings = settingsFor(server);
            settings.allowInsecureCertificates = true;
            settings.remotePath = QStringLiteral("removal");
            QCOMPARE(upload(settings, localFile(QStringLiteral("test_1.txt"), "Test"), name),
                     QStringLiteral("success"));
            QVERIFY(QFileInfo::exists(QDir(remoteFolder).filePath(name)));
            const UploadService service;
            const RemoteLocation location = RemoteLocation::of(settings, name);
            QVERIFY_THROWS_EXCEPTION(UploadError,
                                     await(service.removeUploaded(location, settings, false)));
            QVERIFY(QFileInfo::exists(QDir(remoteFolder).filePath(name)));
            QCOMPARE(await(service.removeUploaded(location, settings, true)), Removal::removed);
            QCOMPARE(QDir(remoteFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
            QCOMPARE(await(service.remove(settings, name)), Removal::alreadyGone);

            // root's folder, the account's file.
            const QString locked = QDir(FtpTestServer::accountHome()).filePath(u"locked"_qs);
            QVERIFY(QDir().mkpath(locked));
            const QString kept = QDir(locked).filePath(u"kept.png"_qs);
            QVERIFY(QFile(kept).open(QIODevice::WriteOnly));
            if (const passwd* entry =
                    ::getpwnam(FtpTestServer::account().toLocal8Bit().constData()))
                QCOMPARE(::chown(QFile::encodeName(kept).constData(), entry->pw_uid, entry->pw_gid),
                         0);
            settings.remotePath = u"locked"_qs;
            try {
                await(service.remove(settings, u"kept.png"_qs));
                QFAIL("removed from a folder the account may not write to");
            } catch (const UploadError& error) {
                QCOMPARE(error.text(),
                         u"The server did not delete the file (550 Delete operation failed.)"_qs);
            }
            QVERIFY(QFileInfo::exists(kept));
        }
    }
};

QTEST_GUILESS_MAIN(FtpServerTest)
#include "tst_ftpserver.moc"
