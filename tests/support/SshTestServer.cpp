#include "SshTestServer.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString sshd = QStringLiteral("/usr/sbin/sshd");

quint16 freeLoopbackPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(contents) == contents.size() && file.flush();
}

bool chownToAccount(const QString& path, const QString& account) {
    const passwd* entry = ::getpwnam(account.toLocal8Bit().constData());
    return entry && ::chown(QFile::encodeName(path).constData(), entry->pw_uid, entry->pw_gid) == 0;
}

} // namespace

SshTestServer::SshTestServer(const QString& folder, const QString& account, const QString& banner,
                             bool stockStartups)
    : m_folder(folder) {
    QDir().mkpath(m_folder);
    // sshd's privilege separation needs this folder; nothing else of the machine's ssh
    // set-up is used.
    QDir().mkpath(QStringLiteral("/run/sshd"));
    QFile::setPermissions(QStringLiteral("/run/sshd"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    if (generateKey(m_folder + QStringLiteral("/ssh_host_ed25519_key")).isEmpty()) {
        m_error = QStringLiteral("ssh-keygen could not make the host key");
        return;
    }
    // The port may be taken between probing and binding: try a few.
    for (int attempt = 0; attempt < 5 && !isRunning(); ++attempt)
        start(account, banner, stockStartups);
}

SshTestServer::~SshTestServer() {
    stop();
}

void SshTestServer::stop() {
    if (!m_process)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}

void SshTestServer::killNow() {
    if (!m_process)
        return;
    TestSupport::killProcessTree(m_process->processId());
    m_process->waitForFinished(5000);
    m_process.reset();
}

bool SshTestServer::restart() {
    stop();
    return launch();
}

bool SshTestServer::start(const QString& account, const QString& banner, bool stockStartups) {
    m_port = freeLoopbackPort();
    const QString config = m_folder + QStringLiteral("/sshd_config");
    const QString bannerFile = m_folder + QStringLiteral("/banner");
    if (!banner.isEmpty() && !writeFile(bannerFile, banner.toUtf8())) {
        m_error = QStringLiteral("could not write the banner");
        return false;
    }
    QString text = QStringLiteral("Port %1\n"
                                  "ListenAddress 127.0.0.1\n"
                                  "HostKey %2/ssh_host_ed25519_key\n"
                                  "PidFile %2/sshd.pid\n"
                                  "UsePAM no\n"
                                  "PermitRootLogin no\n"
                                  "AllowUsers %3\n"
                                  "PasswordAuthentication yes\n"
                                  "KbdInteractiveAuthentication no\n"
                                  "PubkeyAuthentication yes\n"
                                  "AuthorizedKeysFile .ssh/authorized_keys\n"
                                  "Subsystem sftp internal-sftp\n"
                                  "ForceCommand internal-sftp\n"
                                  "LogLevel VERBOSE\n")
                       .arg(m_port)
                       .arg(m_folder, account);
    if (!stockStartups)
        text += QStringLiteral("MaxStartups 100\n");
    if (!banner.isEmpty())
        text += QStringLiteral("Banner ") + bannerFile + u'\n';
    if (m_port == 0 || !writeFile(config, text.toUtf8())) {
        m_error = QStringLiteral("could not write the configuration");
        return false;
    }
    QByteArray err;
    if (TestSupport::runProgram(sshd, {QStringLiteral("-t"), QStringLiteral("-f"), config}, nullptr,
                                &err) != 0) {
        m_error = QStringLiteral("sshd -t refused the configuration: ") + QString::fromUtf8(err);
        return false;
    }
    return launch();
}

bool SshTestServer::launch() {
    const QString config = m_folder + QStringLiteral("/sshd_config");
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(sshd);
    m_process->setArguments({QStringLiteral("-D"), QStringLiteral("-f"), config,
                             QStringLiteral("-E"), m_folder + QStringLiteral("/sshd.log")});
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->start();
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("sshd did not start: ") + m_process->errorString();
        m_process.reset();
        return false;
    }

    // Ready once it hands out its host key.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && m_process->state() == QProcess::Running) {
        QByteArray keys;
        if (TestSupport::runProgram(
                QStringLiteral("/usr/bin/ssh-keyscan"),
                {QStringLiteral("-p"), QString::number(m_port), QStringLiteral("127.0.0.1")}, &keys,
                nullptr, {}, 5000) == 0 &&
            !keys.isEmpty())
            return true;
        QThread::msleep(50);
    }
    m_error = QStringLiteral("sshd did not answer on port %1: %2").arg(m_port).arg(logText());
    m_process->kill();
    m_process->waitForFinished(5000);
    m_process.reset();
    return false;
}

QString SshTestServer::logText() const {
    QFile log(m_folder + QStringLiteral("/sshd.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QString SshTestServer::generateKey(const QString& path, const QString& passphrase) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".pub"));
    if (TestSupport::runProgram(QStringLiteral("/usr/bin/ssh-keygen"),
                                {QStringLiteral("-q"), QStringLiteral("-t"),
                                 QStringLiteral("ed25519"), QStringLiteral("-N"), passphrase,
                                 QStringLiteral("-C"), QStringLiteral("pellidor-test"),
                                 QStringLiteral("-f"), path}) != 0)
        return {};
    QFile pub(path + QStringLiteral(".pub"));
    if (!pub.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(pub.readAll()).trimmed();
}

bool SshTestServer::authorizeKey(const QString& account, const QString& home,
                                 const QString& publicKeyLine) {
    const QString folder = home + QStringLiteral("/.ssh");
    const QString file = folder + QStringLiteral("/authorized_keys");
    return QDir().mkpath(folder) && writeFile(file, (publicKeyLine + u'\n').toUtf8()) &&
           QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner) &&
           QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
           chownToAccount(folder, account) && chownToAccount(file, account);
}

bool SshTestServer::setAccountPassword(const QString& account, const QString& password,
                                       QString* error) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Outside the private namespace this would change the whole machine.
    if (!TestSupport::hasPrivateNamespace())
        return fail(QStringLiteral("not in the test's private mount namespace"));

    QByteArray hash;
    if (TestSupport::runProgram(
            QStringLiteral("/usr/bin/openssl"),
            {QStringLiteral("passwd"), QStringLiteral("-6"), QStringLiteral("-stdin")}, &hash,
            nullptr, password.toUtf8() + '\n') != 0)
        return fail(QStringLiteral("openssl passwd failed"));
    hash = hash.trimmed();

    QFile shadow(QStringLiteral("/etc/shadow"));
    if (!shadow.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read /etc/shadow"));
    QList<QByteArray> lines = shadow.readAll().split('\n');
    shadow.close();
    bool found = false;
    for (QByteArray& line : lines) {
        QList<QByteArray> fields = line.split(':');
        if (fields.size() > 1 && fields.first() == account.toUtf8()) {
            fields[1] = hash;
            line = fields.join(':');
            found = true;
        }
    }
    if (!found)
        return fail(QStringLiteral("no shadow entry for ") + account);

    // The test's /etc is its own (the harness's overlay): written in place.
    if (!writeFile(QStringLiteral("/etc/shadow"), lines.join('\n')))
        return fail(QStringLiteral("cannot write /etc/shadow"));
    return true;
}
