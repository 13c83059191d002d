#include "RetryPolicy.h"
#include "UploadError.h"

#include <QTest>

using namespace std::chrono_literals;
using RetryPolicy::WaitReason;

Q_DECLARE_METATYPE(UploadError)
Q_DECLARE_METATYPE(std::optional<WaitReason>)

namespace {

// What the programs say, as seen on this machine's curl 7.88 and OpenSSH 9.2.
const QString curlRefused = u"*   Trying 127.0.0.1:1...\n* connect to 127.0.0.1 port 1 failed: "
                            u"Connection refused\ncurl: (7) Failed to connect to 127.0.0.1 port 1 "
                            u"after 0 ms: Couldn't connect to server"_qs;
const QString curlTooMany = u"< 421 There are too many connections from your internet address.\n"
                            u"* Got a 421 ftp-server response when 220 was expected\n"
                            u"curl: (8) Weird server reply"_qs;
const QString curlLoginIncorrect = u"< 220 (vsFTPd 3.0.3)\n> USER shots\n< 331 Please specify "
                                   u"the password.\n> PASS ********\n< 530 Login incorrect.\n"
                                   u"curl: (67) Access denied: 530"_qs;
const QString curlDroppedAfterLogin = u"< 230 Login successful.\n> STOR a.png\n"
                                      u"curl: (56) Recv failure: Connection reset by peer"_qs;
const QString curlDroppedBeforeLogin = u"*   Trying 127.0.0.1:2121...\n* Connected\n"
                                       u"curl: (56) Recv failure: Connection reset by peer"_qs;
const QString sshMaxStartups = u"kex_exchange_identification: Connection closed by remote host\r\n"
                               u"Connection closed by 127.0.0.1 port 2222\r\n"_qs;
const QString sshReset = u"kex_exchange_identification: read: Connection reset by peer\r\n"
                         u"Connection reset by 127.0.0.1 port 2222\r\n"_qs;
const QString sshRefused =
    u"ssh: connect to host 127.0.0.1 port 1: Connection refused\r\nConnection closed\r\n"_qs;
const QString sshNoName = u"ssh: Could not resolve hostname files.invalid: Temporary failure in "
                          u"name resolution\r\nConnection closed\r\n"_qs;
const QString sshDenied = u"shots@127.0.0.1: Permission denied (publickey,password).\r\n"
                          u"Connection closed\r\n"_qs;
const QString sftpNoFolder =
    u"sftp> cd \"/srv/nowhere\"\nstat remote: No such file or directory\n"_qs;
const QString sshHostKeyChanged = u"@@@ WARNING: REMOTE HOST IDENTIFICATION HAS CHANGED! @@@\n"
                                  u"Host key verification failed.\r\n"_qs;
const QString sshBanner = u"sshd: connection timed out during banner exchange"_qs;

UploadError failed(const UploadError& error, int status, const QString& output) {
    return error.withTranscript(status, output);
}

const UploadError generalSftp =
    UploadError::uploadFailed(u"SFTP authentication or upload failed"_qs);

} // namespace

class RetryPolicyTest : public QObject {
    Q_OBJECT

private slots:
    // Which failures may pass by themselves, and why they wait.
    void passingFailures_data() {
        QTest::addColumn<UploadError>("error");
        QTest::addColumn<std::optional<WaitReason>>("reason");
        const std::optional<WaitReason> never;

        QTest::newRow("our own time limit")
            << UploadError::timeout() << std::optional(WaitReason::noAnswer);
        QTest::newRow("curl: refused")
            << failed(UploadError::connectionFailed(
                          u"Could not connect to server. Check hostname and port."_qs),
                      7, curlRefused)
            << std::optional(WaitReason::noAnswer);
        QTest::newRow("curl: name not resolved")
            << failed(
                   UploadError::connectionFailed(u"Could not resolve hostname 'files.invalid'."_qs),
                   6, u"curl: (6) Could not resolve host: files.invalid"_qs)
            << std::optional(WaitReason::nameNotFound);
        QTest::newRow("curl: timed out")
            << failed(UploadError::timeout(), 28,
                      u"curl: (28) Operation timed out after 30001 ms"_qs)
            << std::optional(WaitReason::noAnswer);
        QTest::newRow("ftp 421 too many connections")
            << failed(UploadError::uploadFailed(u"curl: (8) Weird server reply"_qs), 8, curlTooMany)
            << std::optional(WaitReason::busy);
        QTest::newRow("curl: dropped before the login")
            << failed(UploadError::uploadFailed(u"curl: (56) Recv failure"_qs), 56,
                      curlDroppedBeforeLogin)
            << std::optional(WaitReason::noAnswer);
        QTest::newRow("sshd MaxStartups drop, key attempt")
            << failed(UploadError::uploadFailed(sshMaxStartups), 255, sshMaxStartups)
            << std::optional(WaitReason::busy);
        QTest::newRow("sshd connection reset, password attempt")
            << failed(generalSftp, 255, sshReset) << std::optional(WaitReason::busy);
        QTest::newRow("ssh: refused")
            << failed(generalSftp, 255, sshRefused) << std::optional(WaitReason::noAnswer);
        QTest::newRow("ssh: name not resolved")
            << failed(generalSftp, 255, sshNoName) << std::optional(WaitReason::nameNotFound);
        QTest::newRow("ssh: banner exchange timed out")
            << failed(UploadError::timeout(), 255, sshBanner)
            << std::optional(WaitReason::noAnswer);
        // The key attempt dropped before the login, then the password a key user never stored
        // was refused: the drop is what counts.
        QTest::newRow("key attempt dropped, password refused")
            << failed(UploadError::authenticationFailed(), 2, sshDenied)
                   .after(failed(UploadError::uploadFailed(sshMaxStartups), 255, sshMaxStartups))
            << std::optional(WaitReason::busy);

        QTest::newRow("authentication") << UploadError::authenticationFailed() << never;
        QTest::newRow("curl: login incorrect")
            << failed(UploadError::authenticationFailed(), 67, curlLoginIncorrect) << never;
        QTest::newRow("curl: write denied")
            << failed(UploadError::uploadFailed(u"Failed FTP upload: 553"_qs), 25,
                      u"< 553 Could not create file.\ncurl: (25) Failed FTP upload: 553"_qs)
            << never;
        QTest::newRow("curl: no such folder")
            << failed(
                   UploadError::uploadFailed(
                       u"Server denied you to change to the given directory"_qs),
                   9,
                   u"< 550 Failed to change directory.\ncurl: (9) Server denied you to change to the given directory"_qs)
            << never;
        // Once logged in, a connection that breaks is not known to be passing.
        QTest::newRow("curl: dropped after the login")
            << failed(UploadError::uploadFailed(u"curl: (56) Recv failure"_qs), 56,
                      curlDroppedAfterLogin)
            << never;
        QTest::newRow("certificate")
            << failed(UploadError::uploadFailed(u"SSL certificate verification failed."_qs), 60,
                      u"curl: (60) SSL certificate problem: self-signed certificate"_qs)
            << never;
        QTest::newRow("ssh: permission denied") << failed(generalSftp, 255, sshDenied) << never;
        QTest::newRow("sftp: no such folder")
            << failed(UploadError::uploadFailed(sftpNoFolder), 1, sftpNoFolder) << never;
        QTest::newRow("ssh: host key changed")
            << failed(UploadError::uploadFailed(sshHostKeyChanged), 255, sshHostKeyChanged)
            << never;
        QTest::newRow("refused before anything ran")
            << UploadError::uploadFailed(u"The host name contains a line break"_qs) << never;
        QTest::newRow("key and password both refused")
            << failed(UploadError::authenticationFailed(), 2, sshDenied)
                   .after(failed(UploadError::uploadFailed(sshDenied), 255, sshDenied))
            << never;
    }

    void passingFailures() {
        QFETCH(UploadError, error);
        QFETCH(std::optional<WaitReason>, reason);
        QCOMPARE(RetryPolicy::passingFailure(error), reason);
        QCOMPARE(RetryPolicy::passingFailure(std::make_exception_ptr(error)), reason);
    }

    // Failures of our own side are never taken for passing ones.
    void onlyTransferFailuresPass() {
        QCOMPARE(RetryPolicy::passingFailure(
                     std::make_exception_ptr(SystemError(u"Connection refused"_qs))),
                 std::nullopt);
        QCOMPARE(
            RetryPolicy::passingFailure(std::make_exception_ptr(std::runtime_error("timed out"))),
            std::nullopt);
    }

    // 5 s, 15 s, 1 min, 5 min, then every 15 min, the last attempt when the 24 hours are up.
    void backOff_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<qint64>("sinceFirst");
        QTest::addColumn<qint64>("delay"); // -1: give up

        QTest::newRow("first") << 1 << qint64(0) << qint64(5'000);
        QTest::newRow("second") << 2 << qint64(5'000) << qint64(15'000);
        QTest::newRow("third") << 3 << qint64(20'000) << qint64(60'000);
        QTest::newRow("fourth") << 4 << qint64(80'000) << qint64(300'000);
        QTest::newRow("fifth") << 5 << qint64(380'000) << qint64(900'000);
        QTest::newRow("hundredth") << 100 << qint64(3'600'000 * 20) << qint64(900'000);
        QTest::newRow("ten minutes left")
            << 90 << qint64(3'600'000 * 24 - 600'000) << qint64(600'000);
        QTest::newRow("time is up") << 97 << qint64(3'600'000 * 24) << qint64(-1);
        QTest::newRow("no failure yet") << 0 << qint64(0) << qint64(-1);
    }

    void backOff() {
        QFETCH(int, failures);
        QFETCH(qint64, sinceFirst);
        QFETCH(qint64, delay);
        const auto next =
            RetryPolicy::nextDelay({}, failures, std::chrono::milliseconds(sinceFirst));
        QCOMPARE(next ? next->count() : -1, delay);
    }

    void statusLine() {
        QCOMPARE(RetryPolicy::statusLine(3, WaitReason::noAnswer),
                 u"⏳ 3 uploads waiting: the server does not answer"_qs);
        QCOMPARE(RetryPolicy::statusLine(1, WaitReason::offline),
                 u"⏳ 1 upload waiting: the network is down"_qs);
        QCOMPARE(RetryPolicy::statusLine(2, WaitReason::busy),
                 u"⏳ 2 uploads waiting: the server is busy"_qs);
    }

    // Within 30 s of asking, the address goes on the clipboard; later it does not.
    void clipboardWindow_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("replaces");
        QTest::newRow("at once") << qint64(0) << true;
        QTest::newRow("30 s") << qint64(30) << true;
        QTest::newRow("31 s") << qint64(31) << false;
        QTest::newRow("a day") << qint64(86'400) << false;
    }

    void clipboardWindow() {
        QFETCH(qint64, seconds);
        QFETCH(bool, replaces);
        const QDateTime asked = QDateTime::currentDateTimeUtc();
        QCOMPARE(RetryPolicy::replacesClipboard(asked, asked.addSecs(seconds)), replaces);
        QVERIFY(!RetryPolicy::replacesClipboard(QDateTime(), asked));
    }
};

QTEST_GUILESS_MAIN(RetryPolicyTest)
#include "tst_retrypolicy.moc"
