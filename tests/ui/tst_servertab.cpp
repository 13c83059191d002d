// The Server tab: its change rules as functions, in the sequences a user makes them.
#include "ServerRules.h"

#include <QApplication>
#include <QTest>

using S = UploadSettings;
using Type = S::ServerType;

namespace {

// Applies a sequence of edits with the rules: "ftp", "ftps", "sftp" switch the protocol,
// "port=N" types a port, "host=TEXT" types a host name, "reload" is the window's content
// shown again (the flag cleared).
S applyEdits(S settings, const QStringList& edits, bool* portEdited) {
    for (const QString& edit : edits) {
        if (edit == u"reload") {
            *portEdited = false;
            continue;
        }
        S next = settings;
        if (edit == u"ftp")
            next.serverType = Type::ftp;
        else if (edit == u"ftps")
            next.serverType = Type::ftps;
        else if (edit == u"sftp")
            next.serverType = Type::sftp;
        else if (edit.startsWith(u"port="))
            next.port = edit.mid(5).toLongLong();
        else if (edit.startsWith(u"host="))
            next.hostname = edit.mid(5);
        settings = ServerRules::applyChangeRules(settings, next, portEdited);
    }
    return settings;
}

} // namespace

class ServerTabTest : public QObject {
    Q_OBJECT

private slots:
    void defaultPorts() {
        QCOMPARE(ServerRules::defaultPort(Type::ftp), 21);
        QCOMPARE(ServerRules::defaultPort(Type::ftps), 990);
        QCOMPARE(ServerRules::defaultPort(Type::sftp), 22);
    }

    // Starting from saved settings SFTP on port 22 with the flag cleared.
    void portFollowsProtocol_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<qint64>("port");
        QTest::addColumn<bool>("portEdited");
        QTest::newRow("nothing") << QStringList{} << qint64(22) << false;
        QTest::newRow("to FTP") << QStringList{u"ftp"_qs} << qint64(21) << true;
        QTest::newRow("to FTP, then FTPS keeps 21")
            << QStringList{u"ftp"_qs, u"ftps"_qs} << qint64(21) << true;
        QTest::newRow("to FTPS") << QStringList{u"ftps"_qs} << qint64(990) << true;
        QTest::newRow("typed port kept")
            << QStringList{u"port=2121"_qs, u"ftp"_qs, u"ftps"_qs} << qint64(2121) << true;
        QTest::newRow("same port typed is no change")
            << QStringList{u"port=22"_qs, u"ftp"_qs} << qint64(21) << true;
        QTest::newRow("reload clears the flag")
            << QStringList{u"ftp"_qs, u"reload"_qs, u"ftps"_qs} << qint64(990) << true;
        QTest::newRow("reload, then port first")
            << QStringList{u"ftp"_qs, u"reload"_qs, u"port=2222"_qs, u"sftp"_qs} << qint64(2222)
            << true;
        QTest::newRow("host edits leave the port")
            << QStringList{u"host=ftp://h:2121/x"_qs, u"ftp"_qs} << qint64(21) << true;
        QTest::newRow("any integer") << QStringList{u"port=-5"_qs, u"ftp"_qs} << qint64(-5) << true;
    }

    void portFollowsProtocol() {
        QFETCH(QStringList, edits);
        QFETCH(qint64, port);
        QFETCH(bool, portEdited);
        bool flag = false;
        const S result = applyEdits(S{}, edits, &flag);
        QCOMPARE(result.port, port);
        QCOMPARE(flag, portEdited);
    }

    void hostOfAddress_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain host") << u"files.example.org"_qs << u"files.example.org"_qs;
        QTest::newRow("full address")
            << u"sftp://me@files.example.org:2222/uploads?x=1#top"_qs << u"files.example.org"_qs;
        QTest::newRow("https") << u"https://example.org"_qs << u"example.org"_qs;
        QTest::newRow("IPv6") << u"ftp://[::1]:21/"_qs << u"::1"_qs;
        QTest::newRow("non-ASCII host") << u"ftp://münchen.de/"_qs << u"münchen.de"_qs;
        QTest::newRow("no scheme") << u"://files.example.org"_qs << u"://files.example.org"_qs;
        QTest::newRow("empty authority") << u"ftp://"_qs << u"ftp://"_qs;
        QTest::newRow("user and port, no host") << u"ftp://me@:21/"_qs << u"ftp://me@:21/"_qs;
        QTest::newRow("blank in host") << u"ftp://bad host/"_qs << u"ftp://bad host/"_qs;
    }

    // A host name given as an address is cut to its host; what gives no host stays as typed.
    // The port is never touched.
    void hostOfAddress() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        S before;
        before.port = 2222;
        bool flag = true;
        const S result = applyEdits(before, {u"host="_qs + typed}, &flag);
        QCOMPARE(result.hostname, kept);
        QCOMPARE(result.port, 2222);
    }
};

QTEST_MAIN(ServerTabTest)
#include "tst_servertab.moc"
