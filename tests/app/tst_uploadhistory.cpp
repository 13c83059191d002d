#include "HistoryFixtures.h"
#include "LogCapture.h"
#include "StdoutCapture.h"
#include "TestSupport.h"
#include "TinyDisk.h"
#include "UploadHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>

namespace {

using Entry = UploadHistory::Entry;
using ServerType = UploadSettings::ServerType;

QString historyPath() {
    return UploadHistory::defaultFilePath();
}

QString legacyPath() {
    return UploadHistory::legacyFilePath(historyPath());
}

void writeFile(const QString& path, const QByteArray& contents) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uploads `to` down to `from`: newest first, as the history gives them.
QList<Entry> newestFirst(int from, int to) {
    QList<Entry> entries;
    for (int n = to; n >= from; --n)
        entries.append(numbered(n));
    return entries;
}

QList<Entry> everything(const UploadHistory& history) {
    return history.search({}, 0).result();
}

// Runs `statements` on the store through a connection of the test's own.
void runSql(const QString& path, const QStringList& statements) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"test"_qs);
        database.setDatabaseName(path);
        QVERIFY(database.open());
        for (const QString& statement : statements) {
            QSqlQuery query(database);
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(u"test"_qs);
}

// What can stand where a file is expected.
enum class Thing { bytes, folder, fifo, link };

void makeThing(const QString& path, Thing thing, const QByteArray& contents) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    switch (thing) {
    case Thing::bytes:
        writeFile(path, contents);
        break;
    case Thing::folder:
        QVERIFY(QDir().mkpath(path + u"/inside"_qs));
        break;
    case Thing::fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Thing::link:
        writeFile(path + u".target"_qs, contents);
        QVERIFY(QFile::link(path + u".target"_qs, path));
        break;
    }
}

} // namespace

class UploadHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QDir(QFileInfo(historyPath()).absolutePath()).removeRecursively(); }

    void keptInTheDataFolder() {
        const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + u"/org.pellidor.Pellidor"_qs;
        QCOMPARE(historyPath(), folder + u"/history.sqlite"_qs);
        QCOMPARE(legacyPath(), folder + u"/history.json"_qs);
    }

    // What one history wrote, a fresh one (the next start) reads back as it was, newest first:
    // the address exactly as copied, the name, the protocol, the time to the millisecond and
    // where the file went. Nothing is made before the first upload.
    void keptAcrossARestart() {
        const LogCapture log;
        const QList<Entry> added{
            {u"ftps://h.example/%C3%A9t%C3%A9.txt?a='1';--"_qs, u"été — \"x\" 'y'.txt"_qs,
             ServerType::ftps, QDateTime::fromMSecsSinceEpoch(1797584402000, Qt::UTC),
             RemoteLocation{ServerType::ftps, u"h.example"_qs, 2121, u"ann"_qs, u"/www/shots"_qs,
                            u"été — \"x\" 'y'.txt"_qs}},
            {u"https://h.example/a%20b.png?x=1&y=\"2\"#f"_qs,
             u"Screenshot 2026-12-18 at 10.00.01.png"_qs, ServerType::sftp,
             QDateTime::fromMSecsSinceEpoch(1797584401123, Qt::UTC), std::nullopt},
        };
        {
            UploadHistory history(historyPath());
            QVERIFY(history.recent().isEmpty());
            QVERIFY(everything(history).isEmpty());
            QVERIFY(!QFile::exists(historyPath()));
            history.add(added.at(1));
            history.add(added.at(0));
            QCOMPARE(history.recent(), added);
        }
        const UploadHistory next(historyPath());
        QCOMPARE(next.recent(), added);
        QCOMPARE(everything(next), added);
        QCOMPARE(next.find(added.at(1).url).result(), added.at(1));
        QCOMPARE(log.lines(), QStringList());
    }

    // A hundred thousand uploads of an earlier Pellidor's history.json, taken over once: every
    // one kept, in order, across restarts; the newest ten at hand; an old one found and
    // removed, a new one first.
    void keepsEveryUpload() {
        const int count = 100000;
        const QList<Entry> all = newestFirst(1, count);
        const QByteArray old = UploadHistory::toJson(all);
        writeFile(legacyPath(), old);
        {
            const LogCapture log;
            UploadHistory history(historyPath());
            QCOMPARE(log.lines(),
                     QStringList{
                         u"📦 Took over %1 uploads from %2, kept as %2.migrated"_qs.arg(count).arg(
                             legacyPath())});
            QCOMPARE(history.recent(), all.first(UploadHistory::recentEntries));
            QVERIFY(!QFile::exists(legacyPath()));
            QCOMPARE(readFile(legacyPath() + u".migrated"_qs), old);
        }
        const LogCapture log;
        {
            UploadHistory history(historyPath());
            QCOMPARE(history.recent(), all.first(UploadHistory::recentEntries));
            QCOMPARE(everything(history), all);
            QCOMPARE(history.find(numbered(1).url).result(), numbered(1));
            QCOMPARE(history.find(u"https://files.example.org/shots/n0.png"_qs).result(),
                     std::nullopt);
            history.remove(numbered(500).url);
            history.add(numbered(count + 1));
            QVERIFY(history.flush());
        }
        UploadHistory history(historyPath());
        QCOMPARE(history.recent().first(), numbered(count + 1));
        QCOMPARE(history.find(numbered(500).url).result(), std::nullopt);
        QList<Entry> expected = all;
        expected.removeAt(count - 500);
        expected.prepend(numbered(count + 1));
        QCOMPARE(everything(history), expected);
        // Taken over once: the renamed file is not read again.
        QCOMPARE(log.lines(), QStringList());

        history.clear();
        QVERIFY(history.flush());
        QVERIFY(UploadHistory(historyPath()).recent().isEmpty());
    }

    // A take-over that the store has seen already in part (the program stopped before the
    // file was renamed, or an earlier Pellidor ran again): nothing is added twice, the newer
    // ones come first, and an earlier ".migrated" is left as it was.
    void takeOverAddsNothingTwice() {
        {
            UploadHistory history(historyPath());
            history.add(numbered(1));
            history.add(numbered(2));
        }
        writeFile(legacyPath(), UploadHistory::toJson(newestFirst(1, 4)));
        writeFile(legacyPath() + u".migrated"_qs, "an earlier one");
        const LogCapture log;
        const UploadHistory history(historyPath());
        QCOMPARE(everything(history), newestFirst(1, 4));
        QCOMPARE(readFile(legacyPath() + u".migrated"_qs), "an earlier one");
        QVERIFY(QFile::exists(QFileInfo(legacyPath()).path() + u"/history.json-2.migrated"_qs));
        QCOMPARE(log.lines().size(), 1);
    }

    void unreadableOldFileIsMovedAside_data() {
        QTest::addColumn<Thing>("thing");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << Thing::bytes << QByteArray();
        QTest::newRow("cut short")
            << Thing::bytes << QByteArray("{\"entries\": [{\"url\": \"https://h/a.png\"");
        QTest::newRow("a list") << Thing::bytes << QByteArray("[{\"url\": \"https://h/a.png\"}]");
        QTest::newRow("no entries") << Thing::bytes << QByteArray("{\"uploads\": []}");
        QTest::newRow("binary") << Thing::bytes << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
        QTest::newRow("a folder") << Thing::folder << QByteArray();
        // Never opened: start-up would wait for a writer that never comes.
        QTest::newRow("a FIFO") << Thing::fifo << QByteArray();
        QTest::newRow("a link") << Thing::link << UploadHistory::toJson({numbered(1)});
    }

    // An old file that cannot be read is kept beside under ".bad" as before, said so in one
    // line, and the history starts empty. An older file set aside stays as it was: the next
    // one goes to "-2.bad", then "-3.bad".
    void unreadableOldFileIsMovedAside() {
        QFETCH(Thing, thing);
        QFETCH(QByteArray, contents);
        writeFile(legacyPath() + u".bad"_qs, "an older bad file");
        for (const QString& aside : {u"-2.bad"_qs, u"-3.bad"_qs}) {
            makeThing(legacyPath(), thing, contents);
            const QString moved = QFileInfo(legacyPath()).path() + u"/history.json"_qs + aside;
            {
                const LogCapture log;
                const UploadHistory history(historyPath());
                QVERIFY(history.recent().isEmpty());
                QCOMPARE(log.lines().size(), 1);
                QVERIFY2(log.lines().first().startsWith(
                             u"⚠️ Could not read the upload history ("_qs),
                         qPrintable(log.lines().first()));
                QVERIFY2(log.lines().first().endsWith(u"): moved it to "_qs + moved),
                         qPrintable(log.lines().first()));
            }
            QVERIFY(QFileInfo::exists(moved) || QFileInfo(moved).isSymLink());
            if (thing == Thing::bytes)
                QCOMPARE(readFile(moved), contents);
            QCOMPARE(readFile(legacyPath() + u".bad"_qs), "an older bad file");
            QVERIFY(!QFileInfo::exists(legacyPath()) && !QFileInfo(legacyPath()).isSymLink());
            QVERIFY(!QFile::exists(legacyPath() + u".migrated"_qs));
            QFile::remove(legacyPath() + u".target"_qs);
        }
        UploadHistory history(historyPath());
        history.add(numbered(1));
        QCOMPARE(everything(history), QList<Entry>{numbered(1)});
    }

    // An entry of the old file that is not an upload is left out with one line naming it; the
    // good ones around it are taken over.
    void malformedOldEntriesAreSkipped() {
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
        writeFile(legacyPath(), "{\"entries\": [" + bad.at(0) + ", " + good1 + ", " + bad.at(1) +
                                    ", " + bad.at(2) + ", " + good2 + ", " + bad.at(3) + ", " +
                                    bad.at(4) + "]}");
        const LogCapture log;
        const UploadHistory history(historyPath());
        QCOMPARE(history.recent().size(), 2);
        QCOMPARE(history.recent().at(0).url, u"https://h/1.png"_qs);
        QCOMPARE(history.recent().at(1).protocol, ServerType::sftp);
        QCOMPARE(log.lines().value(0),
                 u"⚠️ Left out 5 unreadable entries of the upload history "
                 "(entry 1, 3, 4, 6, 7); kept the other 2"_qs);
        QCOMPARE(log.lines().size(), 2);
        QVERIFY(!QFile::exists(legacyPath() + u".bad"_qs));
    }

    // Rows that are not uploads (written by another program) are left out with one line each
    // time they are read; the uploads around them stay.
    void unreadableRowsAreSkipped() {
        {
            UploadHistory history(historyPath());
            history.add(numbered(1));
        }
        const QString columns = u"INSERT INTO uploads (url, name, protocol, time, server) "_qs;
        runSql(historyPath(),
               {columns + u"VALUES ('', 'a', 'FTP', 1, NULL)"_qs,
                columns + u"VALUES ('u', 'a', 'HTTP', 1, NULL)"_qs,
                columns + u"VALUES ('u', 'a', 'FTP', 'yesterday', NULL)"_qs,
                columns + u"VALUES (X'00ff', 'a', 'FTP', 1, NULL)"_qs,
                columns + u"VALUES ('u', 'a', 'FTP', 1, '{\"protocol\": \"FTP\", \"host\": "
                          "\"h\", \"port\": 70000, \"user\": \"u\", \"folder\": \"/\", "
                          "\"name\": \"a.png\"}')"_qs,
                columns + u"VALUES ('u', 'a', 'FTP', 1, 'not JSON')"_qs});
        {
            UploadHistory history(historyPath());
            history.add(numbered(2));
        }
        const LogCapture log;
        const UploadHistory history(historyPath());
        QCOMPARE(history.recent(), newestFirst(1, 2));
        QCOMPARE(everything(history), newestFirst(1, 2));
        QCOMPARE(log.lines(),
                 QStringList(2, u"⚠️ Left out 6 unreadable rows of the upload history "
                                "(row 7, 6, 5, 4, 3, 2)"_qs));
    }

    void unreadableStoreIsMovedAside_data() {
        QTest::addColumn<Thing>("thing");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("text") << Thing::bytes << QByteArray("no database at all\n");
        QTest::newRow("binary") << Thing::bytes << QByteArray(8192, '\x5a');
        QTest::newRow("a folder") << Thing::folder << QByteArray();
        QTest::newRow("a FIFO") << Thing::fifo << QByteArray();
        QTest::newRow("a link") << Thing::link << QByteArray();
    }

    // A store that is no database of ours, or not a regular file, is kept beside under
    // ".bad" with one line; the history starts afresh in its place.
    void unreadableStoreIsMovedAside() {
        QFETCH(Thing, thing);
        QFETCH(QByteArray, contents);
        makeThing(historyPath(), thing, contents);
        {
            const LogCapture log;
            UploadHistory history(historyPath());
            QVERIFY(history.recent().isEmpty());
            QCOMPARE(log.lines().size(), 1);
            QVERIFY2(
                log.lines().first().startsWith(u"⚠️ Could not read the upload history ("_qs),
                qPrintable(log.lines().first()));
            QVERIFY2(
                log.lines().first().endsWith(u"): moved it to "_qs + historyPath() + u".bad"_qs),
                qPrintable(log.lines().first()));
            if (thing == Thing::bytes)
                QCOMPARE(readFile(historyPath() + u".bad"_qs), contents);
            history.add(numbered(1));
        }
        QCOMPARE(everything(UploadHistory(historyPath())), QList<Entry>{numbered(1)});
    }

    // A database of another kind: its table lacks our columns. Kept beside as well.
    void foreignDatabaseIsMovedAside() {
        runSql(historyPath(), {u"CREATE TABLE uploads (what TEXT)"_qs});
        const LogCapture log;
        UploadHistory history(historyPath());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().endsWith(u"): moved it to "_qs + historyPath() + u".bad"_qs),
                 qPrintable(log.lines().first()));
        history.add(numbered(1));
        QVERIFY(history.flush());
        QCOMPARE(everything(history), QList<Entry>{numbered(1)});
    }

    // The store and its journal as a crash in the middle of the last write leaves them: that
    // upload is lost, every one before it is read, and the next one is kept.
    void tornLastRecord() {
        const QString copy = TestSupport::testRoot() + u"/torn/history.sqlite"_qs;
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
        {
            UploadHistory history(historyPath());
            for (int n = 1; n <= 5; ++n)
                history.add(numbered(n));
            QVERIFY(history.flush());
            // Copied while it is open: the uploads are in the journal, not yet in the store.
            QVERIFY(QFile::copy(historyPath(), copy));
            QVERIFY(QFile::copy(historyPath() + u"-wal"_qs, copy + u"-wal"_qs));
        }
        QFile journal(copy + u"-wal"_qs);
        QVERIFY(journal.size() > 100);
        QVERIFY(journal.resize(journal.size() - 100));
        const LogCapture log;
        {
            UploadHistory history(copy);
            QCOMPARE(history.recent(), newestFirst(1, 4));
            history.add(numbered(6));
            QVERIFY(history.flush());
        }
        QCOMPARE(everything(UploadHistory(copy)), QList<Entry>{numbered(6)} + newestFirst(1, 4));
        QCOMPARE(log.lines(), QStringList());
        QDir(QFileInfo(copy).path()).removeRecursively();
    }

    // A program killed while it adds uploads one after another: every upload it was told is
    // in the store is read back, in order, with at most the one being written beyond them.
    void aCrashLosesNoWrittenUpload() {
        QProcess writer;
        writer.start(QCoreApplication::applicationDirPath() + u"/history_writer"_qs,
                     {historyPath()});
        QVERIFY(writer.waitForStarted());
        // The highest number on a whole line of what it wrote.
        QByteArray output;
        const auto told = [&output] {
            int highest = 0;
            const QList<QByteArray> lines = output.split('\n');
            for (const QByteArray& line : lines.first(lines.size() - 1))
                highest = std::max(highest, line.toInt());
            return highest;
        };
        QVERIFY(QTest::qWaitFor(
            [&] {
                writer.waitForReadyRead(100);
                output += writer.readAllStandardOutput();
                return told() >= 40;
            },
            60000));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        output += writer.readAllStandardOutput();
        const int written = told();

        const LogCapture log;
        const QList<Entry> kept = everything(UploadHistory(historyPath()));
        QVERIFY2(kept.size() == written || kept.size() == written + 1,
                 qPrintable(u"%1 told, %2 kept"_qs.arg(written).arg(kept.size())));
        QCOMPARE(kept, newestFirst(1, int(kept.size())));
        QCOMPARE(log.lines(), QStringList());
    }

    void searchAndLimit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all") << QString() << 0
                             << QStringList{u"notes.txt"_qs, u"Été.png"_qs, u"Report.PDF"_qs,
                                            u"50%.png"_qs, u"plan.png"_qs};
        QTest::newRow("the newest two")
            << QString() << 2 << QStringList{u"notes.txt"_qs, u"Été.png"_qs};
        // In the name or in the address, whatever the case of either.
        QTest::newRow("any case") << u"REPORT"_qs << 0
                                  << QStringList{u"notes.txt"_qs, u"Report.PDF"_qs};
        QTest::newRow("accented letters") << u"ÉTÉ"_qs << 0 << QStringList{u"Été.png"_qs};
        QTest::newRow("the newest match") << u".png"_qs << 1 << QStringList{u"Été.png"_qs};
        // The text is matched as it is: no wildcard, no SQL.
        QTest::newRow("a percent sign")
            << u"%"_qs << 0 << QStringList{u"Été.png"_qs, u"50%.png"_qs};
        QTest::newRow("an underscore") << u"_"_qs << 0 << QStringList();
        QTest::newRow("quotes") << u"'); DELETE FROM uploads; --"_qs << 0 << QStringList();
        QTest::newRow("nothing like it") << u"zebra"_qs << 0 << QStringList();
    }

    void searchAndLimit() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QStringList, names);
        const auto entry = [](const QString& url, const QString& name) {
            return Entry{url, name, ServerType::sftp, QDateTime::currentDateTimeUtc(),
                         std::nullopt};
        };
        UploadHistory history(historyPath());
        history.add(entry(u"https://h.example/plan.png"_qs, u"plan.png"_qs));
        history.add(entry(u"https://h.example/50%25.png"_qs, u"50%.png"_qs));
        history.add(entry(u"https://h.example/Report.PDF"_qs, u"Report.PDF"_qs));
        history.add(entry(u"https://h.example/%C3%89t%C3%A9.png"_qs, u"Été.png"_qs));
        history.add(entry(u"https://h.example/reports/notes.txt"_qs, u"notes.txt"_qs));
        QStringList found;
        for (const Entry& each : history.search(text, limit).result())
            found.append(each.displayName);
        QCOMPARE(found, names);
        QCOMPARE(everything(history).size(), 5);
    }

    // A removal among the newest ten fills them up again from the store, and says so.
    void removalRefillsTheNewest() {
        {
            UploadHistory history(historyPath());
            for (int n = 1; n <= 12; ++n)
                history.add(numbered(n));
        }
        UploadHistory history(historyPath());
        int changes = 0;
        history.setRecentChanged([&changes] { ++changes; });
        history.remove(numbered(12).url);
        history.remove(numbered(7).url);
        QCOMPARE(history.recent().size(), 8);
        QTRY_COMPARE(history.recent().size(), 10);
        QList<Entry> expected = newestFirst(1, 11);
        expected.removeAt(4);
        QCOMPARE(history.recent(), expected);
        QCOMPARE(changes, 1);
        // Asked for an address that is not there, it says so once.
        const LogCapture log;
        history.remove(numbered(7).url);
        QVERIFY(history.flush());
        QCOMPARE(log.lines(),
                 QStringList{u"⚠️ No upload with the address %1 in the history"_qs.arg(
                     numbered(7).url)});
        QCOMPARE(changes, 1);
    }

    // On a full disk an upload is not kept, with one line, and the store keeps every upload
    // it had.
    void fullDiskKeepsTheStore() {
        // Room for the store, its journal and the journal's index.
        const TinyDisk disk(TestSupport::testRoot() + u"/tiny"_qs, 1024);
        if (!disk.isMounted())
            QSKIP("needs root and the harness's private mount namespace");
        const QString path = disk.folder() + u"/history.sqlite"_qs;
        UploadHistory history(path);
        history.add(numbered(1));
        history.add(numbered(2));
        QVERIFY(history.flush());
        QVERIFY(disk.fill());
        const LogCapture log;
        history.add(numbered(3));
        QVERIFY(!history.flush());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().startsWith(u"❌ Could not save the upload history to "_qs +
                                                path + u": "_qs),
                 qPrintable(log.lines().first()));
        QVERIFY2(log.lines().first().contains(u"full"_qs), qPrintable(log.lines().first()));
        QCOMPARE(everything(history), newestFirst(1, 2));
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(UploadHistoryTest)
#include "tst_uploadhistory.moc"
