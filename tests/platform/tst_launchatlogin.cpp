// Launch at login through the XDG autostart entry in the test's own XDG_CONFIG_HOME: the
// entry written and removed, what counts as registered, the quoting of Exec, and the one
// failure line when the autostart folder cannot be written.
#include "LaunchAtLogin.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "TinyDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

namespace {

QString autostartDir() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/autostart"_qs;
}

void writeEntry(const QByteArray& contents) {
    QDir().mkpath(autostartDir());
    QFile file(LaunchAtLogin::entryPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

QByteArray ourExecLine() {
    return "Exec=" + LaunchAtLogin::execValue(QCoreApplication::applicationFilePath()).toUtf8();
}

// Makes the autostart folder refuse writes, root included: a read-only bind mount in the
// harness's private namespace, or without root a folder of mode 0555. Undone by the guard.
auto readOnlyAutostart(bool* ok) {
    QDir().mkpath(autostartDir());
    const QString dir = autostartDir();
    const bool asRoot = TestSupport::hasPrivateNamespace();
    if (asRoot) {
        *ok = TestSupport::runProgram(u"mount"_qs, {u"--bind"_qs, dir, dir}) == 0 &&
              TestSupport::runProgram(u"mount"_qs, {u"-o"_qs, u"remount,bind,ro"_qs, dir}) == 0;
    } else {
        *ok = QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    }
    return qScopeGuard([dir, asRoot] {
        if (asRoot)
            TestSupport::runProgram(u"umount"_qs, {dir});
        else
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
}

} // namespace

class LaunchAtLoginTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(LaunchAtLogin::entryPath()); }

    void entryPath() {
        QCOMPARE(LaunchAtLogin::entryPath(), autostartDir() + u"/org.pellidor.Pellidor.desktop"_qs);
    }

    // Switching on writes an entry that starts this binary; switching off removes it. Neither
    // logs anything, and switching off what is not on is no failure.
    void enableThenDisable() {
        LogCapture log;
        QVERIFY(!QFileInfo::exists(autostartDir()));
        LaunchAtLogin::setEnabled(true);
        QVERIFY(LaunchAtLogin::isEnabled());
        QFile file(LaunchAtLogin::entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.value(0), "[Desktop Entry]");
        QVERIFY(lines.contains("Type=Application"));
        QVERIFY(lines.contains(ourExecLine()));
        QVERIFY(ourExecLine().startsWith("Exec=\"/"));

        LaunchAtLogin::setEnabled(false);
        QVERIFY(!QFileInfo::exists(LaunchAtLogin::entryPath()));
        QVERIFY(!LaunchAtLogin::isEnabled());
        LaunchAtLogin::setEnabled(false);
        QCOMPARE(log.lines(), QStringList());
    }

    void registered_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("registered");
        const QByteArray exec = ourExecLine() + '\n';
        QTest::newRow("ours") << "[Desktop Entry]\nType=Application\n" + exec << true;
        QTest::newRow("ours, blanks around =")
            << "[Desktop Entry]\nExec = " + exec.mid(5) + "Name = Pellidor\n"
            << true;
        QTest::newRow("Hidden=true") << "[Desktop Entry]\n" + exec + "Hidden=true\n" << false;
        QTest::newRow("Hidden=false") << "[Desktop Entry]\n" + exec + "Hidden=false\n" << true;
        QTest::newRow("GNOME switch off")
            << "[Desktop Entry]\n" + exec + "X-GNOME-Autostart-enabled=false\n"
            << false;
        QTest::newRow("another program")
            << QByteArray("[Desktop Entry]\nExec=/usr/bin/true\n") << false;
        QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\n") << false;
        QTest::newRow("Exec in another group") << "[Desktop Action x]\n" + exec << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }

    void registered() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, registered);
        writeEntry(contents);
        QCOMPARE(LaunchAtLogin::isEnabled(), registered);
    }

    // The program path as one argument: quoted, with ", `, $ and \ escaped inside the quotes,
    // % doubled, and the backslashes then doubled again for the desktop entry string.
    void execQuoting_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << u"/usr/bin/pellidor"_qs << u"\"/usr/bin/pellidor\""_qs;
        QTest::newRow("blank") << u"/opt/my apps/pellidor"_qs << u"\"/opt/my apps/pellidor\""_qs;
        QTest::newRow("quote") << u"/a\"b/p"_qs << u"\"/a\\\\\"b/p\""_qs;
        QTest::newRow("dollar and backtick")
            << u"/$HOME/`x`"_qs << u"\"/\\\\$HOME/\\\\`x\\\\`\""_qs;
        QTest::newRow("backslash") << u"/a\\b"_qs << u"\"/a\\\\\\\\b\""_qs;
        QTest::newRow("percent") << u"/100%/p"_qs << u"\"/100%%/p\""_qs;
        QTest::newRow("non-ASCII") << u"/home/zoë/p"_qs << u"\"/home/zoë/p\""_qs;
    }

    void execQuoting() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(LaunchAtLogin::execValue(program), exec);
    }

    // A folder that refuses the write: one line naming the direction and the reason, and
    // nothing else changes (an entry already there stays, and stays registered).
    void unwritableFolder() {
        LaunchAtLogin::setEnabled(true);
        QVERIFY(LaunchAtLogin::isEnabled());
        const QString kept = LaunchAtLogin::entryPath();
        QFile::rename(kept, kept + u".kept"_qs);
        bool ok = false;
        {
            auto undo = readOnlyAutostart(&ok);
            QVERIFY(ok);
            LogCapture log;
            LaunchAtLogin::setEnabled(true);
            QStringList lines = log.lines();
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].startsWith(u"Failed to enable launch at login: "_qs),
                     qPrintable(lines[0]));
            QVERIFY(lines[0].size() > u"Failed to enable launch at login: "_qs.size());
            QVERIFY(!LaunchAtLogin::isEnabled());
        }
        QFile::rename(kept + u".kept"_qs, kept);
        {
            auto undo = readOnlyAutostart(&ok);
            QVERIFY(ok);
            LogCapture log;
            LaunchAtLogin::setEnabled(false);
            const QStringList lines = log.lines();
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].startsWith(u"Failed to disable launch at login: "_qs),
                     qPrintable(lines[0]));
            QVERIFY(LaunchAtLogin::isEnabled());
        }
    }

    // On a full disk the entry already there stays whole (it would be emptied by a write that
    // renames a file whose last bytes never reached the disk), and one line says why.
    void fullDiskKeepsTheOldEntry() {
        const TinyDisk disk(autostartDir());
        if (!disk.isMounted())
            QSKIP("needs root and the harness's private mount namespace");
        const QByteArray other = "[Desktop Entry]\nType=Application\nExec=/usr/bin/true\n";
        writeEntry(other);
        QVERIFY(disk.fill());
        LogCapture log;
        LaunchAtLogin::setEnabled(true);
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"Failed to enable launch at login: "_qs) &&
                     lines[0].contains(u"No space left on device"_qs),
                 qPrintable(lines[0]));
        QVERIFY(!LaunchAtLogin::isEnabled());
        QFile entry(LaunchAtLogin::entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QCOMPARE(entry.readAll(), other);
    }

    // An entry of the same name that the system starts for everyone cannot be removed by
    // us: switching off writes our own entry with Hidden=true over it.
    void systemWideEntryIsHidden() {
        const QString systemDir = TestSupport::testRoot() + u"/xdg"_qs;
        QDir().mkpath(systemDir + u"/autostart"_qs);
        QFile system(systemDir + u"/autostart/org.pellidor.Pellidor.desktop"_qs);
        QVERIFY(system.open(QIODevice::WriteOnly));
        system.write("[Desktop Entry]\nType=Application\n" + ourExecLine() + '\n');
        system.close();
        qputenv("XDG_CONFIG_DIRS", systemDir.toUtf8());
        const auto restore = qScopeGuard([] { qunsetenv("XDG_CONFIG_DIRS"); });

        LaunchAtLogin::setEnabled(true);
        QVERIFY(LaunchAtLogin::isEnabled());
        LaunchAtLogin::setEnabled(false);
        QVERIFY(!LaunchAtLogin::isEnabled());
        QFile ours(LaunchAtLogin::entryPath());
        QVERIFY(ours.open(QIODevice::ReadOnly));
        QVERIFY(ours.readAll().split('\n').contains("Hidden=true"));
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(LaunchAtLoginTest)
#include "tst_launchatlogin.moc"
