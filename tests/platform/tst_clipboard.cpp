#include "Clipboard.h"
#include "ClipboardOwner.h"

#include <QBuffer>
#include <QTest>

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatAnotherProgramCopied_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("text");
        QTest::newRow("file") << QByteArray("file:///tmp/a%20b.png\r\nfile:///tmp/second.png\r\n")
                              << u"text/uri-list"_qs << u"/tmp/a b.png"_qs << QString();
        QTest::newRow("web link then file")
            << QByteArray("https://example.org/x.png\r\nfile:///tmp/c.txt\r\n")
            << u"text/uri-list"_qs << u"/tmp/c.txt"_qs << QString();
        QTest::newRow("web link only") << QByteArray("https://example.org/x.png\r\n")
                                       << u"text/uri-list"_qs << QString() << QString();
        QTest::newRow("text") << QByteArray("héllo\nworld") << u"UTF8_STRING"_qs << QString()
                              << u"héllo\nworld"_qs;
    }

    void readsWhatAnotherProgramCopied() {
        QFETCH(QByteArray, data);
        QFETCH(QString, mimeType);
        QFETCH(QString, filePath);
        QFETCH(QString, text);
        const ClipboardOwner owner(data, mimeType);
        QCOMPARE(Clipboard::firstFilePath().value_or(QString()), filePath);
        if (!text.isEmpty())
            QCOMPARE(Clipboard::text(), text);
        QVERIFY(!Clipboard::image());
    }

    void readsACopiedImage() {
        QImage picture(7, 5, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "PNG"));

        const ClipboardOwner owner(png, u"image/png"_qs);
        QVERIFY(!Clipboard::firstFilePath());
        QVERIFY(Clipboard::text().isEmpty());
        const auto copied = Clipboard::image();
        QVERIFY(copied && !copied->isNull());
        QCOMPARE(copied->size(), QSize(7, 5));
        QCOMPARE(copied->pixelColor(3, 2), QColor(Qt::red));
    }

    void writtenTextReachesOtherPrograms() {
        const ClipboardOwner owner("previous", u"UTF8_STRING"_qs);
        Clipboard::setText(u"https://example.org/a%20b.png"_qs);
        QCOMPARE(ClipboardOwner::readText(), QByteArray("https://example.org/a%20b.png"));
    }
};

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
