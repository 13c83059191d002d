#include "FtpUpload.h"
#include "UrlPathEncoding.h"

#include <QTest>

using namespace FtpUpload;

namespace {

UploadSettings ftpSettings(UploadSettings::ServerType type = UploadSettings::ServerType::ftp) {
    UploadSettings settings;
    settings.serverType = type;
    settings.hostname = QStringLiteral("ftp.example.org");
    settings.port = 21;
    settings.username = QStringLiteral("shots");
    return settings;
}

QString described(const std::optional<UploadError>& error) {
    return error ? error->errorDescription() : QStringLiteral("success");
}

// What curl 7.88 -v --no-progress-meter writes for an upload that went through, with our own
// names in its echoed commands and notes. `connecting` is how it reached the server and
// `greeting` the server's first reply.
QString successfulRun(const QString& folder, const QString& name, int dataPort,
                      const QString& connecting = QStringLiteral("*   Trying 127.0.0.1:2121...\n"),
                      const QString& greeting = QStringLiteral("< 220 (vsFTPd 3.0.3)\r\n")) {
    return connecting + QStringLiteral("* Connected to 127.0.0.1 (127.0.0.1) port 2121 (#0)\n") +
           greeting +
           QStringLiteral("> USER shots\r\n"
                          "< 331 Please specify the password.\r\n"
                          "> PASS hunter2\r\n"
                          "< 230 Login successful.\r\n"
                          "> PWD\r\n"
                          "< 257 \"/srv/error-530\" is the current directory\r\n"
                          "* Entry path is '/srv/error-530'\n"
                          "> CWD %1\r\n"
                          "< 250 Directory successfully changed.\r\n"
                          "> EPSV\r\n"
                          "< 229 Entering Extended Passive Mode (|||%3|)\r\n"
                          "* Connecting to 127.0.0.1 (127.0.0.1) port %3\n"
                          "> TYPE I\r\n"
                          "< 200 Switching to Binary mode.\r\n"
                          "> STOR %2\r\n"
                          "< 150 Ok to send data for %2.\r\n"
                          "* We are completely uploaded and fine\n"
                          "* Remembering we are in dir \"%1/\"\n"
                          "< 226 Transfer complete.\r\n"
                          "* Connection #0 to host 127.0.0.1 left intact\n")
               .arg(folder, name, QString::number(dataPort));
}

// A host name with an IPv6 address that refuses and an IPv4 one that serves.
const QString ipv6ThenIpv4 =
    QStringLiteral("*   Trying [::1]:2121...\n"
                   "* connect to ::1 port 2121 failed: Connection refused\n"
                   "*   Trying 127.0.0.1:2121...\n");

// A greeting of several lines that names errors.
const QString greetingWithError =
    QStringLiteral("< 220-Welcome to the upload service.\r\n"
                   "< 220-Report errors to ftp-admin@example.org; Access denied to others.\r\n"
                   "< 220 \r\n");

} // namespace

class FtpUploadTest : public QObject {
    Q_OBJECT

private slots:
    void hostIsCleaned_data() {
        QTest::addColumn<QString>("hostname");
        QTest::addColumn<QString>("expected");
        QTest::newRow("url with port and path") << " ftp://nas:2121/inbox "
                                                << "nas";
        QTest::newRow("https url") << "https://example.org/x"
                                   << "example.org";
        QTest::newRow("ftps url") << "ftps://files.example.org"
                                  << "files.example.org";
        QTest::newRow("upper-case scheme stays") << "FTP://nas"
                                                 << "FTP://nas";
        QTest::newRow("tabs and blanks") << "\t nas.local \t"
                                         << "nas.local";
        QTest::newRow("line break stays") << "nas\n"
                                          << "nas\n";
        QTest::newRow("scheme without host") << "ftp://"
                                             << "ftp://";
    }
    void hostIsCleaned() {
        QFETCH(QString, hostname);
        QFETCH(QString, expected);
        QCOMPARE(cleanHost(hostname), expected);
    }

    void targetUrl_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("hostname");
        QTest::addColumn<QString>("remotePath");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("url");
        const int ftp = int(UploadSettings::ServerType::ftp);
        const int ftps = int(UploadSettings::ServerType::ftps);
        QTest::newRow("empty folder") << ftp << "h"
                                      << ""
                                      << "a.png"
                                      << "/"
                                      << "ftp://h:21/a.png";
        QTest::newRow("relative folder") << ftp << "h"
                                         << "uploads"
                                         << "a.png"
                                         << "uploads/"
                                         << "ftp://h:21/uploads/a.png";
        QTest::newRow("blanks around folder") << ftp << "h"
                                              << " /www/img "
                                              << "a.png"
                                              << "/www/img/"
                                              << "ftp://h:21/www/img/a.png";
        QTest::newRow("blank in name") << ftp << "h"
                                       << "/"
                                       << "my shot.png"
                                       << "/"
                                       << "ftp://h:21/my%20shot.png";
        QTest::newRow("non-ascii name") << ftp << "h"
                                        << "/"
                                        << "日.png"
                                        << "/"
                                        << "ftp://h:21/%E6%97%A5.png";
        QTest::newRow("slash in name") << ftp << "h"
                                       << "/in/"
                                       << "a/b.png"
                                       << "/in/"
                                       << "ftp://h:21/in/a/b.png";
        QTest::newRow("folder with blank") << ftps << "ftp://nas:2121/x"
                                           << "My Shots"
                                           << "a.png"
                                           << "My Shots/"
                                           << "ftps://nas:21/My%20Shots/a.png";
        QTest::newRow("reserved characters") << ftp << "h"
                                             << "/"
                                             << "a?b#c%d[1]{x}.png"
                                             << "/"
                                             << "ftp://h:21/a%3Fb%23c%25d%5B1%5D%7Bx%7D.png";
        QTest::newRow("allowed set unchanged") << ftp << "h"
                                               << "/"
                                               << "@!$&'()*+,-.:;=_~Az09"
                                               << "/"
                                               << "ftp://h:21/@!$&'()*+,-.:;=_~Az09";
    }
    void targetUrl() {
        QFETCH(int, type);
        QFETCH(QString, hostname);
        QFETCH(QString, remotePath);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(QString, url);
        UploadSettings settings = ftpSettings(UploadSettings::ServerType(type));
        settings.hostname = hostname;
        settings.remotePath = remotePath;
        QCOMPARE(cleanRemoteFolder(remotePath), folder);
        QCOMPARE(FtpUpload::targetUrl(settings, name), url);
    }

    // What curl cannot read from its netrc file ("control code detected", exit 26).
    void credentialsCurlCannotTakeAreRefused_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("refused");
        QTest::newRow("blanks, quotes, DEL and non-ASCII") << "127.0.0.1"
                                                           << "s h\"o\\ts"
                                                           << "a b\"c\\d\x7f ü ✓" << false;
        QTest::newRow("line feed in the password") << "127.0.0.1"
                                                   << "shots"
                                                   << "two\nlines" << true;
        QTest::newRow("carriage return in the password") << "127.0.0.1"
                                                         << "shots"
                                                         << "pw\r" << true;
        QTest::newRow("tab in the password") << "127.0.0.1"
                                             << "shots"
                                             << "a\tb" << true;
        QTest::newRow("other control code in the password") << "127.0.0.1"
                                                            << "shots"
                                                            << "a\x01" << true;
        QTest::newRow("line feed in the host name") << "127.0.0.1\nmachine x"
                                                    << "shots"
                                                    << "pw" << true;
        QTest::newRow("line feed in the user name") << "127.0.0.1"
                                                    << "sh\nots"
                                                    << "pw" << true;
    }
    void credentialsCurlCannotTakeAreRefused() {
        QFETCH(QString, host);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(bool, refused);
        const auto verdict = refusal(host, username, password);
        QCOMPARE(verdict.has_value(), refused);
        if (refused)
            QCOMPARE(verdict->kind(), UploadError::Kind::uploadFailed);
    }

    void netrcValuesAreQuotedAndEscaped() {
        QCOMPARE(
            netrcContents(QStringLiteral("127.0.0.1"), QStringLiteral("shots"),
                          QStringLiteral("a b\"c\\d $x")),
            QByteArray("machine \"127.0.0.1\"\nlogin \"shots\"\npassword \"a b\\\"c\\\\d $x\""));
        QCOMPARE(netrcContents(QStringLiteral("h"), QStringLiteral("ü"), QString()),
                 QByteArray("machine \"h\"\nlogin \"\xc3\xbc\"\npassword \"\""));
    }

    void argumentList_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tls");
        QTest::addColumn<bool>("insecure");
        QTest::addColumn<bool>("passive");
        QTest::addColumn<QStringList>("opening");
        const int ftp = int(UploadSettings::ServerType::ftp);
        const int ftps = int(UploadSettings::ServerType::ftps);
        const int v12 = int(UploadSettings::TLSVersion::v1_2);
        QTest::newRow("ftp ignores tls settings")
            << ftp << v12 << true << true << QStringList{"--ftp-pasv"};
        QTest::newRow("ftp active") << ftp << v12 << false << false << QStringList{};
        QTest::newRow("ftps auto")
            << ftps << int(UploadSettings::TLSVersion::automatic) << false << true
            << QStringList{"--ssl-reqd", "--ftp-ssl-control", "--ftp-pasv"};
        QTest::newRow("ftps 1.0") << ftps << int(UploadSettings::TLSVersion::v1_0) << false << false
                                  << QStringList{"--ssl-reqd", "--ftp-ssl-control", "--tlsv1.0"};
        QTest::newRow("ftps 1.1") << ftps << int(UploadSettings::TLSVersion::v1_1) << false << false
                                  << QStringList{"--ssl-reqd", "--ftp-ssl-control", "--tlsv1.1"};
        QTest::newRow("ftps 1.3 insecure")
            << ftps << int(UploadSettings::TLSVersion::v1_3) << true << true
            << QStringList{"--ssl-reqd", "--ftp-ssl-control", "--tlsv1.3", "-k", "--ftp-pasv"};
    }
    void argumentList() {
        QFETCH(int, type);
        QFETCH(int, tls);
        QFETCH(bool, insecure);
        QFETCH(bool, passive);
        QFETCH(QStringList, opening);
        UploadSettings settings = ftpSettings(UploadSettings::ServerType(type));
        settings.tlsVersion = UploadSettings::TLSVersion(tls);
        settings.allowInsecureCertificates = insecure;
        settings.usePassiveMode = passive;
        const QStringList expected = opening + QStringList{"--globoff",
                                                           "-T",
                                                           "/home/u/My Shots/a.png",
                                                           "--netrc-file",
                                                           "/dev/stdin",
                                                           "--max-time",
                                                           "60",
                                                           "--connect-timeout",
                                                           "30",
                                                           "--no-progress-meter",
                                                           "-v",
                                                           "ftp://h:21/a.png"};
        QCOMPARE(curlArguments(settings, QStringLiteral("/home/u/My Shots/a.png"),
                               QStringLiteral("ftp://h:21/a.png"), TransferLimits{}),
                 expected);
    }

    void shorterLimitsReachCurl() {
        TransferLimits limits;
        limits.curlMaxTime = std::chrono::milliseconds(1500);
        limits.curlConnectTimeout = std::chrono::seconds(2);
        const QStringList arguments = curlArguments(ftpSettings(), QStringLiteral("/a"),
                                                    QStringLiteral("ftp://h:21/a"), limits);
        QCOMPARE(arguments.at(arguments.indexOf(QStringLiteral("--max-time")) + 1),
                 QStringLiteral("1.500"));
        QCOMPARE(arguments.at(arguments.indexOf(QStringLiteral("--connect-timeout")) + 1),
                 QStringLiteral("2"));
    }

    void loggedCommandLineHidesTheNetrcFileAndQuotesBlanks() {
        const QStringList arguments =
            curlArguments(ftpSettings(), QStringLiteral("/home/u/My Shots/a b.png"),
                          QStringLiteral("ftp://h:21/a%20b.png"), TransferLimits{});
        QCOMPARE(
            loggedCommandLine(arguments),
            QStringLiteral("/usr/bin/curl --ftp-pasv --globoff -T \"/home/u/My Shots/a b.png\" "
                           "[netrc-file] /dev/stdin --max-time 60 --connect-timeout 30 "
                           "--no-progress-meter -v "
                           "ftp://h:21/a%20b.png"));
    }

    void judging_data() {
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("standardError");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("expected");

        const QString certificate = QStringLiteral(
            "Upload failed: SSL certificate verification failed. Enable 'Allow Self-Signed "
            "Certificates' in settings.");
        const QString refused = QStringLiteral(
            "Connection failed: Could not connect to server. Check hostname and port.");

        // Exit status 0 is an upload that went through, whatever the output says.
        QTest::newRow("plain success")
            << "" << successfulRun("in", "a.png", 40000) << 0 << "success";
        QTest::newRow("530 in the file name")
            << "" << successfulRun("in", "clipboard_1765305301.txt", 40000) << 0 << "success";
        QTest::newRow("error in the file name")
            << "" << successfulRun("in", "error.log", 40000) << 0 << "success";
        QTest::newRow("phrases in the names")
            << "" << successfulRun("errors-530", "Login incorrect Access denied.png", 45301) << 0
            << "success";
        QTest::newRow("530 in the data port")
            << "" << successfulRun("in", "a.png", 45301) << 0 << "success";
        QTest::newRow("IPv6 refused, then IPv4")
            << "" << successfulRun("in", "a.png", 40000, ipv6ThenIpv4) << 0 << "success";
        QTest::newRow("greeting with error")
            << ""
            << successfulRun("in", "a.png", 40000, QStringLiteral("*   Trying 127.0.0.1:2121...\n"),
                             greetingWithError)
            << 0 << "success";
        QTest::newRow("nine words ending in a phrase")
            << "" << successfulRun("in", "a b c d e f g h 5* Connection refused.png", 40000) << 0
            << "success";
        QTest::newRow("a 530 reply with status 0")
            << "Login incorrect."
            << "< 530 Please login with USER and PASS.\r\nsome error\n"
            << 0 << "success";

        QTest::newRow("certificate") << ""
                                     << "* SSL certificate problem: self-signed certificate\n"
                                     << 60 << certificate;
        QTest::newRow("certificate before login")
            << ""
            << "< 530 Login incorrect.\r\ncertificate verify failed\n"
            << 67 << certificate;
        QTest::newRow("530 reply") << ""
                                   << "< 530 Please login with USER and PASS.\r\n"
                                   << 67 << "Authentication failed";
        QTest::newRow("access denied") << ""
                                       << "* Access denied: 530\ncurl: (67) Access denied: 530\n"
                                       << 67 << "Authentication failed";
        QTest::newRow("login incorrect on standard output") << "Login incorrect."
                                                            << "" << 67 << "Authentication failed";
        QTest::newRow("refused") << ""
                                 << "* connect to 127.0.0.1 port 1 failed: Connection refused\n"
                                 << 7 << refused;
        QTest::newRow("couldn't connect") << ""
                                          << "curl: (7) couldn't connect to host\n"
                                          << 7 << refused;
        QTest::newRow("unresolvable")
            << ""
            << "* Could not resolve host: nowhere.invalid\n"
            << 6 << "Connection failed: Could not resolve hostname 'nas'.";
        QTest::newRow("timed out") << ""
                                   << "curl: (28) Operation timed out after 1000 ms\n"
                                   << 28 << "Connection timed out";
        QTest::newRow("error lines") << ""
                                     << "* first\nsome error here\r\n* upload FAILED\n* fine\n"
                                     << 25 << "Upload failed: some error here\n* upload FAILED";
        QTest::newRow("IPv6 and IPv4 both refused")
            << ""
            << "*   Trying [::1]:1...\n* connect to ::1 port 1 failed: Connection refused\n"
               "*   Trying 127.0.0.1:1...\n"
               "* connect to 127.0.0.1 port 1 failed: Connection refused\n"
               "* Failed to connect to dual port 1 after 0 ms: Couldn't connect to server\n"
            << 7 << refused;
        // The greeting's words are not an error line, nor an echoed name a connection failure.
        QTest::newRow("greeting with error, then a missing folder")
            << "" << greetingWithError + "> CWD nope\r\n< 550 Failed to change directory.\r\n"
            << 9
            << "Upload failed: FTP upload failed (exit code 9):\n"
               "< 220-Welcome to the upload service.\n"
               "< 220-Report errors to ftp-admin@example.org; Access denied to others.\n"
               "< 220 \n> CWD nope\n< 550 Failed to change directory.";
        QTest::newRow("nine words ending in a phrase, refused by the server")
            << ""
            << "> STOR a b c d e f g h 5* Connection refused.png\r\n"
               "< 553 Could not create file.\r\n* Failed FTP upload: 553\n"
            << 25
            << "Upload failed: FTP upload failed (exit code 25):\n"
               "> STOR a b c d e f g h 5* Connection refused.png\n"
               "< 553 Could not create file.\n* Failed FTP upload: 553";
        QTest::newRow("error lines with session reuse and failure")
            << ""
            << "* SSL re-using session ID\n* an error\n"
            << 25
            << "Upload failed: FTP upload failed (exit code 25):\n* SSL re-using session ID\n"
               "* an error";
        QTest::newRow("lines with the password left out of the error")
            << ""
            << "> PASS hunter2\r\nerror near hunter2\n* an error\n"
            << 1 << "Upload failed: * an error";
        QTest::newRow("nothing left but the exit code")
            << ""
            << "> PASS hunter2\r\nerror near hunter2\n"
            << 1 << "Upload failed: FTP upload failed (exit code 1):\n";
    }
    void judging() {
        QFETCH(QString, standardOutput);
        QFETCH(QString, standardError);
        QFETCH(int, exitStatus);
        QFETCH(QString, expected);
        QCOMPARE(described(judgeCurlResult(standardOutput, standardError, exitStatus,
                                           QStringLiteral("nas"), QStringLiteral("hunter2"))),
                 expected);
    }

    // The last ten lines that do not show the password.
    void failureStatusCarriesTheLastTenLinesWithoutThePassword() {
        QString output;
        for (int i = 1; i <= 15; ++i)
            output += QStringLiteral("line %1\nline %1 hunter2\n\n").arg(i);
        const auto error = judgeCurlResult(QString(), output, 67, QStringLiteral("nas"),
                                           QStringLiteral("hunter2"));
        QVERIFY(error);
        QCOMPARE(error->kind(), UploadError::Kind::uploadFailed);
        QStringList expected;
        for (int i = 6; i <= 15; ++i)
            expected << QStringLiteral("line %1").arg(i);
        QCOMPARE(error->text(),
                 QStringLiteral("FTP upload failed (exit code 67):\n") + expected.join(u'\n'));
    }

    // Nothing is masked, so the log never shows where the password's characters occur: the
    // PASS line goes whatever the password, a line holding the password goes when the password
    // is long enough to search for, and every other line stays exactly as it was.
    void passwordLinesStayOutOfTheLog_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        const QString session =
            QStringLiteral("> USER shots\r\n< 331 Please specify the password.\r\n"
                           "> PASS %1\r\n< 230 Login successful.\r\n"
                           "> STOR x-ray.png\r\n");
        const QString shown =
            QStringLiteral("> USER shots\r\n< 331 Please specify the password.\r\n"
                           "< 230 Login successful.\r\n> STOR x-ray.png\r\n");
        QTest::newRow("one character") << session.arg(u"s") << "s" << shown;
        QTest::newRow("three characters") << session.arg(u"sho") << "sho" << shown;
        QTest::newRow("long, echoed nowhere else") << session.arg(u"hunter2") << "hunter2" << shown;
        QTest::newRow("none") << session.arg(QString()) << "" << shown;
        QTest::newRow("long, on a line of its own") << "* one\nsomething hunter2 something\n* two"
                                                    << "hunter2"
                                                    << "* one\n* two";
        QTest::newRow("short, never searched") << "* ab abc\n* cab"
                                               << "ab"
                                               << "* ab abc\n* cab";
        QTest::newRow("lower-case pass is no command") << "> pass-through.png\n"
                                                       << ""
                                                       << "> pass-through.png\n";
    }
    void passwordLinesStayOutOfTheLog() {
        QFETCH(QString, text);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        QCOMPARE(withoutPasswordLines(text, password), expected);
    }
};

QTEST_GUILESS_MAIN(FtpUploadTest)
#include "tst_ftpupload.moc"
