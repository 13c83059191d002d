#include "DesktopSession.h"

#include "TestSupport.h"

#include <QDir>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool makeAccountFolder(const QString& path, const QString& account) {
    if (!QDir().mkpath(path))
        return false;
    const passwd* entry = ::getpwnam(account.toLocal8Bit().constData());
    return entry && ::chown(QFile::encodeName(path).constData(), entry->pw_uid, entry->pw_gid) == 0;
}

} // namespace

bool DesktopSession::canRun(QString* reason) {
    return FtpTestServer::canRun(reason);
}

DesktopSession::DesktopSession()
    : m_account(qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT"))
    , m_password(qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD"))
    , m_accountHome(qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME")) {
    QDir().mkpath(desktopFolder());
    m_web = std::make_unique<HttpFileServer>(QMap<QString, QString>{
        {u"/sftp/"_s, uploadFolder(Server::sftp)}, {u"/ftp/"_s, uploadFolder(Server::ftp)}});
    if (!canRun(&m_error))
        return;
    if (!m_web->isListening()) {
        m_error = u"the web server could not listen"_s;
        return;
    }
    for (const Server server : {Server::sftp, Server::ftp}) {
        if (!makeAccountFolder(uploadFolder(server), m_account)) {
            m_error = u"cannot make "_s + uploadFolder(server);
            return;
        }
    }
    m_sftp = std::make_unique<SshTestServer>(TestSupport::testRoot() + u"/sshd"_s, m_account);
    if (!m_sftp->isRunning()) {
        m_error = u"sshd: "_s + m_sftp->errorText();
        return;
    }
    m_ftp = std::make_unique<FtpTestServer>(FtpTestServer::Security::plain,
                                            TestSupport::testRoot() + u"/vsftpd"_s);
    if (!m_ftp->isRunning())
        m_error = u"vsftpd: "_s + m_ftp->errorText();
}

UploadSettings DesktopSession::settingsFor(Server server) const {
    UploadSettings settings;
    settings.hostname = u"127.0.0.1"_s;
    settings.username = m_account;
    settings.publicURLBase = publicBase(server);
    if (server == Server::sftp) {
        settings.serverType = UploadSettings::ServerType::sftp;
        settings.port = m_sftp ? m_sftp->port() : 22;
        settings.remotePath = uploadFolder(server);
    } else {
        settings.serverType = UploadSettings::ServerType::ftp;
        settings.port = m_ftp ? m_ftp->port() : 21;
        // Relative to the login folder, as FTP users usually give it.
        settings.remotePath = u"ftp-uploads"_s;
    }
    return settings;
}

QString DesktopSession::uploadFolder(Server server) const {
    return m_accountHome + (server == Server::sftp ? u"/sftp-uploads"_s : u"/ftp-uploads"_s);
}

QString DesktopSession::publicBase(Server server) const {
    return m_web->baseUrl(server == Server::sftp ? u"/sftp/"_s : u"/ftp/"_s);
}

bool DesktopSession::prepare(const UploadSettings& settings) const {
    settings.save();
    const int stored =
        TestSupport::runProgram(u"/usr/bin/secret-tool"_s,
                                {u"store"_s, u"--label=Pellidor server password"_s, u"service"_s,
                                 u"org.pellidor.Pellidor"_s, u"account"_s, u"serverPassword"_s},
                                nullptr, nullptr, m_password.toUtf8());
    return stored == 0 && UploadSettings::load() == settings;
}

QString DesktopSession::desktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
