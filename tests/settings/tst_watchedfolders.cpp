// The user's watched folders in the real preference files of the test's own XDG_CONFIG_HOME:
// stored beside the settings record without touching it, read back, and what unreadable
// stored values give.
#include "LogCapture.h"
#include "PreferenceDomain.h"
#include "TinyDisk.h"
#include "UploadSettings.h"
#include "WatchedFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString foldersKey = QStringLiteral("watchedFolders");

QString suitePath() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/org.pellidor.Pellidor.settings.conf";
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using F = WatchedFolders::Folder;

} // namespace

class TestWatchedFolders : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFile::remove(suitePath());
        QFile::remove(PreferenceDomain::standard().filePath());
    }

    void nothingStored() {
        LogCapture log;
        QCOMPARE(WatchedFolders::load(), WatchedFolders{});
        QCOMPARE(log.lines(), QStringList{});
    }

    // The record's stored bytes stay exactly as they were, in both domains, and a later save
    // of the record keeps the folders.
    void storedBesideTheRecord() {
        UploadSettings record;
        record.hostname = QStringLiteral("files.example.org");
        record.username = QStringLiteral("me");
        record.save();
        const std::optional<QByteArray> recordBytes =
            PreferenceDomain::settingsSuite().data(QStringLiteral("uploadSettings"));
        QVERIFY(recordBytes);
        const QByteArray standardBefore = fileBytes(PreferenceDomain::standard().filePath());

        const WatchedFolders folders{{F{QStringLiteral("/home/me/Bildschirmfotos ä, \"x\""), true},
                                      F{QStringLiteral("/srv/shots"), false}}};
        QVERIFY(folders.save());
        QCOMPARE(PreferenceDomain::settingsSuite().data(QStringLiteral("uploadSettings")),
                 recordBytes);
        QCOMPARE(fileBytes(PreferenceDomain::standard().filePath()), standardBefore);
        QCOMPARE(WatchedFolders::load(), folders);
        QCOMPARE(UploadSettings::load(), record);

        record.port = 2222;
        record.save();
        QCOMPARE(WatchedFolders::load(), folders);
    }

    void unreadableValues_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QList<F>>("folders");
        QTest::addColumn<QStringList>("log");
        const QStringList notArray{
            QStringLiteral("❌ Failed to decode watched folders: not a JSON array")};
        QTest::newRow("not JSON") << QByteArray("/home/me/Shots") << QList<F>{} << notArray;
        QTest::newRow("an object") << QByteArray(R"({"path":"/a"})") << QList<F>{} << notArray;
        QTest::newRow("empty array") << QByteArray("[]") << QList<F>{} << QStringList{};
        QTest::newRow("some entries unreadable")
            << QByteArray(R"([{"path":"/a","everyNewImage":true},{"path":"relative"},)"
                          R"({"everyNewImage":true},3,{"path":"/b","everyNewImage":"yes"},)"
                          R"({"path":"/c/../d/"}])")
            << QList<F>{{QStringLiteral("/a"), true}, {QStringLiteral("/d"), false}}
            << QStringList{QStringLiteral("⚠️ Left out 4 unreadable watched folder entries")};
    }

    void unreadableValues() {
        QFETCH(QByteArray, stored);
        QFETCH(QList<F>, folders);
        QFETCH(QStringList, log);
        QVERIFY(PreferenceDomain::settingsSuite().setData(foldersKey, stored));
        LogCapture capture;
        QCOMPARE(WatchedFolders::load().folders, folders);
        QCOMPARE(capture.lines(), log);
    }

    void saveThatFails() {
        QVERIFY(QDir().mkpath(suitePath())); // a folder where the file should be
        LogCapture log;
        const WatchedFolders folders{{F{QStringLiteral("/a"), true}}};
        QVERIFY(!folders.save());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().startsWith(u"❌ Failed to save watched folders: "),
                 qPrintable(log.lines().first()));
        QVERIFY(QDir(suitePath()).removeRecursively());
        QCOMPARE(WatchedFolders::load(), WatchedFolders{});
    }

    // On a full disk the save fails with one line and the stored folders stay as they were,
    // also where no file existed before (nothing half-written is left in its place).
    void fullDisk_data() {
        QTest::addColumn<bool>("storedBefore");
        QTest::newRow("folders stored before") << true;
        QTest::newRow("no file before") << false;
    }
    void fullDisk() {
        QFETCH(bool, storedBefore);
        const TinyDisk disk(qEnvironmentVariable("XDG_CONFIG_HOME"));
        if (!disk.isMounted())
            QSKIP("needs root and the harness's private mount namespace");
        const WatchedFolders before{{F{QStringLiteral("/home/me/Shots"), true}}};
        if (storedBefore)
            QVERIFY(before.save());
        const QByteArray bytesBefore = fileBytes(suitePath());
        QVERIFY(disk.fill());

        LogCapture log;
        const WatchedFolders after{{F{QStringLiteral("/srv/") + QString(3000, u'x'), false}}};
        QVERIFY(!after.save());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().startsWith(
                     QStringLiteral("❌ Failed to save watched folders: the preferences file ") +
                     suitePath()),
                 qPrintable(log.lines().first()));
        QCOMPARE(QFile::exists(suitePath()), storedBefore);
        QCOMPARE(fileBytes(suitePath()), bytesBefore);
        QCOMPARE(WatchedFolders::load(), storedBefore ? before : WatchedFolders{});
        const QStringList left = QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.filter(QStringLiteral("preferences")), QStringList{});
    }

    // Saves in quick succession of the same size are each read back, never an earlier one.
    void quickSuccessiveSaves() {
        for (int round = 0; round < 50; ++round) {
            const WatchedFolders folders{{F{QStringLiteral("/shots/%1").arg(round % 10), true}}};
            QVERIFY(folders.save());
            QCOMPARE(WatchedFolders::load(), folders);
        }
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(TestWatchedFolders)
#include "tst_watchedfolders.moc"
