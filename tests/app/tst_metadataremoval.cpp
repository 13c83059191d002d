#include "AwaitTask.h"
#include "ClipboardOwner.h"
#include "ControllerRig.h"
#include "FtpTestServer.h"
#include "ImageFixtures.h"
#include "MetadataRemoval.h"
#include "PrivateTempDir.h"
#include "StdoutCapture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder of the user's own with the pictures to upload.
QString pictures() {
    const QString folder = QDir::homePath() + QStringLiteral("/Pictures");
    QDir().mkpath(folder);
    return folder;
}

// The uploaded file an address names, in `folder` on the server.
QString arrivedAt(const QString& folder, const QString& url) {
    return folder + u'/' + QUrl(url).fileName();
}

// A loopback port that nothing listens on.
quint16 closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

QStringList privateTemporaryFiles() {
    return QDir(PrivateTempDir::path().value_or(QString()))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

const QString notCleaned = QStringLiteral(
    "The location and camera data could not be removed (the JPEG data ends before the image), so "
    "the file was not uploaded. To upload it as it is, turn off \u201cRemove location and camera "
    "data before upload\u201d in the General tab");

} // namespace

// Location and camera data kept off the server: photos uploaded through the controller to the
// real SSH and FTP servers, the switch off, a damaged photo, a copied image and an upload that
// waits.
class MetadataRemovalTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ControllerRig> m_rig;
    std::unique_ptr<FtpTestServer> m_ftp;

    bool skipWithout(bool ftp) {
        QString missing;
        if (!ImageFixtures::available(&missing)) {
            qWarning("%s missing", qPrintable(missing));
            return true;
        }
        return !m_rig->haveServer() || (ftp && !m_ftp);
    }

private slots:
    void initTestCase() {
        m_rig = std::make_unique<ControllerRig>();
        QVERIFY(m_rig->recorder().isRegistered());
        QString reason;
        if (FtpTestServer::canRun(&reason)) {
            m_ftp = std::make_unique<FtpTestServer>(
                FtpTestServer::Security::plain, TestSupport::testRoot() + QStringLiteral("/ftp"));
            QVERIFY2(m_ftp->isRunning(), qPrintable(m_ftp->errorText()));
        }
    }
    void init() { m_rig->beginCase(); }
    void cleanup() { m_rig->endCase(); }

    // On by default. A phone's JPEG over SFTP and the PNG ImageMagick made of it over FTP
    // arrive without their GPS position, camera, creator, city, comment, text and time, shown
    // as before (the same pixels, still turned), readable as the original is; the originals
    // are untouched and the cleaned copies gone once the uploads have ended.
    void photosArriveWithoutMetadata_data() {
        QTest::addColumn<bool>("png");
        QTest::addColumn<QString>("removed");
        QTest::newRow("JPEG over SFTP") << false << QStringLiteral("EXIF, XMP, IPTC, comment");
        QTest::newRow("PNG over FTP") << true << QString();
    }
    void photosArriveWithoutMetadata() {
        QFETCH(bool, png);
        QFETCH(QString, removed);
        if (skipWithout(png))
            QSKIP("needs root for the servers and their account, exiv2 and ImageMagick");
        UploadSettings settings = m_rig->sftpSettings(QStringLiteral("photos"));
        QString folder = settings.remotePath;
        if (png) {
            settings.serverType = UploadSettings::ServerType::ftp;
            settings.port = m_ftp->port();
            settings.remotePath = QStringLiteral("photos-ftp");
            folder = m_rig->accountFolder(settings.remotePath);
        }
        m_rig->store(settings);
        const QString photo = pictures() + (png ? u"/photo.png"_qs : u"/photo.jpg"_qs);
        QVERIFY(png ? ImageFixtures::writePngWithText(photo)
                    : ImageFixtures::writeJpegWithLocation(photo));
        QVERIFY(QFile::setPermissions(photo, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadGroup | QFile::ReadOther));
        const QByteArray original = readFile(photo);
        QVERIFY(ImageFixtures::metadataKeys(photo).contains(u"Exif.GPSInfo.GPSLatitude"_qs));

        auto state = m_rig->makeState();
        QVERIFY(state->removesMetadata());
        const AppState::Outcome outcome = TestSupport::await(state->uploadLocalFile(photo));
        m_rig->finish(state);
        QVERIFY2(outcome.url, qPrintable(outcome.failure));

        const QString arrived = arrivedAt(folder, *outcome.url);
        QCOMPARE(ImageFixtures::metadataKeys(arrived), QStringList{u"Exif.Image.Orientation"_qs});
        QCOMPARE(ImageFixtures::pixels(arrived), ImageFixtures::pixels(photo));
        QVERIFY(!ImageFixtures::pixels(arrived).isNull());
        QCOMPARE(readFile(photo), original);
        if (png) {
            const QStringList chunks = ImageFixtures::pngChunks(readFile(arrived));
            for (const QString& name : {u"tEXt"_qs, u"zTXt"_qs, u"tIME"_qs})
                QVERIFY2(!chunks.contains(name), qPrintable(chunks.join(u' ')));
            QVERIFY(m_rig->logText().contains(u"🧹 Removed from photo.png before upload: "_qs));
        } else {
            QCOMPARE(ImageFixtures::jpegComment(arrived), QString());
            // sftp gives the uploaded file the mode of the file it sent.
            QCOMPARE(QFile::permissions(arrived), QFile::permissions(photo));
            QVERIFY(m_rig->logText().contains(u"🧹 Removed from photo.jpg before upload: "_qs +
                                              removed + u'\n'));
        }
    }

    // Off, the file goes as it is, byte for byte; the choice is kept for the next start.
    void switchedOffSendsTheFileAsItIs() {
        if (skipWithout(false))
            QSKIP("needs root for the SSH server and its account, exiv2 and ImageMagick");
        const UploadSettings settings = m_rig->sftpSettings(QStringLiteral("as-it-is"));
        m_rig->store(settings);
        const QString photo = pictures() + u"/as-it-is.jpg"_qs;
        QVERIFY(ImageFixtures::writeJpegWithLocation(photo));
        const QByteArray original = readFile(photo);

        auto state = m_rig->makeState();
        QVERIFY(state->setRemovesMetadata(false));
        const AppState::Outcome outcome = TestSupport::await(state->uploadLocalFile(photo));
        m_rig->finish(state);
        QVERIFY2(outcome.url, qPrintable(outcome.failure));
        QCOMPARE(readFile(arrivedAt(settings.remotePath, *outcome.url)), original);
        QVERIFY(!m_rig->logText().contains(u"🧹"_qs));

        QVERIFY(!MetadataRemoval::isEnabled());
        state = m_rig->makeState();
        QVERIFY(!state->removesMetadata());
        QVERIFY(state->setRemovesMetadata(true));
        m_rig->finish(state);
        QVERIFY(MetadataRemoval::isEnabled());
    }

    // A JPEG cut short cannot be cleaned: it is not uploaded, not even tried again, and the
    // user reads why and how to send it anyway.
    void damagedPhotoIsNotSent() {
        if (skipWithout(false))
            QSKIP("needs root for the SSH server and its account, exiv2 and ImageMagick");
        const UploadSettings settings = m_rig->sftpSettings(QStringLiteral("damaged"));
        m_rig->store(settings);
        const QString photo = pictures() + u"/damaged.jpg"_qs;
        QVERIFY(ImageFixtures::writeJpegWithLocation(photo));
        QVERIFY(QFile::resize(photo, QFileInfo(photo).size() - 100));
        const QByteArray original = readFile(photo);

        auto state = m_rig->makeState();
        const AppState::Outcome outcome = TestSupport::await(state->uploadLocalFile(photo));
        QVERIFY(!outcome.url);
        QCOMPARE(outcome.failure, u"❌ Upload failed: "_qs + notCleaned);
        QCOMPARE(state->lastUploadStatus(), outcome.failure);
        QTRY_VERIFY(!m_rig->recorder().calls().isEmpty() &&
                    m_rig->recorder().calls().last().summary == u"❌ Upload Failed"_qs);
        QCOMPARE(m_rig->recorder().calls().last().body, notCleaned);
        QCOMPARE(state->uploadQueue().size(), 0);
        m_rig->finish(state);
        QCOMPARE(QDir(settings.remotePath).entryList(QDir::Files), QStringList());
        QCOMPARE(readFile(photo), original);
    }

    // An image copied from a program with a comment in it: the PNG Pellidor writes of it
    // carries the comment over, and it is taken out before the upload.
    void copiedImageLosesItsText() {
        if (skipWithout(false))
            QSKIP("needs root for the SSH server and its account, exiv2 and ImageMagick");
        const UploadSettings settings = m_rig->sftpSettings(QStringLiteral("copied"));
        m_rig->store(settings);
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(qRgb(200, 40, 90));
        image.setText(u"Comment"_qs, u"written at home"_qs);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(QImageWriter(&buffer, "png").write(image));
        QVERIFY(ImageFixtures::pngChunks(png).contains(u"tEXt"_qs));

        auto state = m_rig->makeState();
        QApplication::clipboard()->clear();
        const ClipboardOwner owner(png, u"image/png"_qs);
        const AppState::Outcome outcome = TestSupport::await(state->uploadClipboardContent());
        m_rig->finish(state);
        QVERIFY2(outcome.url, qPrintable(outcome.failure));
        const QByteArray arrived = readFile(arrivedAt(settings.remotePath, *outcome.url));
        QVERIFY(!ImageFixtures::pngChunks(arrived).contains(u"tEXt"_qs));
        QCOMPARE(QImage::fromData(arrived).convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(m_rig->logText().contains(
            u"🧹 Removed from clipboard image before upload: tEXt\n"_qs));
    }

    // An upload that waits for a server that does not answer keeps no cleaned copy meanwhile:
    // the copy is made as each attempt starts and goes when it ends.
    void waitingUploadKeepsNoCopy() {
        if (skipWithout(false))
            QSKIP("needs root for the SSH server and its account, exiv2 and ImageMagick");
        UploadSettings settings = m_rig->sftpSettings(QStringLiteral("waiting"));
        settings.port = closedPort();
        m_rig->store(settings);
        const QString photo = pictures() + u"/waiting.jpg"_qs;
        QVERIFY(ImageFixtures::writeJpegWithLocation(photo));

        auto state = m_rig->makeState();
        auto upload = state->uploadLocalFile(photo);
        QTRY_COMPARE_WITH_TIMEOUT(state->uploadQueue().waiting().size(), 1, 20000);
        QVERIFY(m_rig->logText().contains(u"🧹 Removed from waiting.jpg before upload: "_qs));
        QCOMPARE(privateTemporaryFiles(), QStringList());
        m_rig->finish(state);
        QCOMPARE(TestSupport::await(std::move(upload)).url, std::nullopt);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(MetadataRemovalTest)
#include "tst_metadataremoval.moc"
