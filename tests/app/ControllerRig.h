#pragma once

#include "AppState.h"
#include "LogCapture.h"
#include "NotifyRecorder.h"
#include "SshTestServer.h"

#include <QString>
#include <QStringList>

#include <memory>

// What the controller tests share: a recorder of notifications, an SSH server for the
// harness's account (which logs in with a key in the test's home), the log of each case, and
// controllers made and ended with the checks every case wants. Made in initTestCase.
class ControllerRig {
public:
    ControllerRig();

    // False without root: then only the cases without a server can run.
    bool haveServer() const { return m_server && m_server->isRunning(); }
    NotifyRecorder& recorder() { return *m_recorder; }
    const QString& account() const { return m_account; }
    const QString& password() const { return m_password; }

    // For init() and cleanup(): the log of one case; the password never reaches it.
    void beginCase();
    void endCase();
    QString logText() const;

    // SFTP to the test server into `folder` of the account's home (made and given to the
    // account), with the public base "https://files.example.org/shots".
    UploadSettings sftpSettings(const QString& folder);
    // A folder of the account's home that the account may write to.
    QString accountFolder(const QString& folder) const;
    // Stores `settings` and the account's password, as the settings window would.
    void store(const UploadSettings& settings) const;

    // A controller whose status texts are gathered in statuses().
    std::unique_ptr<AppState> makeState();
    const QStringList& statuses() const { return m_statuses; }
    // Lets every task of the controller end, then checks that it leaves no temporary file.
    void finish(std::unique_ptr<AppState>& state);

    int notificationsTitled(const QString& title) const;

private:
    std::unique_ptr<NotifyRecorder> m_recorder;
    std::unique_ptr<SshTestServer> m_server;
    std::unique_ptr<LogCapture> m_capture;
    QString m_account;
    QString m_password;
    QString m_accountHome;
    QStringList m_statuses;
};
