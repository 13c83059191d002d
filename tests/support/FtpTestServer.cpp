#include "FtpTestServer.h"

#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <unistd.h>

namespace {

bool writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

quint16 freeLoopbackPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Fast failures for a wrong password: no PAM delay, no shell or ftpusers checks.
constexpr char pamService[] = "auth required pam_unix.so nodelay\n"
                              "account required pam_unix.so\n"
                              "session required pam_unix.so\n";

// vsftpd 3.0.3 and curl 7.88 truncate uploads now and then over TLS 1.3 (curl never reads
// the session tickets on the data connection), so the server stops at TLS 1.2.
constexpr char openSslConfig[] = "openssl_conf = default_conf\n"
                                 "[default_conf]\n"
                                 "ssl_conf = ssl_sect\n"
                                 "[ssl_sect]\n"
                                 "system_default = system_default_sect\n"
                                 "[system_default_sect]\n"
                                 "MaxProtocol = TLSv1.2\n";

} // namespace

FtpTestServer::FtpTestServer(Security security, const QString& workFolder,
                             const QByteArray& greeting, const QByteArray& extraConfig) {
    // A port found free may be taken by someone else before vsftpd binds it: try again.
    for (int attempt = 0; attempt < 5 && !m_running; ++attempt) {
        const QString folder =
            QDir(workFolder).filePath(QStringLiteral("vsftpd-%1").arg(attempt + 1));
        m_running = start(security, folder, greeting, extraConfig);
    }
}

FtpTestServer::~FtpTestServer() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
}

void FtpTestServer::killNow() {
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    TestSupport::killProcessTree(m_process->processId());
    m_process->waitForFinished(3000);
}

QString FtpTestServer::account() {
    return qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT");
}

QString FtpTestServer::accountPassword() {
    return qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD");
}

QString FtpTestServer::accountHome() {
    return qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME");
}

bool FtpTestServer::canRun(QString* reason) {
    if (!TestSupport::hasPrivateNamespace() || account().isEmpty() || accountHome().isEmpty()) {
        *reason = QStringLiteral("needs root and the harness's test account");
        return false;
    }
    if (!QFile::exists(QStringLiteral("/usr/sbin/vsftpd")) ||
        !QFile::exists(QStringLiteral("/etc/pam.d/vsftpd"))) {
        *reason = QStringLiteral("vsftpd is not installed");
        return false;
    }
    return true;
}

bool FtpTestServer::start(Security security, const QString& folder, const QByteArray& greeting,
                          const QByteArray& extraConfig) {
    m_port = freeLoopbackPort();
    if (m_port == 0 || !QDir().mkpath(folder)) {
        m_error = QStringLiteral("no free port or work folder");
        return false;
    }
    const QDir dir(folder);
    // vsftpd wants an empty folder that the logged-in user cannot write.
    const QString empty = dir.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    QFile::setPermissions(empty, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                     QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther |
                                      QFile::ReadGroup | QFile::ExeGroup);

    QByteArray config = "listen=YES\n"
                        "listen_ipv6=NO\n"
                        "listen_address=127.0.0.1\n"
                        "background=NO\n"
                        "anonymous_enable=NO\n"
                        "local_enable=YES\n"
                        "write_enable=YES\n"
                        "local_umask=022\n"
                        "pasv_enable=YES\n"
                        "pasv_address=127.0.0.1\n"
                        "connect_from_port_20=NO\n"
                        "seccomp_sandbox=NO\n"
                        "pam_service_name=vsftpd\n"
                        "delay_failed_login=0\n"
                        "max_clients=0\n";
    config += "max_per_ip=0\n";
    config += "listen_port=" + QByteArray::number(m_port) + '\n';
    config += "secure_chroot_dir=" + QFile::encodeName(empty) + '\n';
    if (!greeting.isEmpty())
        config += "ftpd_banner=" + greeting + '\n';
    config += extraConfig;

    if (security == Security::implicitTls) {
        const QString certificate = dir.filePath(QStringLiteral("cert.pem"));
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        QByteArray output;
        const int status = TestSupport::runProgram(
            QStringLiteral("/usr/bin/openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
             QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"),
             key, QStringLiteral("-out"), certificate},
            &output, &output);
        if (status != 0) {
            m_error = QStringLiteral("openssl could not make a certificate: ") +
                      QString::fromUtf8(output);
            return false;
        }
        config += "ssl_enable=YES\n"
                  "implicit_ssl=YES\n"
                  "force_local_logins_ssl=YES\n"
                  "force_local_data_ssl=YES\n"
                  "require_ssl_reuse=NO\n"
                  "ssl_ciphers=HIGH\n";
        config += "rsa_cert_file=" + QFile::encodeName(certificate) + '\n';
        config += "rsa_private_key_file=" + QFile::encodeName(key) + '\n';
    }

    const QString configPath = dir.filePath(QStringLiteral("vsftpd.conf"));
    const QString pamPath = dir.filePath(QStringLiteral("pam"));
    const QString sslConfigPath = dir.filePath(QStringLiteral("openssl.cnf"));
    const QString logPath = dir.filePath(QStringLiteral("vsftpd.log"));
    if (!writeFile(configPath, config) || !writeFile(pamPath, pamService) ||
        !writeFile(sslConfigPath, openSslConfig) || !writeFile(logPath, {})) {
        m_error = QStringLiteral("cannot write the server's files in ") + folder;
        return false;
    }

    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OPENSSL_CONF"), sslConfigPath);
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // vsftpd writes its fatal start-up errors to file descriptor 0, hence the log there.
    // Without --fork, unshare and the shell both exec: the process is vsftpd itself.
    m_process->start(
        QStringLiteral("/usr/bin/unshare"),
        {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
         QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
         QStringLiteral("mount --bind \"$1\" /etc/pam.d/vsftpd && exec /usr/sbin/vsftpd \"$2\" "
                        "0<>\"$3\""),
         QStringLiteral("sh"), pamPath, configPath, logPath});
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("vsftpd did not start: ") + m_process->errorString();
        return false;
    }

    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (m_process->state() == QProcess::NotRunning)
            break;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(200))
            return true;
        QThread::msleep(20);
    }
    m_process->waitForFinished(1000);
    QFile log(logPath);
    log.open(QIODevice::ReadOnly);
    m_error = QStringLiteral("vsftpd is not listening: ") + QString::fromUtf8(log.readAll()) +
              QString::fromUtf8(m_process->readAll());
    m_process->kill();
    m_process->waitForFinished(1000);
    m_process.reset();
    return false;
}
