#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// A vsftpd server of the test's own on a free loopback port, for as long as the object lives.
// Its configuration, PAM service, TLS certificate and log live in a folder of their own under
// `workFolder`; nothing of the machine's FTP configuration is read or changed (the PAM
// service is bound in a mount namespace of the server alone). Logins are for the harness's
// test account (PELLIDOR_TEST_ACCOUNT), whose home is the login directory. Needs root.
class FtpTestServer {
public:
    enum class Security {
        plain,      // ftp://
        implicitTls // ftps://: TLS from the first byte, self-signed certificate, TLS 1.2 at most
    };

    // `greeting`, when given, replaces vsftpd's own text after "220 " in its first reply;
    // `extraConfig` (lines of vsftpd.conf) is added to the configuration, e.g. "max_per_ip=4\n",
    // beyond which connections from one address are turned away with "421 There are too many
    // connections from your internet address."
    FtpTestServer(Security security, const QString& workFolder, const QByteArray& greeting = {},
                  const QByteArray& extraConfig = {});
    ~FtpTestServer();

    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // True once the server accepts connections; otherwise errorText() says why not.
    bool isRunning() const { return m_running; }
    const QString& errorText() const { return m_error; }

    quint16 port() const { return m_port; }
    // Kills the server and every session it serves at once (SIGKILL), as a crash would.
    void killNow();

    static QString account();
    static QString accountPassword();
    // The login directory: where uploads to a relative folder arrive.
    static QString accountHome();

    // True when this machine and harness can run the server (root, the test account, vsftpd).
    static bool canRun(QString* reason);

private:
    bool start(Security security, const QString& folder, const QByteArray& greeting,
               const QByteArray& extraConfig);

    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    bool m_running = false;
    QString m_error;
};
