#include "ControllerRig.h"
#include "TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

QByteArray wlPaste(const QStringList& arguments = {QStringLiteral("--no-newline")}) {
    QByteArray out;
    return TestSupport::runProgram(QStringLiteral("wl-paste"), arguments, &out, nullptr, {},
                                   5000) == 0
               ? out
               : QByteArray();
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage sample() {
    QImage image(9, 4, QImage::Format_RGB32);
    image.fill(QColor(30, 60, 200));
    return image;
}

} // namespace

// The clipboard upload in a Wayland session (a real compositor with XWayland): what a Wayland
// application copied with wl-copy is uploaded, and the URL is then what wl-paste gives.
class WaylandClipboardUploadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ControllerRig> m_rig;

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            QSKIP("needs root: the compositor runs as the harness's test account");
        m_rig = std::make_unique<ControllerRig>();
        QVERIFY(m_rig->haveServer());
    }
    void init() { m_rig->beginCase(); }
    void cleanup() { m_rig->endCase(); }

    void whatWaylandApplicationsCopied_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("suffix");      // of the uploaded file's name
        QTest::addColumn<QByteArray>("uploaded"); // empty: the sample image, decoded
        const QString file = TestSupport::testRoot() + QStringLiteral("/notes.txt");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("a copied file");
        out.close();
        QTest::newRow("text") << QByteArray("copied in a browser") << "text/plain"
                              << ".txt" << QByteArray("copied in a browser");
        QTest::newRow("a file list") << QUrl::fromLocalFile(file).toEncoded() + "\r\n"
                                     << "text/uri-list"
                                     << "notes.txt" << QByteArray("a copied file");
        QTest::newRow("a PNG") << pngOf(sample()) << "image/png"
                               << ".png" << QByteArray();
    }
    void whatWaylandApplicationsCopied() {
        QFETCH(QByteArray, data);
        QFETCH(QString, type);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, uploaded);
        const UploadSettings settings =
            m_rig->sftpSettings(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        m_rig->store(settings);
        auto state = m_rig->makeState();
        // Nothing on the X11 side: what arrives came from the Wayland clipboard.
        QApplication::clipboard()->clear();
        TestSupport::runProgram(QStringLiteral("wl-copy"), {QStringLiteral("--clear")});
        QProcess copy;
        copy.start(QStringLiteral("wl-copy"),
                   {QStringLiteral("--foreground"), QStringLiteral("--type"), type});
        copy.write(data);
        copy.closeWriteChannel();
        QVERIFY(TestSupport::spinUntil(
            [&] { return wlPaste({QStringLiteral("--list-types")}).contains(type.toUtf8()); },
            5000));
        const int before = m_rig->notificationsTitled(QStringLiteral("✅ Screenshot Uploaded"));

        state->uploadClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(
            m_rig->notificationsTitled(QStringLiteral("✅ Screenshot Uploaded")), before + 1, 30000);
        m_rig->finish(state);

        const QStringList arrived = QDir(settings.remotePath).entryList(QDir::Files);
        QCOMPARE(arrived.size(), 1);
        QVERIFY2(arrived[0].endsWith(suffix), qPrintable(arrived[0]));
        QFile file(settings.remotePath + u'/' + arrived[0]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (uploaded.isEmpty())
            QCOMPARE(QImage::fromData(file.readAll()).convertToFormat(QImage::Format_RGB32),
                     sample());
        else
            QCOMPARE(file.readAll(), uploaded);
        // The URL took the Wayland clipboard over from the application that copied.
        const QByteArray url = wlPaste();
        QVERIFY2(url.startsWith("https://files.example.org/shots/") &&
                     url.endsWith(QUrl::toPercentEncoding(arrived[0])),
                 url.constData());
        copy.kill();
        copy.waitForFinished(2000);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(WaylandClipboardUploadTest)
#include "tst_waylandclipboardupload.moc"
