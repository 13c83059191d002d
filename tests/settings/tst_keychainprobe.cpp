// Whether a non-empty server password is stored, asked of the Secret Service without reading
// it in: against a GNOME Keyring of the test's own (items written by secret-tool and by the
// program, empty, for another account, not UTF-8, in a locked collection), and against a
// service that never answers. Where the keyring answers, the question must agree with a full
// read of the password, and none is started to answer it.
#include "AwaitTask.h"
#include "FrozenSecretService.h"
#include "GnomeKeyring.h"
#include "KeychainHelper.h"
#include "SecretToolItem.h"
#include "TestSupport.h"

#include <QTest>

#include <optional>

namespace {

enum class Item { none, bySecretTool, byProgram, forAnotherAccount };

void storeForAnotherAccount(const QByteArray& secret) {
    TestSupport::runProgram("secret-tool",
                            {"store", "--label", "another account", "service",
                             "org.pellidor.Pellidor", "account", "someoneElse"},
                            nullptr, nullptr, secret);
}

bool lockLoginCollection() {
    return TestSupport::runProgram("busctl", {"--user", "call", "org.freedesktop.secrets",
                                              "/org/freedesktop/secrets",
                                              "org.freedesktop.Secret.Service", "Lock", "ao", "1",
                                              "/org/freedesktop/secrets/collection/login"}) == 0;
}

} // namespace

class TestKeychainProbe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(!GnomeKeyring::serviceIsOnTheBus()); }

    void answersAsAReadWould_data() {
        QTest::addColumn<Item>("item");
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("stored");
        QTest::newRow("no item") << Item::none << QByteArray() << false << false;
        QTest::newRow("by secret-tool")
            << Item::bySecretTool << QByteArray("hunter2") << false << true;
        QTest::newRow("by the program")
            << Item::byProgram << QByteArray("pä ss ⌘") << false << true;
        QTest::newRow("empty") << Item::bySecretTool << QByteArray("") << false << false;
        QTest::newRow("another account only")
            << Item::forAnotherAccount << QByteArray("hunter2") << false << false;
        QTest::newRow("not UTF-8")
            << Item::bySecretTool << QByteArray("\xff\xfe") << false << false;
        QTest::newRow("locked collection")
            << Item::bySecretTool << QByteArray("hunter2") << true << false;
    }

    void answersAsAReadWould() {
        QFETCH(Item, item);
        QFETCH(QByteArray, secret);
        QFETCH(bool, locked);
        QFETCH(bool, stored);
        // Each row has a keyring of its own, so that a locked one does not carry over; the
        // items do (they live in the test's data folder), so they are cleared first.
        const GnomeKeyring keyring;
        QVERIFY(keyring.isReady());
        SecretToolItem::clear();
        switch (item) {
        case Item::none:
            break;
        case Item::bySecretTool:
            QVERIFY(SecretToolItem::store(secret));
            break;
        case Item::byProgram:
            QVERIFY(KeychainHelper::savePassword(QString::fromUtf8(secret)));
            break;
        case Item::forAnotherAccount:
            storeForAnotherAccount(secret);
            break;
        }
        if (locked)
            QVERIFY(lockLoginCollection());

        QCOMPARE(TestSupport::await(KeychainHelper::hasPassword()), stored);
        const std::optional<QString> read = KeychainHelper::loadPassword();
        QCOMPARE(read && !read->isEmpty(), stored);
    }

    // With no service running, the answer is "none" and no keyring is started for it.
    void startsNoService() {
        QVERIFY(!TestSupport::await(KeychainHelper::hasPassword()));
        QVERIFY(!GnomeKeyring::serviceIsOnTheBus());
    }

    // A service that takes the calls and never answers: the question returns at once, and
    // its answer, "none", comes once its time is up rather than with the bus's time-out.
    void frozenServiceReadsAsNone() {
        FrozenSecretService frozen;
        QVERIFY(frozen.isServing());
        QCoro::Task<bool> asked = KeychainHelper::hasPassword();
        QVERIFY(!asked.isReady());
        QVERIFY(!TestSupport::await(std::move(asked)));
        QVERIFY(frozen.callsReceived() > 0);
    }
};

QTEST_GUILESS_MAIN(TestKeychainProbe)
#include "tst_keychainprobe.moc"
