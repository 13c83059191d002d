#pragma once

#include "FtpTestServer.h"
#include "HttpFileServer.h"
#include "SshTestServer.h"
#include "UploadSettings.h"

#include <QString>

#include <memory>

// What a user's desktop holds for the runs of the built program, inside the harness's private
// session (run-test --notifications --tray, as root): an SFTP and an FTP server on loopback for
// the harness's test account, each with a folder of its own for uploads, a web server that
// serves those folders at the public URLs, and the settings and password stored the way an
// earlier run of Pellidor leaves them.
class DesktopSession {
public:
    DesktopSession();

    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // True when both servers answer; otherwise errorText() says why not.
    bool isReady() const { return m_error.isEmpty(); }
    const QString& errorText() const { return m_error; }
    // True when this machine and harness can make the session (root, the private namespace,
    // the test account); `reason` says why not.
    static bool canRun(QString* reason);

    enum class Server { sftp, ftp };
    // Settings that upload to `server` with the test account, public URLs under publicBase(server).
    UploadSettings settingsFor(Server server) const;
    // Where files uploaded to `server` arrive, and the web address that stands for that folder.
    QString uploadFolder(Server server) const;
    QString publicBase(Server server) const;
    // Opens a public URL: the bytes the web server gives for it, or nothing.
    std::optional<QByteArray> open(const QUrl& url) { return m_web->fetch(url); }
    QString password() const { return m_password; }
    const SshTestServer& sftpServer() const { return *m_sftp; }

    // Stores `settings` in the preference files and the password in the Secret Service (with
    // secret-tool), as an earlier run would have left them; false when either fails.
    bool prepare(const UploadSettings& settings) const;

    // The folder that is watched for screenshots (the user's Desktop), made on construction.
    static QString desktopFolder();

private:
    QString m_account;
    QString m_password;
    QString m_accountHome;
    QString m_error;
    std::unique_ptr<SshTestServer> m_sftp;
    std::unique_ptr<FtpTestServer> m_ftp;
    std::unique_ptr<HttpFileServer> m_web;
};
