#include "ClipboardOwner.h"
#include "ControllerRig.h"
#include "StdoutCapture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QString copied(const QString& name) {
    return TestSupport::testRoot() + QStringLiteral("/copied/") + name;
}

} // namespace

// The clipboard upload through the controller, against the real clipboard (xclip owns it)
// and the real SSH server.
class ClipboardUploadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ControllerRig> m_rig;

private slots:
    void initTestCase() {
        m_rig = std::make_unique<ControllerRig>();
        QVERIFY(m_rig->recorder().isRegistered());
        QVERIFY(QDir().mkpath(copied({})));
        writeFile(copied(QStringLiteral("first.txt")), "the first copied file");
        writeFile(copied(QStringLiteral("second.txt")), "the second copied file");
    }
    void init() { m_rig->beginCase(); }
    void cleanup() { m_rig->endCase(); }

    void whatTheClipboardHolds_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("target");       // none: nobody owns the clipboard
        QTest::addColumn<QString>("uploadedName"); // empty: "clipboard_{seconds}.txt"
        QTest::addColumn<QByteArray>("uploaded");  // null: nothing is uploaded
        QTest::newRow("empty clipboard") << QByteArray() << QString() << QString() << QByteArray();
        QTest::newRow("empty text") << QByteArray("") << "UTF8_STRING" << QString() << QByteArray();
        QTest::newRow("text of one blank")
            << QByteArray(" ") << "UTF8_STRING" << QString() << QByteArray(" ");
        QTest::newRow("several copied files")
            << QUrl::fromLocalFile(copied(QStringLiteral("first.txt"))).toEncoded() + "\r\n" +
                   QUrl::fromLocalFile(copied(QStringLiteral("second.txt"))).toEncoded() + "\r\n"
            << "text/uri-list"
            << "first.txt" << QByteArray("the first copied file");
        // Not a file: its text is uploaded.
        QTest::newRow("a copied web link")
            << QByteArray("https://example.org/page?a=1\r\n") << "text/uri-list" << QString()
            << QByteArray("https://example.org/page?a=1");
    }
    void whatTheClipboardHolds() {
        if (!m_rig->haveServer())
            QSKIP("needs root for the SSH server and its account");
        QFETCH(QByteArray, data);
        QFETCH(QString, target);
        QFETCH(QString, uploadedName);
        QFETCH(QByteArray, uploaded);
        const UploadSettings settings =
            m_rig->sftpSettings(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        m_rig->store(settings);
        auto state = m_rig->makeState();
        QApplication::clipboard()->clear(); // an earlier upload's URL
        std::unique_ptr<ClipboardOwner> owner;
        if (!target.isEmpty())
            owner = std::make_unique<ClipboardOwner>(data, target);
        const int before = int(m_rig->recorder().calls().size());

        state->uploadClipboard();
        QTRY_VERIFY_WITH_TIMEOUT(
            m_rig->recorder().calls().size() >= before + (uploaded.isNull() ? 1 : 2), 30000);
        m_rig->finish(state);

        const QList<NotifyRecorder::Call> calls = m_rig->recorder().calls().mid(before);
        const QStringList arrived = QDir(settings.remotePath).entryList(QDir::Files);
        if (uploaded.isNull()) {
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls[0].summary, QStringLiteral("❌ Clipboard Empty"));
            QCOMPARE(calls[0].body, QStringLiteral("No file, text, or image found in clipboard"));
            QCOMPARE(m_rig->statuses(), QStringList()); // the status line is left alone
            QCOMPARE(arrived, QStringList());
            return;
        }
        QCOMPARE(calls.size(), 2);
        QVERIFY2(calls[1].summary == QStringLiteral("✅ Screenshot Uploaded"),
                 qPrintable(calls[1].body));
        QCOMPARE(arrived.size(), 1);
        if (uploadedName.isEmpty())
            QVERIFY2(QRegularExpression(QStringLiteral("^clipboard_\\d+\\.txt$"))
                         .match(arrived[0])
                         .hasMatch(),
                     qPrintable(arrived[0]));
        else
            QCOMPARE(arrived[0], uploadedName);
        QCOMPARE(readFile(settings.remotePath + u'/' + arrived[0]), uploaded);
    }

    // Two text uploads begun within one second: the second file gets "-2" before its
    // extension, so neither replaces nor removes the other's. Under way together, they end in
    // one summary notification.
    void twoUploadsWithinOneSecondKeepApart() {
        if (!m_rig->haveServer())
            QSKIP("needs root for the SSH server and its account");
        const UploadSettings settings = m_rig->sftpSettings(QStringLiteral("same-second"));
        m_rig->store(settings);
        auto state = m_rig->makeState();
        const ClipboardOwner owner("sent twice", QStringLiteral("UTF8_STRING"));
        const auto uploaded = [&] {
            return m_rig->notificationsTitled(QStringLiteral("✅ 2 files uploaded")) * 2 +
                   m_rig->notificationsTitled(QStringLiteral("✅ Screenshot Uploaded"));
        };
        const int before = uploaded();

        // Early in a second, so that both begin within it.
        while (QDateTime::currentMSecsSinceEpoch() % 1000 > 300)
            QThread::msleep(10);
        const QString seconds =
            QString::asprintf("%.0f", double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
        state->uploadClipboard();
        state->uploadClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(uploaded(), before + 2, 30000);
        m_rig->finish(state);

        const QString stem = QStringLiteral("clipboard_") + seconds;
        QStringList arrived = QDir(settings.remotePath).entryList(QDir::Files);
        QCOMPARE(arrived,
                 (QStringList{stem + QStringLiteral("-2.txt"), stem + QStringLiteral(".txt")}));
        for (const QString& name : arrived)
            QCOMPARE(readFile(settings.remotePath + u'/' + name), QByteArray("sent twice"));
        QCOMPARE(m_rig->notificationsTitled(QStringLiteral("❌ Upload Failed")), 0);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(ClipboardUploadTest)
#include "tst_clipboardupload.moc"
