#include "LogCapture.h"
#include "StdoutCapture.h"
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
            ServerType::ftp, QDateTime(QDate(2026, 12, 18), QTime(10, 0).addSecs(n), Qt::UTC)};
}

} // namespace

class UploadHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFile::remove(historyPath());
        QFile::remove(historyPath() + u".bad"_qs);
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
                                 QDateTime::fromMSecsSinceEpoch(1797584401123, Qt::UTC)}));
            QVERIFY(history.add({u"ftps://h.example/%C3%A9t%C3%A9.txt"_qs, u"été — \"x\".txt"_qs,
                                 ServerType::ftps,
                                 QDateTime::fromMSecsSinceEpoch(1797584402000, Qt::UTC)}));
        }
        const UploadHistory next(historyPath());
        QCOMPARE(next.entries().size(), 2);
        QCOMPARE(next.entries().at(0).url, u"ftps://h.example/%C3%A9t%C3%A9.txt"_qs);
        QCOMPARE(next.entries().at(0).displayName, u"été — \"x\".txt"_qs);
        QCOMPARE(next.entries().at(0).protocol, ServerType::ftps);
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
        QTest::newRow("entry without url")
            << QByteArray("{\"entries\": [{\"displayName\": \"a\", \"protocol\": \"FTP\", "
                          "\"time\": \"2026-12-18T10:00:00Z\"}]}");
        QTest::newRow("unknown protocol")
            << QByteArray("{\"entries\": [{\"url\": \"u\", \"displayName\": \"a\", \"protocol\": "
                          "\"HTTP\", \"time\": \"2026-12-18T10:00:00Z\"}]}");
        QTest::newRow("no time") << QByteArray(
            "{\"entries\": [{\"url\": \"u\", \"displayName\": \"a\", \"protocol\": \"FTP\", "
            "\"time\": \"yesterday\"}]}");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    }

    // A file that cannot be parsed is kept beside under ".bad" (an older one there gives way),
    // said so in one line, and the history starts empty and is written anew.
    void unreadableFileIsMovedAside() {
        QFETCH(QByteArray, contents);
        writeFile(historyPath() + u".bad"_qs, "an older bad file");
        writeFile(historyPath(), contents);
        const LogCapture log;
        UploadHistory history(historyPath());
        QVERIFY(history.entries().isEmpty());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().startsWith(u"⚠️ Could not read the upload history ("_qs),
                 qPrintable(log.lines().first()));
        QVERIFY(log.lines().first().endsWith(u"): moved it to "_qs + historyPath() + u".bad"_qs));
        QCOMPARE(readFile(historyPath() + u".bad"_qs), contents);
        QVERIFY(!QFile::exists(historyPath()));

        QVERIFY(history.add(numbered(1)));
        QCOMPARE(UploadHistory(historyPath()).entries(), QList<Entry>{numbered(1)});
        QCOMPARE(readFile(historyPath() + u".bad"_qs), contents);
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
