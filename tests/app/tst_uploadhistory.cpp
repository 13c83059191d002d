#include "LogCapture.h"
#include "StdoutCapture.h"
#include "TestSupport.h"
#include "TinyDisk.h"
#include "UploadHistory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

using Entry = UploadHistory::Entry;
using ServerType = UploadSettings::ServerType;

QString historyPath() {
    return UploadHistory::defaultFilePath();
}

void writeFile(const QString& path, const QByteArray& contents) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Entry numbered(int n) {
    return {u"https://files.example.org/shots/n%1.png"_qs.arg(n), u"n%1.png"_qs.arg(n),
            ServerType::ftp, QDateTime(QDate(2026, 12, 18), QTime(10, 0).addSecs(n), Qt::UTC),
            std::nullopt};
}

} // namespace

class UploadHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFile::remove(historyPath());
        for (const QString& aside : {u".bad"_qs, u"-2.bad"_qs, u"-3.bad"_qs})
            QFile::remove(historyPath() + aside);
    }

    void keptInTheDataFolder() {
        QCOMPARE(historyPath(),
                 qEnvironmentVariable("XDG_DATA_HOME") + u"/org.pellidor.Pellidor/history.json"_qs);
    }

    // What one history wrote, a fresh one (the next start) reads back as it was, newest first:
    // the address exactly as copied, the name, the protocol and the time to the millisecond.
    void keptAcrossARestart() {
        const LogCapture log;
        {
            UploadHistory history(historyPath());
            QVERIFY(history.entries().isEmpty());
            QVERIFY(!QFile::exists(historyPath()));
            QVERIFY(history.add({u"https://h.example/a%20b.png?x=1&y=\"2\"#f"_qs,
                                 u"Screenshot 2026-12-18 at 10.00.01.png"_qs, ServerType::sftp,
                                 QDateTime::fromMSecsSinceEpoch(1797584401123, Qt::UTC),
                                 std::nullopt}));
            QVERIFY(history.add({u"ftps://h.example/%C3%A9t%C3%A9.txt"_qs, u"été — \"x\".txt"_qs,
                                 ServerType::ftps,
                                 QDateTime::fromMSecsSinceEpoch(1797584402000, Qt::UTC),
                                 RemoteLocation{ServerType::ftps, u"h.example"_qs, 2121, u"ann"_qs,
                                                u"/www/shots"_qs, u"été — \"x\".txt"_qs}}));
        }
        const UploadHistory next(historyPath());
        QCOMPARE(next.entries().size(), 2);
        QCOMPARE(next.entries().at(0).url, u"ftps://h.example/%C3%A9t%C3%A9.txt"_qs);
        QCOMPARE(next.entries().at(0).displayName, u"été — \"x\".txt"_qs);
        QCOMPARE(next.entries().at(0).protocol, ServerType::ftps);
        QCOMPARE(next.entries().at(0).location,
                 (RemoteLocation{ServerType::ftps, u"h.example"_qs, 2121, u"ann"_qs,
                                 u"/www/shots"_qs, u"été — \"x\".txt"_qs}));
        QCOMPARE(next.entries().at(1).location, std::nullopt);
        QCOMPARE(next.entries().at(1).url, u"https://h.example/a%20b.png?x=1&y=\"2\"#f"_qs);
        QCOMPARE(next.entries().at(1).time.toMSecsSinceEpoch(), 1797584401123);
        QCOMPARE(next.entries().at(1).protocol, ServerType::sftp);
        QCOMPARE(log.lines(), QStringList());
    }

    // Only the newest hundred are kept, in memory and in the file.
    void keepsTheNewestHundred() {
        UploadHistory history(historyPath());
        for (int n = 1; n <= 105; ++n)
            QVERIFY(history.add(numbered(n)));
        QCOMPARE(history.entries().size(), UploadHistory::maxEntries);
        QCOMPARE(history.entries().first(), numbered(105));
        QCOMPARE(history.entries().last(), numbered(6));
        QCOMPARE(UploadHistory(historyPath()).entries(), history.entries());

        // Removing one entry is kept too; an address not there changes nothing.
        QCOMPARE(history.find(numbered(50).url), numbered(50));
        QVERIFY(history.remove(numbered(50).url));
        QCOMPARE(history.find(numbered(50).url), std::nullopt);
        QVERIFY(!history.remove(numbered(50).url));
        QCOMPARE(history.entries().size(), UploadHistory::maxEntries - 1);
        QCOMPARE(UploadHistory(historyPath()).entries(), history.entries());

        QVERIFY(history.clear());
        QVERIFY(history.entries().isEmpty());
        QVERIFY(UploadHistory(historyPath()).entries().isEmpty());
    }

    void unreadableFileIsMovedAside_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray("{\"entries\": [{\"url\": \"https://h/a.png\"");
        QTest::newRow("a list") << QByteArray("[{\"url\": \"https://h/a.png\"}]");
        QTest::newRow("no entries") << QByteArray("{\"uploads\": []}");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    }

    // A file that cannot be parsed is kept beside under ".bad", said so in one line, and the
    // history starts empty and is written anew. An older file set aside stays as it was: the
    // next one goes to "-2.bad", then "-3.bad".
    void unreadableFileIsMovedAside() {
        QFETCH(QByteArray, contents);
        writeFile(historyPath() + u".bad"_qs, "an older bad file");
        for (const QString& aside : {u"-2.bad"_qs, u"-3.bad"_qs}) {
            writeFile(historyPath(), contents);
            const LogCapture log;
            UploadHistory history(historyPath());
            QVERIFY(history.entries().isEmpty());
            QCOMPARE(log.lines().size(), 1);
            QVERIFY2(
                log.lines().first().startsWith(u"⚠️ Could not read the upload history ("_qs),
                qPrintable(log.lines().first()));
            QVERIFY2(log.lines().first().endsWith(u"): moved it to "_qs + historyPath() + aside),
                     qPrintable(log.lines().first()));
            QCOMPARE(readFile(historyPath() + aside), contents);
            QCOMPARE(readFile(historyPath() + u".bad"_qs), "an older bad file");
            QVERIFY(!QFile::exists(historyPath()));

            QVERIFY(history.add(numbered(1)));
            QCOMPARE(UploadHistory(historyPath()).entries(), QList<Entry>{numbered(1)});
        }
    }

    // An entry that is not an upload is left out with one line naming it; the good ones
    // around it stay, and the file is not set aside.
    void malformedEntriesAreSkipped() {
        const QByteArray good1 = "{\"url\": \"https://h/1.png\", \"displayName\": \"1.png\", "
                                 "\"protocol\": \"FTP\", \"time\": \"2026-12-18T10:00:01.000Z\"}";
        const QByteArray good2 = "{\"url\": \"https://h/2.png\", \"displayName\": \"2.png\", "
                                 "\"protocol\": \"SFTP\", \"time\": \"2026-12-18T10:00:02.000Z\"}";
        const QByteArrayList bad{
            "{\"displayName\": \"a\", \"protocol\": \"FTP\", \"time\": \"2026-12-18T10:00:00Z\"}",
            "{\"url\": \"u\", \"displayName\": \"a\", \"protocol\": \"HTTP\", "
            "\"time\": \"2026-12-18T10:00:00Z\"}",
            "{\"url\": \"u\", \"displayName\": \"a\", \"protocol\": \"FTP\", \"time\": "
            "\"yesterday\"}",
            "\"just text\"",
            // A server record that is there but broken: the file could not be found again.
            "{\"url\": \"u\", \"displayName\": \"a\", \"protocol\": \"FTP\", \"time\": "
            "\"2026-12-18T10:00:00Z\", \"server\": {\"protocol\": \"FTP\", \"host\": \"h\", "
            "\"port\": 70000, \"user\": \"u\", \"folder\": \"/\", \"name\": \"a.png\"}}",
        };
        writeFile(historyPath(), "{\"entries\": [" + bad.at(0) + ", " + good1 + ", " + bad.at(1) +
                                     ", " + bad.at(2) + ", " + good2 + ", " + bad.at(3) + ", " +
                                     bad.at(4) + "]}");
        const LogCapture log;
        const UploadHistory history(historyPath());
        QCOMPARE(history.entries().size(), 2);
        QCOMPARE(history.entries().at(0).url, u"https://h/1.png"_qs);
        QCOMPARE(history.entries().at(1).protocol, ServerType::sftp);
        QCOMPARE(log.lines(),
                 QStringList{u"⚠️ Left out 5 unreadable entries of the upload history "
                             "(entry 1, 3, 4, 6, 7); kept the other 2"_qs});
        QVERIFY(QFile::exists(historyPath()));
        QVERIFY(!QFile::exists(historyPath() + u".bad"_qs));
    }

    // On a full disk a save fails with one line, and the file keeps every entry it had.
    void fullDiskKeepsTheOldFile() {
        const TinyDisk disk(TestSupport::testRoot() + u"/tiny"_qs);
        if (!disk.isMounted())
            QSKIP("needs root and the harness's private mount namespace");
        const QString path = disk.folder() + u"/history.json"_qs;
        UploadHistory history(path);
        for (int n = 1; n <= 20; ++n)
            QVERIFY(history.add(numbered(n)));
        const QByteArray before = readFile(path);
        QVERIFY(disk.fill());
        const LogCapture log;
        QVERIFY(!history.add(numbered(21)));
        QVERIFY(!history.clear());
        QCOMPARE(log.lines().size(), 2);
        QVERIFY2(log.lines().first().startsWith(u"❌ Could not save the upload history to "_qs +
                                                path + u": "_qs),
                 qPrintable(log.lines().first()));
        QVERIFY2(log.lines().first().contains(u"No space left on device"_qs),
                 qPrintable(log.lines().first()));
        QCOMPARE(readFile(path), before);
        QCOMPARE(UploadHistory(path).entries().size(), 20);
    }

    // A folder in the file's place cannot be read either; it is moved aside whole.
    void folderInThePlaceOfTheFile() {
        QVERIFY(QDir().mkpath(historyPath() + u"/inside"_qs));
        const LogCapture log;
        UploadHistory history(historyPath());
        QVERIFY(history.entries().isEmpty());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(QFileInfo(historyPath() + u".bad/inside"_qs).isDir());
        QVERIFY(history.add(numbered(2)));
        QCOMPARE(UploadHistory(historyPath()).entries(), QList<Entry>{numbered(2)});
        QDir(historyPath() + u".bad"_qs).removeRecursively();
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(UploadHistoryTest)
#include "tst_uploadhistory.moc"
