// What the controller knows of the stored password when the Secret Service freezes or changes
// hands. The session bus here starts without one: each case brings the service it needs (a
// frozen one, or a GNOME Keyring of its own).
#include "AppState.h"
#include "AwaitTask.h"
#include "FrozenSecretService.h"
#include "GnomeKeyring.h"
#include "LogCapture.h"
#include "NotifyRecorder.h"
#include "PasswordQueue.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTcpServer>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int generousMs = 30000;

bool storeWithSecretTool(const QByteArray& secret) {
    return TestSupport::runProgram("secret-tool",
                                   {"store", "--label", "stored by secret-tool", "service",
                                    "org.pellidor.Pellidor", "account", "serverPassword"},
                                   nullptr, nullptr, secret) == 0;
}

// Settings that are complete but for the password: FTP to a port where nothing listens.
QJsonObject completeRecord() {
    UploadSettings settings;
    settings.serverType = UploadSettings::ServerType::ftp;
    settings.hostname = QStringLiteral("127.0.0.1");
    settings.port = 1;
    settings.username = QStringLiteral("me");
    settings.publicURLBase = QStringLiteral("https://files.example.org/");
    return QJsonDocument::fromJson(settings.toJson()).object();
}

// An older record, complete, that still holds its password.
void writeLegacyRecord(const QString& password) {
    QJsonObject legacy = completeRecord();
    legacy["password"] = password;
    QSettings file(qEnvironmentVariable("XDG_CONFIG_HOME") + "/org.pellidor.Pellidor.conf",
                   QSettings::IniFormat);
    file.setValue("uploadSettings", QJsonDocument(legacy).toJson(QJsonDocument::Compact));
}

const QString notMigrated =
    u"⚠️ Could not move the server password to the secret store; settings not migrated"_qs;

// A text field typed into the way the window system's key presses reach it: each key posted
// to the event loop, taken only when the loop turns. True once all of `text` has arrived.
bool typeInto(QLineEdit& field, const QString& text) {
    const QString before = field.text();
    for (const QChar c : text) {
        QCoreApplication::postEvent(&field,
                                    new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(c)));
        QCoreApplication::postEvent(
            &field, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c)));
    }
    return TestSupport::spinUntil([&] { return field.text() == before + text; }, generousMs);
}

} // namespace

class PasswordStateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(QDir().mkpath(QDir::homePath() + u"/Desktop"_qs));
        QVERIFY(!GnomeKeyring::serviceIsOnTheBus());
    }

    // Start-up with an older record whose password is still to be moved, a password typed,
    // and a screenshot to upload, all while the secret store takes calls and never answers:
    // nothing of it waits for the store, typing goes on while the store holds its calls, and
    // the flag ends as the store has it. The store's calls end only at their own time-out, so
    // whatever waited for one would find its outcome already there: the order tells.
    void frozenSecretStoreNeverHoldsUpTheInterface() {
        writeLegacyRecord("from the older layout");
        FrozenSecretService frozen;
        QVERIFY(frozen.isServing());
        LogCapture log;
        QLineEdit field;
        field.show();

        auto state = std::make_unique<AppState>();
        QVERIFY(!state->hasStoredPassword());
        QVERIFY(!state->settingsAreValid());
        state->storePassword("typed");
        QVERIFY(state->hasStoredPassword());
        QVERIFY(state->settingsAreValid());
        state->startMonitoring();
        QFile shot(QDir::homePath() + u"/Desktop/Screenshot 2026-12-18 at 10.00.00.png"_qs);
        QVERIFY(shot.open(QIODevice::WriteOnly));
        shot.write("png");
        shot.close();

        // The move of the older password has reached the store, which holds it unanswered.
        QVERIFY(TestSupport::spinUntil([&] { return frozen.callsReceived() > 0; }, generousMs));
        QVERIFY(typeInto(field, u"while moving"_qs));
        QVERIFY2(!log.lines().contains(notMigrated), "the start-up waited for the store");

        // Then the typed password's write: typing goes on while the store holds that one.
        QVERIFY(
            TestSupport::spinUntil([&] { return log.lines().contains(notMigrated); }, generousMs));
        QVERIFY(typeInto(field, u", while storing"_qs));
        QVERIFY2(state->hasStoredPassword(), "typing waited for the store's verdict");

        // The upload reads the password behind the migration and the write, each of which
        // waits out the store's time-out; then it fails on the closed port.
        QVERIFY2(TestSupport::spinUntil(
                     [&] { return state->lastUploadStatus().startsWith(u"❌ Upload failed"); },
                     generousMs),
                 qPrintable(state->lastUploadStatus()));
        // The store never took the typed password: the flag follows what it holds.
        QVERIFY(TestSupport::spinUntil([&] { return !state->hasStoredPassword(); }, generousMs));
        QCOMPARE(field.text(), u"while moving, while storing"_qs);
        QVERIFY(frozen.callsReceived() > 0);
        TestSupport::await(state->shutDown());
    }

    // Start-up with an older record whose password is still to be moved into an empty
    // keyring: the first answer on the flag comes after the move, not before it.
    void flagSeesThePasswordMovedAtStartUp() {
        GnomeKeyring keyring;
        QVERIFY(keyring.isReady());
        TestSupport::runProgram("secret-tool", {"clear", "service", "org.pellidor.Pellidor",
                                                "account", "serverPassword"});
        writeLegacyRecord("moved at start-up");
        auto state = std::make_unique<AppState>();
        QVERIFY(TestSupport::spinUntil([&] { return state->hasStoredPassword(); }, generousMs));
        QVERIFY(state->settingsAreValid());
        TestSupport::await(state->shutDown());
    }

    // A secret store that has stopped answering, or none at all, is not an empty password:
    // no login is tried, and the status line and the failure's notification say that the
    // password could not be read, and why.
    void aSecretStoreWithoutAnAnswerIsNamed_data() {
        QTest::addColumn<bool>("frozen"); // a keyring that hangs; otherwise none is running
        QTest::addColumn<QString>("why");
        QTest::newRow("keyring stopped") << true << "the secret store did not answer";
        QTest::newRow("no keyring") << false << "no secret store is running";
    }
    void aSecretStoreWithoutAnAnswerIsNamed() {
        QFETCH(bool, frozen);
        QFETCH(QString, why);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QJsonObject record = completeRecord();
        record["port"] = int(server.serverPort());
        QSettings file(qEnvironmentVariable("XDG_CONFIG_HOME") + "/org.pellidor.Pellidor.conf",
                       QSettings::IniFormat);
        file.setValue("uploadSettings", QJsonDocument(record).toJson(QJsonDocument::Compact));
        file.sync();
        NotifyRecorder notifications;
        QVERIFY(notifications.isRegistered());

        std::optional<GnomeKeyring> keyring;
        if (frozen) {
            keyring.emplace();
            QVERIFY(keyring->isReady());
            QVERIFY(storeWithSecretTool("stored"));
        }
        auto state = std::make_unique<AppState>();
        QVERIFY(TestSupport::spinUntil([&] { return frozen == state->hasStoredPassword(); },
                                       generousMs));
        if (frozen)
            keyring->freeze();
        state->startMonitoring();
        QFile shot(QDir::homePath() + u"/Desktop/Screenshot 2026-12-18 at 11.00.00.png"_qs);
        QVERIFY(shot.open(QIODevice::WriteOnly));
        shot.write("png");
        shot.close();

        const QString expected =
            u"Upload failed: The password could not be read from the secret store (%1)"_qs.arg(why);
        QVERIFY2(TestSupport::spinUntil(
                     [&] { return state->lastUploadStatus().startsWith(u"❌ Upload failed"); },
                     generousMs),
                 qPrintable(state->lastUploadStatus()));
        QCOMPARE(state->lastUploadStatus(), u"❌ Upload failed: "_qs + expected);
        QVERIFY(TestSupport::spinUntil(
            [&] { return notifications.summaries().contains(u"❌ Upload Failed"_qs); }, generousMs));
        QCOMPARE(notifications.calls().last().body, expected);
        QCoreApplication::processEvents();
        QVERIFY(!server.hasPendingConnections());
        QFile::remove(shot.fileName());
        if (keyring)
            keyring->resume();
        TestSupport::await(state->shutDown());
    }

    // The flag is read again whenever the Secret Service changes hands, and only then.
    void flagFollowsTheServiceOwner() {
        auto state = std::make_unique<AppState>();
        std::optional<GnomeKeyring> keyring;
        keyring.emplace();
        QVERIFY(keyring->isReady());
        // Stored by another program: whether or not the controller has heard of the item yet,
        // a keyring that goes takes the password with it.
        QVERIFY(storeWithSecretTool("stored elsewhere"));
        keyring.reset();
        QVERIFY(TestSupport::spinUntil([&] { return !state->hasStoredPassword(); }, generousMs));

        keyring.emplace();
        QVERIFY(keyring->isReady());
        QVERIFY(TestSupport::spinUntil([&] { return state->hasStoredPassword(); }, generousMs));

        // A service that takes over and never answers holds no password that can be used.
        keyring.reset();
        FrozenSecretService frozen;
        QVERIFY(frozen.isServing());
        QVERIFY(TestSupport::spinUntil([&] { return !state->hasStoredPassword(); }, generousMs));
        TestSupport::await(state->shutDown());
        state.reset();
        // The reads still queued end against it, rather than see it leave in the middle.
        const QFuture<std::optional<QString>> last = PasswordQueue::load();
        QVERIFY(TestSupport::spinUntil([&] { return last.isFinished(); }, generousMs));
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(PasswordStateTest)
#include "tst_passwordstate.moc"
