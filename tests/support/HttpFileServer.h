#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <optional>

// The web server that stands behind the public URLs in tests: answers GET on a free loopback
// port with the files of a few folders, each under a path prefix ("/sftp/" → a folder), and 404
// for anything else. It runs on the event loop of the process that owns it.
class HttpFileServer : public QObject {
    Q_OBJECT

public:
    // `folders` maps each path prefix (beginning and ending with "/") to its folder.
    explicit HttpFileServer(QMap<QString, QString> folders);

    bool isListening() const { return m_server.isListening(); }
    // The address of `prefix` on this server, e.g. "http://127.0.0.1:PORT/sftp/".
    QString baseUrl(const QString& prefix) const;

    // Fetches `url` as a browser does, running the event loop meanwhile; the body of a 200
    // answer, or nothing. Only loopback addresses are asked.
    std::optional<QByteArray> fetch(const QUrl& url);

private:
    void answer(QTcpSocket* socket);

    QMap<QString, QString> m_folders;
    QTcpServer m_server;
    QNetworkAccessManager m_client;
};
