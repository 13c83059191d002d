// The settings store against real preference files in the test's own XDG_CONFIG_HOME and the
// real secret store: every branch of load() with its log lines in order, the migration of
// the older layout, save(), and files that cannot be written.
#include "LogCapture.h"
#include "PasswordQueue.h"
#include "PreferenceDomain.h"
#include "SecretToolItem.h"
#include "TestSupport.h"
#include "TinyDisk.h"
#include "UploadSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

using S = UploadSettings;

namespace {

const QString key = QStringLiteral("uploadSettings");

QString configDir() {
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}
QString suitePath() {
    return configDir() + "/org.pellidor.Pellidor.settings.conf";
}
QString standardPath() {
    return configDir() + "/org.pellidor.Pellidor.conf";
}

// What a domain file holds under the key, read as a plain INI file.
QVariant storedValue(const QString& path) {
    QSettings file(path, QSettings::IniFormat);
    return file.value(key);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void store(const QString& path, const QVariant& value) {
    QSettings file(path, QSettings::IniFormat);
    file.setValue(key, value);
    file.sync();
    QCOMPARE(file.status(), QSettings::NoError);
}

S customRecord() {
    S s;
    s.serverType = S::ServerType::ftp;
    s.hostname = QStringLiteral("files.example.org");
    s.port = 2121;
    s.username = QStringLiteral("me");
    s.remotePath = QStringLiteral("/www/shots");
    s.publicURLBase = QStringLiteral("https://example.org/shots/");
    s.uploadClipboardShortcut.modifiers = {S::KeyModifier::control, S::KeyModifier::option};
    return s;
}

QStringList saveLines(const S& s) {
    return {"✅ Settings saved successfully:", "   - Hostname: " + s.hostname,
            "   - Protocol: " + rawValue(s.serverType), "   - Port: " + QString::number(s.port)};
}

// The permission bits of a file.
mode_t fileMode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                     : mode_t(-1);
}

// Lets a migration that load() started run to its end: its secret-store step is ahead of this
// read on the password's worker, and its last step was posted to the event loop by then.
void settleMigration() {
    PasswordQueue::load().waitForFinished();
    QCoreApplication::processEvents();
}

// A legacy object: the current one with the password inside.
QByteArray withPassword(const QByteArray& json, const QString& password) {
    QJsonObject object = QJsonDocument::fromJson(json).object();
    object[QStringLiteral("password")] = password;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        for (const QString& path : {suitePath(), standardPath()}) {
            QFile::remove(path);
            QDir(path).removeRecursively();
        }
        SecretToolItem::clear();
    }

    void domainFiles() {
        QCOMPARE(PreferenceDomain::settingsSuite().filePath(), suitePath());
        QCOMPARE(PreferenceDomain::standard().filePath(), standardPath());
    }

    void nothingStored() {
        LogCapture log;
        const S loaded = S::load();
        QCOMPARE(log.lines(), QStringList{"No saved settings found, using defaults"});
        QCOMPARE(loaded.toJson(), S().toJson());
        QVERIFY(!QFile::exists(suitePath()));
        QVERIFY(!QFile::exists(standardPath()));
    }

    void suiteRecordIsLoaded() {
        const S record = customRecord();
        store(suitePath(), record.toJson());
        store(standardPath(), S().toJson());
        const QByteArray suiteBefore = fileBytes(suitePath());

        LogCapture log;
        const S loaded = S::load();
        QCOMPARE(log.lines(),
                 (QStringList{"✅ Successfully loaded settings:", "   - Hostname: files.example.org",
                              "   - Protocol: FTP", "   - Port: 2121"}));
        QCOMPARE(loaded.toJson(), record.toJson());
        QCOMPARE(fileBytes(suitePath()), suiteBefore);
    }

    void handWrittenSuiteFile() {
        // Written as a user would write it, not through QSettings: the INI file's quoted
        // form of @ByteArray(...), with "\\" and "\"" escaped and bytes beyond ASCII as \x.
        const QByteArray json = QByteArrayLiteral(
            "{\"serverType\":\"FTPS (FTP with TLS)\",\"hostname\":\"h\",\"port\":990,"
            "\"username\":\"u\",\"remotePath\":\"\\/\",\"publicURLBase\":\"https://x/\","
            "\"usePassiveMode\":true,\"allowInsecureCertificates\":false,"
            "\"tlsVersion\":\"TLS 1.3\",\"filenameStyle\":\"Random String\","
            "\"addDateToFilename\":true,\"randomFilenameConfig\":{\"length\":12,"
            "\"useLowercase\":true,\"useUppercase\":true,\"useNumbers\":true,"
            "\"useSymbols\":false,\"customSymbols\":\"\"},\"uploadClipboardShortcut\":"
            "{\"key\":\"k\",\"modifiers\":[\"\u21e7\",\"\u2318\"]}}");
        QByteArray quoted;
        for (const char c : json) {
            if (c == '\\' || c == '"')
                quoted += QByteArray("\\") + c;
            else if (static_cast<unsigned char>(c) >= 0x80)
                quoted += "\\x" + QByteArray::number(static_cast<unsigned char>(c), 16);
            else
                quoted += c;
        }
        QFile file(suitePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nuploadSettings=\"@ByteArray(" + quoted + ")\"\n");
        file.close();

        LogCapture log;
        const S loaded = S::load();
        QCOMPARE(log.lines(),
                 (QStringList{"✅ Successfully loaded settings:", "   - Hostname: h",
                              "   - Protocol: FTPS (FTP with TLS)", "   - Port: 990"}));
        QCOMPARE(loaded.remotePath, QStringLiteral("/"));
        QCOMPARE(loaded.uploadClipboardShortcut.displayString(), QStringLiteral("⇧⌘K"));
    }

    void unreadableSuiteData_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = customRecord().toJson();
        QTest::newRow("truncated") << good.chopped(3);
        QTest::newRow("not JSON") << QByteArray("\x00\x01 binary", 9);
        QTest::newRow("wrong type")
            << QByteArray(good).replace("\"port\":2121", "\"port\":\"2121\"");
        QTest::newRow("null") << QByteArray(good).replace("\"hostname\":\"files.example.org\"",
                                                          "\"hostname\":null");
        QTest::newRow("out of range") << QByteArray(good).replace("2121", "99999999999999999999");
        QTest::newRow("invalid UTF-8") << QByteArray(good).replace("me", "m\xe9");
        QTest::newRow("unknown enumeration text") << QByteArray(good).replace("\"FTP\"", "\"ftp\"");
        QTest::newRow("missing member")
            << QByteArray(good).replace(",\"addDateToFilename\":false", "");
        QTest::newRow("empty") << QByteArray("");
    }

    void unreadableSuiteData() {
        QFETCH(QByteArray, bytes);
        store(suitePath(), bytes);
        // Good data in the standard domain is not consulted.
        store(standardPath(), customRecord().toJson());
        const QByteArray suiteBefore = fileBytes(suitePath());
        const QByteArray standardBefore = fileBytes(standardPath());

        LogCapture log;
        const S loaded = S::load();
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"❌ Failed to decode settings: ") &&
                     lines[0].size() > QStringLiteral("❌ Failed to decode settings: ").size(),
                 qPrintable(lines[0]));
        QCOMPARE(loaded.toJson(), S().toJson());
        QCOMPARE(fileBytes(suitePath()), suiteBefore);
        QCOMPARE(storedValue(suitePath()).toByteArray(), bytes);
        QCOMPARE(fileBytes(standardPath()), standardBefore);
    }

    void suiteValueThatIsNoByteString() {
        // Only a byte string counts as data; a text under the key is no stored record.
        store(suitePath(), QStringLiteral("{}"));
        LogCapture log;
        S::load();
        QCOMPARE(log.lines(), QStringList{"No saved settings found, using defaults"});
    }

    void migrationOfCurrentFormat() {
        QVERIFY(SecretToolItem::store("untouched"));
        const S record = customRecord();
        store(standardPath(), record.toJson());

        LogCapture log;
        const S loaded = S::load();
        QCOMPARE(log.lines(),
                 QStringList({"No saved settings found, using defaults",
                              "Found settings in standard UserDefaults, migrating..."}) +
                     saveLines(record));
        QCOMPARE(loaded.toJson(), record.toJson());
        QCOMPARE(storedValue(suitePath()).toByteArray(), record.toJson());
        QCOMPARE(storedValue(standardPath()).toByteArray(), record.toJson());
        QCOMPARE(SecretToolItem::lookup(), QByteArray("untouched"));

        // Once migrated, the suite is what a later start reads.
        LogCapture again;
        S::load();
        QCOMPARE(again.lines().value(0), QStringLiteral("✅ Successfully loaded settings:"));
    }

    void migrationMovesThePassword_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("storedBefore"); // null: no item
        QTest::addColumn<QByteArray>("storedAfter");
        const QString legacy = QStringLiteral("pä ss \"wörd\" ⌘");
        QTest::newRow("password") << legacy << QByteArray() << legacy.toUtf8();
        QTest::newRow("empty password") << QString("") << QByteArray() << QByteArray("");
        // One typed since then is newer than the old record's, and stays.
        QTest::newRow("a password is stored already")
            << legacy << QByteArray("typed since") << QByteArray("typed since");
        QTest::newRow("an empty one is stored") << legacy << QByteArray("") << legacy.toUtf8();
    }

    void migrationMovesThePassword() {
        QFETCH(QString, password);
        QFETCH(QByteArray, storedBefore);
        if (!storedBefore.isNull())
            QVERIFY(SecretToolItem::store(storedBefore));
        const S record = customRecord();
        store(standardPath(), withPassword(record.toJson(), password));
        QVERIFY(::chmod(QFile::encodeName(standardPath()).constData(), 0644) == 0);

        LogCapture log;
        const S loaded = S::load();
        QCOMPARE(loaded.toJson(), record.toJson());
        // The old record is rewritten once the secret store has the password, on the event
        // loop; until then only its owner may read the file that holds it.
        QCOMPARE(fileMode(standardPath()), mode_t(0600));
        QVERIFY(!QFile::exists(suitePath()));
        settleMigration();
        const QStringList lines = log.lines();
        QCOMPARE(lines, QStringList({"No saved settings found, using defaults",
                                     "Found settings in standard UserDefaults, migrating..."}) +
                            saveLines(record));
        QTEST(SecretToolItem::lookup(), "storedAfter");
        QCOMPARE(SecretToolItem::count(), 1);
        if (!password.isEmpty()) {
            QVERIFY(!lines.join(u'\n').contains(password));
            QVERIFY(!fileBytes(suitePath()).contains("pä ss"));
            QVERIFY(!fileBytes(standardPath()).contains("pä ss"));
        }
        for (const QString& path : {suitePath(), standardPath()}) {
            const QByteArray stored = storedValue(path).toByteArray();
            QCOMPARE(stored, record.toJson());
            QVERIFY(!QJsonDocument::fromJson(stored).object().contains(u"password"));
        }
    }

    void settingsSavedDuringTheMigrationStay() {
        // The user saves before the secret store has answered: the older record must not
        // come back over the newer one.
        const S record = customRecord();
        store(standardPath(), withPassword(record.toJson(), QStringLiteral("old")));
        LogCapture log;
        S::load();
        S changed = record;
        changed.hostname = QStringLiteral("changed.example.org");
        changed.save();
        settleMigration();
        QCOMPARE(SecretToolItem::lookup(), QByteArray("old"));
        QCOMPARE(storedValue(suitePath()).toByteArray(), changed.toJson());
        QCOMPARE(storedValue(standardPath()).toByteArray(), changed.toJson());
        QCOMPARE(log.lines().count(u"✅ Settings saved successfully:"_qs), 1);
    }

    void unreadableLegacyData() {
        QVERIFY(SecretToolItem::store("untouched"));
        QJsonObject legacy = QJsonDocument::fromJson(customRecord().toJson()).object();
        legacy.remove(u"uploadClipboardShortcut");
        legacy[QStringLiteral("password")] = QStringLiteral("never moved");
        store(standardPath(), QJsonDocument(legacy).toJson(QJsonDocument::Compact));
        const QByteArray standardBefore = fileBytes(standardPath());

        LogCapture log;
        const S loaded = S::load();
        QCOMPARE(log.lines(),
                 (QStringList{"No saved settings found, using defaults",
                              "Found settings in standard UserDefaults, migrating..."}));
        QCOMPARE(loaded.toJson(), S().toJson());
        QCOMPARE(SecretToolItem::lookup(), QByteArray("untouched"));
        QVERIFY(!QFile::exists(suitePath()));
        QCOMPARE(fileBytes(standardPath()), standardBefore);
    }

    void saveWritesBothDomains() {
        QVERIFY(SecretToolItem::store("kept apart"));
        const S record = customRecord();
        LogCapture log;
        record.save();
        QCOMPARE(log.lines(), saveLines(record));
        QCOMPARE(storedValue(suitePath()).toByteArray(), record.toJson());
        QCOMPARE(storedValue(standardPath()).toByteArray(), record.toJson());
        QVERIFY(!fileBytes(suitePath()).contains("kept apart"));
        QVERIFY(!fileBytes(standardPath()).contains("kept apart"));

        // Save replaces what was there; load gives back the same record.
        S changed = record;
        changed.port = 21;
        changed.save();
        QCOMPARE(S::load().toJson(), changed.toJson());
    }

    void unwritableSuiteFile() {
        // A folder where the suite's file belongs: it can be neither read nor replaced.
        QVERIFY(QDir().mkpath(suitePath()));
        store(standardPath(), S().toJson());
        const QByteArray standardBefore = fileBytes(standardPath());

        LogCapture log;
        customRecord().save();
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"❌ Failed to save settings: "), qPrintable(lines[0]));
        QVERIFY(QFileInfo(suitePath()).isDir());
        QCOMPARE(fileBytes(standardPath()), standardBefore);
    }

    void unwritableStandardFile() {
        store(suitePath(), S().toJson());
        QVERIFY(QDir().mkpath(standardPath()));

        LogCapture log;
        customRecord().save();
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"❌ Failed to save settings: "), qPrintable(lines[0]));
        // Each file is replaced whole or not at all: no temporary or partial file is left.
        QVERIFY(QFileInfo(standardPath()).isDir());
        QCOMPARE(QDir(configDir()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"org.pellidor.Pellidor.settings.conf"});
        QVERIFY(QSettings(suitePath(), QSettings::IniFormat).status() == QSettings::NoError);
        // The suite, written first, holds the new record whole, and it is what a later start
        // reads: the change is not lost with the older layout's copy.
        QCOMPARE(storedValue(suitePath()).toByteArray(), customRecord().toJson());
        QCOMPARE(S::load().toJson(), customRecord().toJson());
    }

    void readOnlyConfigFolder() {
        // Files that can be read but not replaced (a read-only mount, so that root is held to
        // it too): the save fails as a whole, and what it could not write is not read back.
        if (!TestSupport::hasPrivateNamespace())
            QSKIP("needs the harness's private mount namespace (root)");
        const S before = customRecord();
        QVERIFY(before.save());
        const QByteArray suiteBefore = fileBytes(suitePath());
        const QByteArray standardBefore = fileBytes(standardPath());

        const QString dir = configDir();
        QCOMPARE(TestSupport::runProgram("mount", {"--bind", dir, dir}), 0);
        const auto unmount = qScopeGuard([&] { TestSupport::runProgram("umount", {dir}); });
        QCOMPARE(TestSupport::runProgram("mount", {"-o", "remount,bind,ro", dir}), 0);

        S changed = before;
        changed.hostname = QStringLiteral("changed.example.org");
        LogCapture log;
        QString reason;
        QVERIFY(!changed.save(&reason));
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"❌ Failed to save settings: "_qs), qPrintable(lines[0]));
        QCOMPARE(reason, u"file not writable"_qs);
        QCOMPARE(fileBytes(suitePath()), suiteBefore);
        QCOMPARE(fileBytes(standardPath()), standardBefore);

        LogCapture reload;
        QCOMPARE(S::load().hostname, before.hostname);
        QCOMPARE(reload.lines().value(1), "   - Hostname: " + before.hostname);
    }

    // A folder where the settings file should be: save says it failed, and why, and the
    // other file keeps the record it had.
    void saveTellsWhetherTheRecordWasStored() {
        QVERIFY(customRecord().save());
        const QByteArray standardBefore = fileBytes(standardPath());
        QVERIFY(QFile::remove(suitePath()));
        QVERIFY(QDir().mkpath(suitePath()));
        const auto removeFolder = qScopeGuard([&] { QDir(suitePath()).removeRecursively(); });
        S changed = customRecord();
        changed.hostname = QStringLiteral("changed.example.org");
        LogCapture log;
        QString reason;
        QVERIFY(!changed.save(&reason));
        QCOMPARE(reason, u"file not writable"_qs);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines()[0].startsWith(u"❌ Failed to save settings: "_qs) &&
                     log.lines()[0].contains(suitePath()),
                 qPrintable(log.lines()[0]));
        QCOMPARE(fileBytes(standardPath()), standardBefore);
    }

    // A full disk: the save fails with one line, and both files keep the record they had.
    void fullDisk() {
        const TinyDisk disk(configDir());
        if (!disk.isMounted())
            QSKIP("needs root and the harness's private mount namespace");
        const S before = customRecord();
        before.save();
        const QByteArray suiteBefore = fileBytes(suitePath());
        const QByteArray standardBefore = fileBytes(standardPath());
        QVERIFY(!suiteBefore.isEmpty());
        QVERIFY(disk.fill());

        S changed = before;
        changed.hostname = QStringLiteral("changed.example.org");
        changed.publicURLBase =
            QStringLiteral("https://changed.example.org/") + QString(4000, u'p');
        LogCapture log;
        changed.save();
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"❌ Failed to save settings: "), qPrintable(lines[0]));
        QCOMPARE(fileBytes(suitePath()), suiteBefore);
        QCOMPARE(fileBytes(standardPath()), standardBefore);
        QCOMPARE(S::load().hostname, before.hostname);
    }

    // The file keeps its mode when it is replaced (the older layout's is the owner's alone).
    void replacementKeepsTheMode() {
        customRecord().save();
        QVERIFY(PreferenceDomain::standard().restrictToOwner());
        S changed = customRecord();
        changed.port = 2222;
        changed.save();
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(standardPath()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0600u);
        QCOMPARE(S::load().port, 2222);
    }

    void failedWriteDoesNotLinger() {
        // A value that could not be written is not seen by a later read either.
        QVERIFY(QDir().mkpath(standardPath()));
        QVERIFY(!PreferenceDomain::standard().setData(key, "never written"));
        QDir(standardPath()).removeRecursively();
        QVERIFY(!PreferenceDomain::standard().data(key));
        QVERIFY(!QFile::exists(standardPath()));
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
