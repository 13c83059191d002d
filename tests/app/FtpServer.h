#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// A vsftpd on 127.0.0.1 for the app's tests, logging in the harness's test account (root
// only). Uploaded files land in that account's home, the folder remoteFolder() names.
class FtpServer {
public:
    FtpServer();
    ~FtpServer();

    bool start();
    void stop();
    bool isRunning() const { return m_process && m_process->state() == QProcess::Running; }

    quint16 port() const { return m_port; }
    static QString account();
    static QString password();
    static QString remoteFolder();
    // The log of the last run, for failure messages.
    QString log() const;

private:
    QString m_folder;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
};
