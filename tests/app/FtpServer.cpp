#include "FtpServer.h"

#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
sockaddr_in loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

quint16 freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// True when a server on the port greets with "220".
bool greets(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    bool ready = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        timeval limit{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char greeting[3] = {};
        ready = ::recv(fd, greeting, sizeof greeting, MSG_WAITALL) == 3 && greeting[0] == '2' &&
                greeting[1] == '2' && greeting[2] == '0';
    }
    ::close(fd);
    return ready;
}
} // namespace

FtpServer::FtpServer()
    : m_folder(TestSupport::testRoot() + QStringLiteral("/vsftpd")) {
    QDir().mkpath(m_folder);
}

FtpServer::~FtpServer() {
    stop();
}

QString FtpServer::account() {
    return qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT");
}
QString FtpServer::password() {
    return qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD");
}
QString FtpServer::remoteFolder() {
    return qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME");
}

QString FtpServer::log() const {
    QFile file(m_folder + QStringLiteral("/vsftpd.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool FtpServer::start() {
    if (m_port == 0)
        m_port = freePort();
    QDir().mkpath(QStringLiteral("/var/run/vsftpd/empty"));
    const QString config = m_folder + QStringLiteral("/vsftpd.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(
        QStringLiteral("listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=%1\n"
                       "background=NO\nlocal_enable=YES\nwrite_enable=YES\nlocal_umask=022\n"
                       "pasv_enable=YES\npasv_address=127.0.0.1\nconnect_from_port_20=NO\n"
                       "secure_chroot_dir=/var/run/vsftpd/empty\nseccomp_sandbox=NO\n"
                       "pam_service_name=vsftpd\nmax_clients=0\nmax_per_ip=0\n")
            .arg(m_port)
            .toUtf8());
    file.close();

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // vsftpd reports fatal start-up errors on its standard input, so that goes to the log too.
    m_process->start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"),
                      QStringLiteral("exec /usr/sbin/vsftpd \"$1\" 0>\"$2\" >>\"$2\" 2>&1"),
                      QStringLiteral("vsftpd"), config, m_folder + QStringLiteral("/vsftpd.log")});
    if (!m_process->waitForStarted(10000))
        return false;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
        if (greets(m_port))
            return true;
        QTest::qWait(20);
    }
    return false;
}

void FtpServer::stop() {
    if (!m_process)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}
