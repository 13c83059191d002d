// The PNG writer of the exported menu's symbols: what it writes reads back, through Qt's own
// PNG reader, as the very pixels it was given.
#include "PngData.h"

#include <QColor>
#include <QTest>

class TestPngData : public QObject {
    Q_OBJECT

private slots:
    void readsBackAsWritten_data() {
        QTest::addColumn<QImage>("image");
        // A symbol as the menu draws it: premultiplied, edges of every opacity.
        QImage symbol(16, 16, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                symbol.setPixelColor(x, y, QColor(0x20 + 8 * x, 0x90, 0xf0 - 9 * y, 17 * x + y));
        QTest::newRow("premultiplied symbol") << symbol;
        // Rows of an odd length, opaque, and one pixel alone.
        QImage odd(3, 5, QImage::Format_RGB32);
        odd.fill(QColor(0x12, 0x34, 0x56));
        odd.setPixelColor(2, 4, Qt::white);
        QTest::newRow("odd opaque") << odd;
        QImage single(1, 1, QImage::Format_ARGB32);
        single.fill(QColor(0xff, 0x00, 0x80, 0x40));
        QTest::newRow("one pixel") << single;
        // Large enough that the compressed rows are longer than one zlib block.
        QImage noise(200, 150, QImage::Format_ARGB32);
        quint32 seed = 1;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
        QTest::newRow("noise") << noise;
    }
    void readsBackAsWritten() {
        QFETCH(QImage, image);
        const QByteArray png = PngData::encode(image);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage read = QImage::fromData(png, "PNG");
        QVERIFY(!read.isNull());
        QCOMPARE(read.size(), image.size());
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32));
    }

    void nullImageGivesNothing() { QVERIFY(PngData::encode(QImage()).isEmpty()); }
};

QTEST_GUILESS_MAIN(TestPngData)
#include "tst_pngdata.moc"
