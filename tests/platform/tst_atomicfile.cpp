// Replacing our own files whole or not at all, on a real file system that runs out of space:
// the old file stays byte for byte, no temporary file is left behind, and the reason comes
// back for the log line.
#include "AtomicFile.h"
#include "TestSupport.h"
#include "TinyDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void put(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

} // namespace

class AtomicFileTest : public QObject {
    Q_OBJECT

private slots:
    void replacesWholeWithTheModeAskedFor() {
        const QString path = TestSupport::testRoot() + u"/new/folder/file.json"_qs;
        QCOMPARE(AtomicFile::write(path, "first", 0600), QString());
        QCOMPARE(contents(path), "first");
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0600u);
        QCOMPARE(AtomicFile::write(path, "second"), QString());
        QCOMPARE(contents(path), "second");
        QCOMPARE(QDir(QFileInfo(path).path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"file.json"_qs});
    }

    // A name near the longest a file system takes still leaves room for the temporary one.
    void longName() {
        const QString path = TestSupport::testRoot() + u'/' + QString(250, u'n');
        QCOMPARE(AtomicFile::write(path, "long"), QString());
        QCOMPARE(contents(path), "long");
    }

    void failureLeavesTheOldFile_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << u"full"_qs << u"No space left on device"_qs;
        QTest::newRow("read-only disk") << u"read-only"_qs << u"Read-only file system"_qs;
        QTest::newRow("a folder in the file's place") << u"folder"_qs << u"Is a directory"_qs;
    }
    void failureLeavesTheOldFile() {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        const TinyDisk disk(TestSupport::testRoot() + u"/disk-"_qs + situation);
        if (!disk.isMounted())
            QSKIP("needs root and the harness's private mount namespace");
        const QString path = disk.folder() + u"/history.json"_qs;
        const QByteArray old(3000, 'o');
        if (situation == u"folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            put(path, old);
            if (situation == u"full")
                QVERIFY(disk.fill());
            else
                QCOMPARE(TestSupport::runProgram(u"/usr/bin/mount"_qs,
                                                 {u"-o"_qs, u"remount,ro"_qs, disk.folder()}),
                         0);
        }
        const QString error = AtomicFile::write(path, QByteArray(20000, 'n'));
        QVERIFY2(error.contains(reason), qPrintable(error));
        if (situation == u"folder") {
            QVERIFY(QFileInfo(path).isDir());
        } else {
            QCOMPARE(contents(path), old);
        }
        const QStringList left =
            QDir(disk.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.filter(u".tmp"_qs).isEmpty(), qPrintable(left.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(AtomicFileTest)
#include "tst_atomicfile.moc"
