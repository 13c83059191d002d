// The server password when the keyring is restarted under a running program: the connection
// the store keeps from one call to the next must neither miss the new keyring nor, while
// there is none, make the bus start one.
#include "KeychainHelper.h"
#include "SecretToolItem.h"

#include <QProcess>
#include <QTest>

#include <sys/types.h>

#include <csignal>
#include <memory>

namespace {

constexpr int generousMs = 10000;
// The password the harness unlocks its keyring with (tests/harness/run-test).
constexpr const char* keyringPassword = "pellidor-test-keyring";

QByteArray busCall(const QStringList& arguments) {
    QByteArray out;
    TestSupport::runProgram("dbus-send",
                            QStringList{"--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                        "/org/freedesktop/DBus"} +
                                arguments,
                            &out);
    return out;
}

bool serviceIsOnTheBus() {
    return busCall({"org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"})
        .contains("boolean true");
}

void stopKeyring() {
    const QByteArray reply = busCall(
        {"org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.freedesktop.secrets"});
    const qint64 pid = reply.mid(reply.indexOf("uint32") + 6).trimmed().toLongLong();
    QVERIFY2(pid > 1, reply.constData());
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!serviceIsOnTheBus(), generousMs);
}

} // namespace

class TestKeychainRestart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyringRestarted_data() {
        QTest::addColumn<bool>("callWhileGone");
        QTest::newRow("between two calls") << false;
        QTest::newRow("with calls while it is gone") << true;
    }

    void keyringRestarted() {
        QFETCH(bool, callWhileGone);
        QVERIFY(KeychainHelper::savePassword("before"));
        QCOMPARE(KeychainHelper::loadPassword(), QStringLiteral("before"));

        stopKeyring();
        if (callWhileGone) {
            // No keyring: nothing, and the bus (which could start one) was not asked to.
            QVERIFY(!KeychainHelper::loadPassword());
            QVERIFY(!KeychainHelper::savePassword("while gone"));
            QVERIFY(!serviceIsOnTheBus());
        }
        startKeyring();

        // The new keyring, both ways.
        QVERIFY(SecretToolItem::store("after restart"));
        QCOMPARE(KeychainHelper::loadPassword(), QStringLiteral("after restart"));
        QVERIFY(KeychainHelper::savePassword("ours again"));
        QCOMPARE(SecretToolItem::lookup(), QByteArray("ours again"));
        QCOMPARE(SecretToolItem::count(), 1);
    }

    void cleanupTestCase() { m_keyring.reset(); }

private:
    void startKeyring() {
        m_keyring = std::make_unique<QProcess>();
        m_keyring->setStandardOutputFile(QProcess::nullDevice());
        m_keyring->setStandardErrorFile(QProcess::nullDevice());
        m_keyring->start("gnome-keyring-daemon",
                         {"--foreground", "--unlock", "--components=secrets"});
        QVERIFY(m_keyring->waitForStarted());
        m_keyring->write(keyringPassword);
        m_keyring->closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(serviceIsOnTheBus(), generousMs);
    }

    // The keyring this test started last (the harness's own is stopped first).
    std::unique_ptr<QProcess> m_keyring;
};

QTEST_GUILESS_MAIN(TestKeychainRestart)
#include "tst_keychainrestart.moc"
