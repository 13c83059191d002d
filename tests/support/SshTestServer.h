#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// An OpenSSH server for one test, on a free loopback port, with its host key, configuration,
// pid file and log in a folder of the test. Password and key logins for the test account
// only (root logins are off, PAM is not used, so a wrong password fails at once), served by
// sshd's own SFTP server alone: the account needs no login shell. Stopped when the object
// goes.
class SshTestServer {
public:
    // Starts sshd for `account`, showing `banner` before every login when it is not empty;
    // isRunning() tells whether that worked, errorText() why not.
    // With `stockStartups`, sshd's own MaxStartups (10:30:100: unauthenticated connections
    // beyond 10 dropped at random) instead of a limit no test reaches.
    SshTestServer(const QString& folder, const QString& account, const QString& banner = {},
                  bool stockStartups = false);
    ~SshTestServer();

    SshTestServer(const SshTestServer&) = delete;
    SshTestServer& operator=(const SshTestServer&) = delete;

    bool isRunning() const { return m_process && m_process->state() == QProcess::Running; }
    const QString& errorText() const { return m_error; }
    quint16 port() const { return m_port; }
    // Stops the server, as if it were down; restart() brings it back on the same port with the
    // same host key and returns whether it answers again.
    void stop();
    bool restart();
    // Kills the server and every session it serves at once (SIGKILL), as a crash would.
    void killNow();

    // The server's log (sshd -E).
    QString logText() const;

    // Makes an ed25519 key pair at `path` (and `path`.pub), protected by `passphrase` when
    // one is given; returns the public key line, or the empty text on failure.
    static QString generateKey(const QString& path, const QString& passphrase = {});

    // Lets `publicKeyLine` log in as `account`: written to .ssh/authorized_keys in `home`,
    // owned by the account.
    static bool authorizeKey(const QString& account, const QString& home,
                             const QString& publicKeyLine);

    // Gives `account` the password `password` for this test alone, in the shadow file of the
    // test's private /etc (refused outside the harness's mount namespace). The machine's own
    // account database is never written.
    static bool setAccountPassword(const QString& account, const QString& password,
                                   QString* error = nullptr);

private:
    bool start(const QString& account, const QString& banner, bool stockStartups);
    // Runs sshd with the configuration written by start() and waits until it answers.
    bool launch();

    QString m_folder;
    quint16 m_port = 0;
    QString m_error;
    std::unique_ptr<QProcess> m_process;
};
