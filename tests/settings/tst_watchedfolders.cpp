// The user's watched folders in the real preference files of the test's own XDG_CONFIG_HOME:
// stored beside the settings record without touching it, read back, and what unreadable
// stored values give.
#include "LogCapture.h"
#include "PreferenceDomain.h"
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
};

PELLIDOR_CAPTURING_TEST_MAIN(TestWatchedFolders)
#include "tst_watchedfolders.moc"
