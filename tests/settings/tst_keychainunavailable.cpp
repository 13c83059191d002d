// The server password when the Secret Service cannot serve it: no service on the bus, no
// bus at all, a locked collection and a service that does not answer. Saving fails and
// loading gives nothing, promptly, without asking to unlock. The cases run in this order
// because the collection, once locked, stays locked for the rest of the program.
#include "KeychainHelper.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "UploadSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <sys/types.h>

#include <csignal>
#include <memory>

namespace {

// Far below libsecret's own 25-second D-Bus time-out, far above the store's own limit.
constexpr int generousMs = 10000;

struct ProbeResult {
    int exitCode = -1;
    QByteArray output;
};

// Runs keychain_probe (beside this program) with `environment`.
ProbeResult probe(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/keychain_probe", arguments);
    ProbeResult result;
    if (!process.waitForFinished(generousMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput().trimmed();
    return result;
}

QByteArray busCall(const QStringList& arguments) {
    QByteArray out;
    TestSupport::runProgram("dbus-send", QStringList{"--session", "--print-reply"} + arguments,
                            &out);
    return out;
}

void lockLoginCollection() {
    QVERIFY(!busCall({"--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                      "org.freedesktop.Secret.Service.Lock",
                      "array:objpath:/org/freedesktop/secrets/collection/login"})
                 .isEmpty());
}

// Runs `work` on a thread of its own and waits for it with a generous limit; false when it
// did not end in time (the thread is then left to finish on its own).
bool finishesInTime(const std::function<void()>& work) {
    auto* thread = QThread::create(work);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return thread->wait(generousMs);
}

} // namespace

class TestKeychainUnavailable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noSecretServiceOnTheBus() {
        // A session bus of its own, with the usual service files: a call to the Secret
        // Service there would make the bus start a keyring of its own.
        QProcess bus;
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY(bus.waitForStarted());
        const auto stop = qScopeGuard([&] {
            bus.kill();
            bus.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(bus.canReadLine(), generousMs);
        const QString address = QString::fromUtf8(bus.readLine().trimmed());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        const ProbeResult loaded = probe({"load"}, environment);
        QCOMPARE(loaded.exitCode, 1);
        QCOMPARE(loaded.output, QByteArray("<none>"));
        const ProbeResult saved = probe({"save", "pw"}, environment);
        QCOMPARE(saved.exitCode, 1);
        QCOMPARE(saved.output, QByteArray("failed"));

        QByteArray owner;
        TestSupport::runProgram("dbus-send",
                                {"--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus",
                                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                 "string:org.freedesktop.secrets"},
                                &owner);
        QVERIFY2(owner.contains("boolean false"), owner.constData());
    }

    void noSessionBus() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        environment.remove("DISPLAY");
        QCOMPARE(probe({"load"}, environment).exitCode, 1);
        QCOMPARE(probe({"save", "pw"}, environment).exitCode, 1);
    }

    void lockedCollection() {
        QVERIFY(KeychainHelper::savePassword("stored while unlocked"));

        // Watch the Secret Service's traffic: nothing may ask it to unlock or prompt.
        QProcess monitor;
        monitor.start("dbus-monitor", {"--session", "interface='org.freedesktop.Secret.Service'",
                                       "interface='org.freedesktop.Secret.Prompt'"});
        QVERIFY(monitor.waitForStarted());
        const auto stop = qScopeGuard([&] {
            monitor.kill();
            monitor.waitForFinished();
        });
        QByteArray traffic;
        QTRY_VERIFY_WITH_TIMEOUT((traffic += monitor.readAll()).contains("NameAcquired"),
                                 generousMs);

        lockLoginCollection();
        QVERIFY(!KeychainHelper::loadPassword());
        QVERIFY(!KeychainHelper::savePassword("new"));

        // A marker call, so that everything before it has reached the monitor.
        busCall({"--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                 "org.freedesktop.Secret.Service.ReadAlias", "string:end-of-test-marker"});
        QTRY_VERIFY_WITH_TIMEOUT((traffic += monitor.readAll()).contains("end-of-test-marker"),
                                 generousMs);
        QVERIFY2(!traffic.contains("member=Unlock"), traffic.constData());
        QVERIFY2(!traffic.contains("member=Prompt"), traffic.constData());
        QVERIFY2(traffic.contains("member=SearchItems"), "the service was asked");
    }

    void lockedCollectionDoesNotLoseTheLegacyPassword() {
        // Moving the password out of the older layout cannot happen now, so the layout stays
        // as it is, password and all, instead of being rewritten without it.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QJsonObject legacy = QJsonDocument::fromJson(UploadSettings().toJson()).object();
        legacy["hostname"] = "legacy.example.org";
        legacy["password"] = "only copy";
        const QByteArray bytes = QJsonDocument(legacy).toJson(QJsonDocument::Compact);
        const QString standard = config + "/org.pellidor.Pellidor.conf";
        {
            QSettings file(standard, QSettings::IniFormat);
            file.setValue("uploadSettings", bytes);
        }
        QVERIFY(QFile::setPermissions(standard, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));

        LogCapture log;
        const UploadSettings loaded = UploadSettings::load();
        // The refusal comes back on the event loop, once the store has answered.
        QTRY_COMPARE_WITH_TIMEOUT(log.lines().size(), 3, generousMs);
        const QStringList lines = log.lines();
        QCOMPARE(lines.mid(0, 2),
                 (QStringList{"No saved settings found, using defaults",
                              "Found settings in standard UserDefaults, migrating..."}));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[2].startsWith(u"⚠️ "));
        QVERIFY(!lines[2].contains(u"only copy"));
        QCOMPARE(loaded.hostname, QStringLiteral("legacy.example.org"));
        QVERIFY(!QFile::exists(config + "/org.pellidor.Pellidor.settings.conf"));
        QCOMPARE(QSettings(standard, QSettings::IniFormat).value("uploadSettings").toByteArray(),
                 bytes);
        // The password stays in the clear there: for its owner's eyes only.
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(standard).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
    }

    void serviceThatDoesNotAnswer() {
        const QByteArray reply = busCall({"--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                          "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                          "string:org.freedesktop.secrets"});
        const qint64 pid = reply.mid(reply.indexOf("uint32") + 6).trimmed().toLongLong();
        QVERIFY2(pid > 1, reply.constData());
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
        const auto resume = qScopeGuard([&] { ::kill(static_cast<pid_t>(pid), SIGCONT); });

        // Shared with the thread, which may outlive this test if it hangs.
        const auto loaded = std::make_shared<std::optional<QString>>(QStringLiteral("not run"));
        QVERIFY(finishesInTime([loaded] { *loaded = KeychainHelper::loadPassword(); }));
        QVERIFY(!*loaded);
        const auto saved = std::make_shared<bool>(true);
        QVERIFY(finishesInTime([saved] { *saved = KeychainHelper::savePassword("pw"); }));
        QVERIFY(!*saved);
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(TestKeychainUnavailable)
#include "tst_keychainunavailable.moc"
