// The server password in the real Secret Service (GNOME Keyring started by the harness):
// written and read by secret-tool both ways, the empty password, overwriting, text that is
// not UTF-8, calls from other threads, and nothing asked once the program quits.
#include "KeychainHelper.h"
#include "SecretStore.h"
#include "SecretToolItem.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <vector>

class TestKeychainHelper : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { SecretToolItem::clear(); }

    void nothingStored() { QVERIFY(!KeychainHelper::loadPassword()); }

    void interoperatesWithSecretTool_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QStringLiteral("hunter2");
        QTest::newRow("blanks and non-ASCII") << QStringLiteral(" pä ss wörd ⌘ 👍🏽 ");
        QTest::newRow("quotes and backslashes") << QStringLiteral("\"'\\$`;\n");
    }

    void interoperatesWithSecretTool() {
        QFETCH(QString, password);
        QVERIFY(KeychainHelper::savePassword(password));
        QCOMPARE(SecretToolItem::lookup(), password.toUtf8());

        SecretToolItem::clear();
        QVERIFY(SecretToolItem::store(password.toUtf8() + "!"));
        QCOMPARE(KeychainHelper::loadPassword(), password + u'!');
    }

    void emptyPasswordIsStored() {
        QVERIFY(KeychainHelper::savePassword(QString()));
        const std::optional<QString> loaded = KeychainHelper::loadPassword();
        QVERIFY(loaded);
        QCOMPARE(*loaded, QString());
        QCOMPARE(SecretToolItem::count(), 1);
    }

    void overwriteLeavesOneItem() {
        QVERIFY(KeychainHelper::savePassword("first"));
        QVERIFY(KeychainHelper::savePassword("second"));
        QCOMPARE(KeychainHelper::loadPassword(), QStringLiteral("second"));
        QCOMPARE(SecretToolItem::count(), 1);

        // An item that another client stored (with other attributes beside ours) is
        // replaced as well.
        SecretToolItem::clear();
        QVERIFY(SecretToolItem::store("from secret-tool"));
        QVERIFY(KeychainHelper::savePassword("third"));
        QCOMPARE(SecretToolItem::count(), 1);
        QCOMPARE(SecretToolItem::lookup(), QByteArray("third"));
    }

    void otherItemsAreNotTouched() {
        const QStringList other{"service", "org.pellidor.Pellidor", "account", "someoneElse"};
        QCOMPARE(TestSupport::runProgram("secret-tool",
                                         QStringList{"store", "--label", "other"} + other, nullptr,
                                         nullptr, "other secret"),
                 0);
        QVERIFY(!KeychainHelper::loadPassword());
        QVERIFY(KeychainHelper::savePassword("ours"));
        QByteArray out;
        QCOMPARE(TestSupport::runProgram("secret-tool", QStringList{"lookup"} + other, &out), 0);
        QCOMPARE(out, QByteArray("other secret"));
    }

    void bytesThatAreNotUtf8ReadAsNothing() {
        QVERIFY(SecretToolItem::store("pass\xff"));
        QVERIFY(!KeychainHelper::loadPassword());
    }

    void textWithoutUtf8FormIsRefused() {
        QVERIFY(KeychainHelper::savePassword("kept"));
        QVERIFY(!KeychainHelper::savePassword(QString(QChar(0xD800))));
        QCOMPARE(KeychainHelper::loadPassword(), QStringLiteral("kept"));
    }

    void callableFromAnyThread() {
        QVERIFY(KeychainHelper::savePassword("shared"));
        std::optional<QString> fromThread;
        std::unique_ptr<QThread> thread(
            QThread::create([&] { fromThread = KeychainHelper::loadPassword(); }));
        thread->start();
        QVERIFY(thread->wait(30000));
        QCOMPARE(fromThread, QStringLiteral("shared"));
    }

    void callableFromManyThreadsAtOnce() {
        // As when many uploads start together; they share one connection to the service.
        QVERIFY(KeychainHelper::savePassword("shared"));
        constexpr int threads = 8;
        constexpr int callsEach = 5;
        std::atomic<int> right{0};
        std::vector<std::unique_ptr<QThread>> running;
        for (int i = 0; i < threads; ++i) {
            running.emplace_back(QThread::create([&] {
                for (int call = 0; call < callsEach; ++call)
                    right += KeychainHelper::loadPassword() == u"shared" ? 1 : 0;
            }));
            running.back()->start();
        }
        for (int call = 0; call < callsEach; ++call)
            right += KeychainHelper::loadPassword() == u"shared" ? 1 : 0;
        for (const auto& thread : running)
            QVERIFY(thread->wait(30000));
        QCOMPARE(right.load(), (threads + 1) * callsEach);
    }

    // Last, as it cannot be undone: once the program quits, the store is asked nothing more
    // and what it holds stays.
    void nothingAfterStopWaiting() {
        QVERIFY(KeychainHelper::savePassword("before quitting"));
        SecretStore::system().stopWaiting();
        QVERIFY(!KeychainHelper::loadPassword());
        QVERIFY(!KeychainHelper::savePassword("after"));
        QCOMPARE(SecretToolItem::lookup(), QByteArray("before quitting"));
    }
};

QTEST_GUILESS_MAIN(TestKeychainHelper)
#include "tst_keychainhelper.moc"
