#include "ScreenshotToolFolders.h"
#include "TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

class HarnessTest : public QObject {
    Q_OBJECT

private slots:
    void homeAndXdgFoldersAreTheTestsOwn() {
        const QString root = TestSupport::testRoot();
        QVERIFY(!root.isEmpty());
        QVERIFY(QDir::homePath().startsWith(root));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
            QVERIFY2(qEnvironmentVariable(name).startsWith(root), name);
    }

    void sessionBusHasSecretService() {
        const auto bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")));
    }

    void privateNamespaceRedirectsSshHomeAndNameLookups() {
        if (!TestSupport::hasPrivateNamespace())
            QSKIP("needs root for the private mount namespace");
        const passwd* entry = getpwuid(getuid());
        QVERIFY(entry);
        QCOMPARE(QString::fromLocal8Bit(entry->pw_dir), QDir::homePath());
        QFile resolv(QStringLiteral("/etc/resolv.conf"));
        QVERIFY(resolv.open(QIODevice::ReadOnly));
        QCOMPARE(resolv.readAll().trimmed(), QByteArray("nameserver 127.0.0.1"));
        const passwd* account = getpwnam(qgetenv("PELLIDOR_TEST_ACCOUNT").constData());
        QVERIFY(account);
        QCOMPARE(QString::fromLocal8Bit(account->pw_dir),
                 qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME"));
    }

    // What the machine has installed is not what the test detects: the harness's search path
    // leaves out the screenshot tools (tst_harness_tools starts it with stand-ins of two).
    void screenshotToolsOfTheMachineStayOut() {
        QCOMPARE(QStandardPaths::findExecutable(QStringLiteral("flameshot")), QString());
        QCOMPARE(QStandardPaths::findExecutable(QStringLiteral("xfce4-screenshooter")), QString());
        QStringList tools;
        for (const ScreenshotToolFolders::Folder& folder : ScreenshotToolFolders::detect())
            tools.append(folder.tool);
        QVERIFY2(!tools.contains(u"Flameshot"_qs) && !tools.contains(u"Xfce Screenshooter"_qs),
                 qPrintable(tools.join(u", ")));
        // The programs the tests use are still there.
        for (const char* program : {"curl", "sftp", "expect", "mount"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(),
                     program);
    }

    // The test's /etc is one mount of its own, with no file below it bound singly: the kernel
    // detaches a bind on a file when the machine replaces that file by a rename (useradd does),
    // and the test would see the machine's accounts again halfway through.
    void privateEtcSurvivesTheMachinesAccountChanges() {
        if (!TestSupport::hasPrivateNamespace())
            QSKIP("needs root for the private mount namespace");
        QFile table(QStringLiteral("/proc/self/mountinfo"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        bool etcIsMounted = false;
        QStringList singleFiles;
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 5)
                continue;
            const QByteArray mountPoint = fields.at(4);
            if (mountPoint == "/etc")
                etcIsMounted = true;
            else if (mountPoint.startsWith("/etc/"))
                singleFiles.append(QString::fromUtf8(mountPoint));
        }
        QVERIFY(etcIsMounted);
        QVERIFY2(singleFiles.isEmpty(), qPrintable(singleFiles.join(u' ')));
        // Written into the test's own /etc, the machine's is untouched.
        QFile machine(qEnvironmentVariable("PELLIDOR_TEST_MACHINE_ETC") + u"/passwd"_qs);
        QVERIFY(machine.open(QIODevice::ReadOnly));
        QVERIFY(!machine.readAll().contains(QDir::homePath().toUtf8()));
    }

    // On the machine itself (its own account files, which the harness binds at a private path
    // before it puts the test's copies over them) the test account is no usable login: no login
    // shell, locked password, and no password kept anywhere.
    void testAccountLeavesNoUsableLogin() {
        if (!TestSupport::hasPrivateNamespace())
            QSKIP("needs root for the test account");
        const QByteArray account = qgetenv("PELLIDOR_TEST_ACCOUNT");
        const auto entry = [&](const QString& file) -> QList<QByteArray> {
            QFile database(qEnvironmentVariable("PELLIDOR_TEST_MACHINE_ETC") + u'/' + file);
            if (!database.open(QIODevice::ReadOnly))
                return {};
            for (const QByteArray& line : database.readAll().split('\n'))
                if (line.startsWith(account + ':'))
                    return line.split(':');
            return {};
        };
        const QList<QByteArray> user = entry(QStringLiteral("passwd"));
        const QList<QByteArray> secret = entry(QStringLiteral("shadow"));
        QCOMPARE(user.size(), 7);
        QCOMPARE(user.at(6), QByteArray("/usr/sbin/nologin"));
        QVERIFY(secret.size() > 1);
        QCOMPARE(secret.at(1), QByteArray("!"));
        QVERIFY(!QFile::exists(QStringLiteral("/var/lib/pellidor-tests")));

        // Inside the test, the account has the password it was given, and no shell either.
        const passwd* inside = getpwnam(account.constData());
        QVERIFY(inside);
        QCOMPARE(QByteArray(inside->pw_shell), QByteArray("/usr/sbin/nologin"));
        QFile shadow(QStringLiteral("/etc/shadow"));
        QVERIFY(shadow.open(QIODevice::ReadOnly));
        const QByteArray hashed = shadow.readAll();
        QVERIFY(hashed.contains('\n' + account + ":$6$") || hashed.startsWith(account + ":$6$"));
    }

    void desktopServicesWhenAsked() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("this variant runs without a desktop");
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.Notifications")));
        // Tray items register with the watcher only once it knows a host that shows them.
        const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
        QDBusInterface properties(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                  QStringLiteral("org.freedesktop.DBus.Properties"));
        const QDBusReply<QDBusVariant> host = properties.call(
            QStringLiteral("Get"), watcher, QStringLiteral("IsStatusNotifierHostRegistered"));
        QVERIFY2(host.isValid(), qPrintable(host.error().message()));
        QCOMPARE(host.value().variant().toBool(), true);
    }
};

QTEST_GUILESS_MAIN(HarnessTest)
#include "tst_harness.moc"
