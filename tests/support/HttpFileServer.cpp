#include "HttpFileServer.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

HttpFileServer::HttpFileServer(QMap<QString, QString> folders)
    : m_folders(std::move(folders)) {
    m_client.setProxy(QNetworkProxy::NoProxy);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_server.listen(QHostAddress::LocalHost);
}

QString HttpFileServer::baseUrl(const QString& prefix) const {
    return u"http://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(prefix);
}

void HttpFileServer::answer(QTcpSocket* socket) {
    if (!socket->canReadLine())
        return;
    // "GET /prefix/name HTTP/1.1": the rest of the request does not matter here.
    const QList<QByteArray> request = socket->readLine().trimmed().split(' ');
    socket->readAll();
    QByteArray status = "404 Not Found";
    QByteArray body;
    if (request.size() == 3 && request.at(0) == "GET") {
        const QString path = QUrl::fromPercentEncoding(request.at(1));
        for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
            const QString name = path.mid(it.key().size());
            if (!path.startsWith(it.key()) || name.isEmpty() || name.contains(u'/'))
                continue;
            QFile file(it.value() + u'/' + name);
            if (file.open(QIODevice::ReadOnly)) {
                status = "200 OK";
                body = file.readAll();
            }
        }
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

std::optional<QByteArray> HttpFileServer::fetch(const QUrl& url) {
    if (!QHostAddress(url.host()).isLoopback())
        return std::nullopt;
    QNetworkReply* reply = m_client.get(QNetworkRequest(url));
    const bool done = QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
    std::optional<QByteArray> body;
    if (done && reply->error() == QNetworkReply::NoError &&
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
        body = reply->readAll();
    reply->deleteLater();
    return body;
}
