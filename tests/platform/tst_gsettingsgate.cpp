// GNOME Screenshot is asked of GSettings only where its schema can be installed: its source,
// glib-2.0/schemas/org.gnome.gnome-screenshot.gschema.xml, in $XDG_DATA_HOME or one of
// $XDG_DATA_DIRS, or GSETTINGS_SCHEMA_DIR set. GIO would find the compiled schema in every
// row here (in $XDG_DATA_HOME, where only the source comes and goes); without the source the
// tool is not there, and until a row asks, the GLib module is not even loaded.
#include "ScreenshotToolFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

const char* const schemaXml = R"(<schemalist>
  <schema id="org.gnome.gnome-screenshot" path="/org/gnome/gnome-screenshot/">
    <key name="auto-save-directory" type="s"><default>'~/Grabs'</default></key>
  </schema>
</schemalist>
)";

const QString sourceName =
    QStringLiteral("/glib-2.0/schemas/org.gnome.gnome-screenshot.gschema.xml");

QString home(const QString& path) {
    return QDir::homePath() + path;
}

bool moduleMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/pellidor-glib.so");
}

void writeSource(const QString& dataFolder) {
    QVERIFY(QDir().mkpath(QFileInfo(dataFolder + sourceName).path()));
    QFile xml(dataFolder + sourceName);
    QVERIFY(xml.open(QIODevice::WriteOnly));
    xml.write(schemaXml);
}

} // namespace

class TestGSettingsGate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home(QStringLiteral("/data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(home(QStringLiteral("/first")) + u':' +
                                                   home(QStringLiteral("/second"))));
        qunsetenv("GSETTINGS_SCHEMA_DIR");
        qputenv("GSETTINGS_BACKEND", "memory");
        qputenv("PATH", QFile::encodeName(home(QStringLiteral("/none"))));
        // The compiled schema where GIO looks, without its source beside it.
        writeSource(home(QStringLiteral("/data")));
        const QString compiled = QFileInfo(home(QStringLiteral("/data")) + sourceName).path();
        QCOMPARE(QProcess::execute(QStringLiteral("/usr/bin/glib-compile-schemas"), {compiled}), 0);
        QVERIFY(QFile::remove(home(QStringLiteral("/data")) + sourceName));
        QVERIFY(!moduleMapped());
    }

    // In an order where the module is first loaded by the second row.
    void asksOnlyWhereTheSchemaCanBe_data() {
        QTest::addColumn<QString>("source"); // the data folder with the schema's source
        QTest::addColumn<bool>("schemaDir"); // GSETTINGS_SCHEMA_DIR set
        QTest::addColumn<bool>("asked");
        QTest::newRow("no source") << QString() << false << false;
        QTest::newRow("in the second data dir") << QStringLiteral("/second") << false << true;
        QTest::newRow("in the data home") << QStringLiteral("/data") << false << true;
        QTest::newRow("GSETTINGS_SCHEMA_DIR") << QString() << true << true;
        QTest::newRow("in a folder of neither") << QStringLiteral("/elsewhere") << false << false;
    }

    void asksOnlyWhereTheSchemaCanBe() {
        QFETCH(QString, source);
        QFETCH(bool, schemaDir);
        QFETCH(bool, asked);
        const bool loadedBefore = moduleMapped();
        if (!source.isEmpty())
            writeSource(home(source));
        if (schemaDir)
            qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(home(QStringLiteral("/none"))));
        const QList<ScreenshotToolFolders::Folder> found = ScreenshotToolFolders::detect();
        if (!source.isEmpty())
            QVERIFY(QFile::remove(home(source) + sourceName));
        qunsetenv("GSETTINGS_SCHEMA_DIR");

        const QList<ScreenshotToolFolders::Folder> expected{
            {home(QStringLiteral("/Grabs")), QStringLiteral("GNOME Screenshot"), true}};
        QCOMPARE(found, asked ? expected : QList<ScreenshotToolFolders::Folder>{});
        // Not asked, not loaded for it.
        if (!asked)
            QCOMPARE(moduleMapped(), loadedBefore);
        else
            QVERIFY(moduleMapped());
    }
};

QTEST_GUILESS_MAIN(TestGSettingsGate)
#include "tst_gsettingsgate.moc"
