// The secret store when the GLib module that holds it cannot be used: a program installed
// without it, or beside a file that is no module, not ours or of another version. Every read
// says the store could not be asked, with the reason in the log, and never that no password
// is stored; every save fails. Run by keychain_probe copied out of the build tree into a
// folder laid out as installed, where it looks for the module beside its own folder; the
// module itself put there serves the password.
#include "GlibModule.h"
#include "SecretToolItem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QStringList lines; // the program's log, then its answer
};

Run runProbe(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitCode();
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

} // namespace

class TestKeychainModule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(SecretToolItem::store("stored elsewhere")); }

    void moduleBesideAnInstalledProgram_data() {
        QTest::addColumn<QString>("module"); // what is put where the module belongs
        QTest::addColumn<QString>("reason"); // in the log line
        QTest::newRow("none") << QString() << QStringLiteral("No such file");
        QTest::newRow("not a shared object")
            << QStringLiteral("text") << QStringLiteral("invalid ELF header");
        QTest::newRow("no entry point")
            << QStringLiteral(PELLIDOR_STUB_WITHOUT_ENTRY) << QStringLiteral("no entry point");
        QTest::newRow("another version") << QStringLiteral(PELLIDOR_STUB_OF_ANOTHER_VERSION)
                                         << QStringLiteral("another version of Pellidor");
        QTest::newRow("the module") << QStringLiteral(PELLIDOR_GLIB_MODULE) << QString();
    }

    void moduleBesideAnInstalledProgram() {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        const QString root = QDir::homePath() + QStringLiteral("/installed-") +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString bin = root + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(bin));
        const QString program = bin + QStringLiteral("/keychain_probe");
        QVERIFY(QFile::copy(QStringLiteral(KEYCHAIN_PROBE), program));
        const QString place = GlibModule::installedPath(bin);
        QVERIFY2(place.startsWith(root + u'/'), qPrintable(place));
        QVERIFY(QDir().mkpath(QFileInfo(place).path()));
        if (module == u"text") {
            QFile file(place);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("not a module, only text in its place\n").repeated(4));
        } else if (!module.isEmpty()) {
            QVERIFY(QFile::copy(module, place));
        }

        const Run read = runProbe(program, {QStringLiteral("read")});
        if (reason.isEmpty()) {
            QCOMPARE(read.lines, QStringList{QStringLiteral("found stored elsewhere")});
            QCOMPARE(read.exitCode, 0);
            return;
        }
        QCOMPARE(read.exitCode, 1);
        QCOMPARE(read.lines.size(), 2);
        QCOMPARE(read.lines[1],
                 QStringLiteral("unavailable: the secret store's module could not be loaded"));
        QVERIFY2(read.lines[0].startsWith(QStringLiteral("⚠️ Cannot use ") + place),
                 qPrintable(read.lines[0]));
        QVERIFY2(read.lines[0].contains(reason), qPrintable(read.lines[0]));

        const Run saved = runProbe(program, {QStringLiteral("save"), QStringLiteral("new")});
        QCOMPARE(saved.exitCode, 1);
        QCOMPARE(saved.lines.value(saved.lines.size() - 1), QStringLiteral("failed"));
        QCOMPARE(SecretToolItem::lookup(), QByteArray("stored elsewhere"));
    }
};

QTEST_GUILESS_MAIN(TestKeychainModule)
#include "tst_keychainmodule.moc"
