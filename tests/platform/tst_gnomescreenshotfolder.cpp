// GNOME Screenshot's folder through real GSettings: a schema compiled with glib-compile-schemas
// into the test's home and GIO's keyfile back end, whose file the test writes and rewrites.
// The environment is set before anything asks GIO, which reads its schema list only once.
#include "GSettingsValue.h"
#include "ScreenshotToolFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

const char* const schemaXml = R"(<schemalist>
  <schema id="org.gnome.gnome-screenshot" path="/org/gnome/gnome-screenshot/">
    <key name="auto-save-directory" type="s"><default>''</default></key>
    <key name="delay" type="i"><default>0</default></key>
  </schema>
</schemalist>
)";

QString keyFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/glib-2.0/settings/keyfile");
}

void writeKeyFile(const QString& line) {
    QVERIFY(QDir().mkpath(QFileInfo(keyFilePath()).path()));
    QFile file(keyFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[org/gnome/gnome-screenshot]\n" + line.toUtf8() + "\n");
}

} // namespace

class TestGnomeScreenshotFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString schemas = QDir::homePath() + QStringLiteral("/schemas");
        QVERIFY(QDir().mkpath(schemas));
        QFile xml(schemas + QStringLiteral("/org.gnome.gnome-screenshot.gschema.xml"));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(schemaXml);
        xml.close();
        QCOMPARE(QProcess::execute(QStringLiteral("/usr/bin/glib-compile-schemas"), {schemas}), 0);
        qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(schemas));
        qputenv("GSETTINGS_BACKEND", "keyfile");
        qputenv("XDG_DATA_DIRS", QFile::encodeName(QDir::homePath() + QStringLiteral("/none")));
        qputenv("PATH", QFile::encodeName(QDir::homePath() + QStringLiteral("/none")));
        writeKeyFile(QStringLiteral("delay=3"));
    }

    void readsOnlyStringKeysOfInstalledSchemas() {
        QCOMPARE(GSettingsValue::string(QStringLiteral("org.gnome.gnome-screenshot"),
                                        QStringLiteral("auto-save-directory")),
                 std::optional<QString>(QString()));
        QCOMPARE(GSettingsValue::string(QStringLiteral("org.gnome.gnome-screenshot"),
                                        QStringLiteral("delay")),
                 std::nullopt);
        QCOMPARE(GSettingsValue::string(QStringLiteral("org.gnome.gnome-screenshot"),
                                        QStringLiteral("no-such-key")),
                 std::nullopt);
        QCOMPARE(GSettingsValue::string(QStringLiteral("org.example.absent"),
                                        QStringLiteral("auto-save-directory")),
                 std::nullopt);
    }

    // Rows in an order in which each expected folder differs from the one before, so that each
    // shows the rewritten file was read.
    void followsAutoSaveDirectory_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("folder"); // under the home folder
        QTest::addColumn<bool>("everyNewImage");
        QTest::newRow("file URL") << QStringLiteral("auto-save-directory='file://%1/My%20Shots'")
                                  << QStringLiteral("My Shots") << true;
        QTest::newRow("unset: Pictures")
            << QStringLiteral("delay=1") << QStringLiteral("Pictures") << false;
        QTest::newRow("home-relative")
            << QStringLiteral("auto-save-directory='~/Grabs'") << QStringLiteral("Grabs") << true;
        QTest::newRow("another scheme: Pictures")
            << QStringLiteral("auto-save-directory='smb://server/share'")
            << QStringLiteral("Pictures") << false;
    }

    void followsAutoSaveDirectory() {
        QFETCH(QString, line);
        QFETCH(QString, folder);
        QFETCH(bool, everyNewImage);
        writeKeyFile(line.contains(u"%1") ? line.arg(QDir::homePath()) : line);
        const QList<ScreenshotToolFolders::Folder> expected{
            {QDir::homePath() + u'/' + folder, QStringLiteral("GNOME Screenshot"), everyNewImage}};
        QTRY_COMPARE_WITH_TIMEOUT(ScreenshotToolFolders::detect(), expected, 10000);
    }
};

QTEST_GUILESS_MAIN(TestGnomeScreenshotFolder)
#include "tst_gnomescreenshotfolder.moc"
