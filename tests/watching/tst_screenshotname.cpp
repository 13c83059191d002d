// Screenshot name recognition: the prefix table, the name and extension rules, the warning.
#include "ScreenshotName.h"
#include "StdoutCapture.h"

#include <QCoreApplication>
#include <QTest>

using ScreenshotName::Kind;

namespace {

QString warningFor(const QString& name) {
    return QStringLiteral("⚠️ File '") + name +
           QStringLiteral("' has image extension but doesn't match screenshot pattern");
}

QString prefixAt(std::size_t i) {
    return QString::fromUtf8(ScreenshotName::prefixes[i].data(),
                             qsizetype(ScreenshotName::prefixes[i].size()));
}

} // namespace

class TestScreenshotName : public QObject {
    Q_OBJECT

private slots:
    // The byte counts pin the precomposed letters and the plain apostrophe of each entry.
    void prefixTable() {
        constexpr std::array<std::size_t, 43> bytes{
            11, 10, 16, 14, 16, 19, 15, 16, 9,  11, 10, 13, 11, 12, 9,  25, 25, 12, 17, 17, 14, 17,
            27, 16, 14, 12, 6,  6,  27, 12, 13, 23, 15, 27, 27, 17, 17, 19, 19, 35, 12, 11, 16};
        QCOMPARE(ScreenshotName::prefixes.size(), bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const QString prefix = prefixAt(i);
            QVERIFY2(ScreenshotName::prefixes[i].size() == bytes[i], qPrintable(prefix));
            QCOMPARE(prefix.toLower(), prefix);
            QCOMPARE(prefix.normalized(QString::NormalizationForm_C), prefix);
        }
        QCOMPARE(prefixAt(0), QStringLiteral("screen shot"));
        QCOMPARE(prefixAt(4), QStringLiteral("capture d\u0027\u00e9cran"));
        QCOMPARE(prefixAt(42), QStringLiteral("ekr\u0101nuz\u0146\u0113mums"));
        QCOMPARE(ScreenshotName::imageExtensions.size(), 6U);
    }

    // Every prefix counts in the spellings a file system may hand over: as tabled, in capitals,
    // decomposed; with any continuation, but only at the very start.
    void everyPrefix_data() {
        QTest::addColumn<QString>("prefix");
        for (std::size_t i = 0; i < ScreenshotName::prefixes.size(); ++i)
            QTest::newRow(QByteArray::number(qulonglong(i + 1)).constData()) << prefixAt(i);
    }
    void everyPrefix() {
        QFETCH(QString, prefix);
        const QString date = QStringLiteral(" 2025-12-01 21.31.56");
        QCOMPARE(ScreenshotName::classify(prefix + date + QStringLiteral(".png")),
                 Kind::screenshot);
        QCOMPARE(ScreenshotName::classify(prefix.toUpper() + date + QStringLiteral(".PNG")),
                 Kind::screenshot);
        QCOMPARE(ScreenshotName::classify(prefix.normalized(QString::NormalizationForm_D) + date +
                                          QStringLiteral(".jpg")),
                 Kind::screenshot);
        QCOMPARE(ScreenshotName::classify(prefix + QStringLiteral("ter.gif")), Kind::screenshot);
        QCOMPARE(ScreenshotName::classify(QStringLiteral("a") + prefix + QStringLiteral(".png")),
                 Kind::otherImage);
        QCOMPARE(ScreenshotName::classify(prefix + date + QStringLiteral(".mov")), Kind::notImage);
    }

    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("screenshot");
        QTest::addColumn<bool>("warns");
        const auto row = [](const char* tag, const QString& name, bool screenshot, bool warns) {
            QTest::newRow(tag) << name << screenshot << warns;
        };
        row("english", QStringLiteral("Screenshot 2025-12-01 at 21.31.56.png"), true, false);
        row("english old", QStringLiteral("Screen Shot 2020-01-05 at 10.00.00.png"), true, false);
        row("capitals", QStringLiteral("SCREENSHOT.PNG"), true, false);
        row("german", QStringLiteral("Bildschirmfoto 2025-12-01 um 21.31.56.png"), true, false);
        row("russian", QStringLiteral("Снимок экрана 2025-12-01 в 21.31.56.png"), true, false);
        row("japanese", QStringLiteral("スクリーンショット 2025-12-01 21.31.56.png"), true, false);
        row("decomposed e acute", QStringLiteral("capture d'e\u0301cran.png"), true, false);
        row("greek capitals, final sigma", QStringLiteral("ΣΤΙΓΜΙΌΤΥΠΟ ΟΘΌΝΗΣ 2025.png"), true,
            false);
        // The sigma ends the name's last word even with the extension right after it.
        row("greek capitals, final sigma before the dot", QStringLiteral("ΣΤΙΓΜΙΌΤΥΠΟ ΟΘΌΝΗΣ.png"),
            true, false);
        row("greek", QStringLiteral("Στιγμιότυπο οθόνης 2025-12-01.jpeg"), true, false);
        row("accents after the prefix", QStringLiteral("Screenshot café.png"), true, false);
        row("no word boundary", QStringLiteral("screenshotter.png"), true, false);
        row("tiff", QStringLiteral("Screenshot.TIFF"), true, false);
        row("heic", QStringLiteral("Screenshot.heic"), true, false);
        row("last dot counts", QStringLiteral("Screenshot.txt.png"), true, false);
        row("word further in", QStringLiteral("My Screenshot.png"), false, true);
        row("hidden", QStringLiteral(".Screenshot 2025-12-01 at 21.31.56.png"), false, true);
        row("leading space", QStringLiteral(" Screenshot.png"), false, true);
        row("two spaces", QStringLiteral("Screen  Shot.png"), false, true);
        row("other image", QStringLiteral("holiday.jpg"), false, true);
        row("other image, accented", QStringLiteral("Café.PNG"), false, true);
        row("image, no stem", QStringLiteral(".png"), false, true);
        row("recording", QStringLiteral("Screenshot 2025-12-01 at 21.31.56.mov"), false, false);
        row("heif", QStringLiteral("Screenshot.heif"), false, false);
        row("webp", QStringLiteral("Screenshot.webp"), false, false);
        row("bmp", QStringLiteral("Screenshot.bmp"), false, false);
        row("pdf", QStringLiteral("Screenshot.pdf"), false, false);
        row("image then other", QStringLiteral("Screenshot.png.txt"), false, false);
        row("no extension", QStringLiteral("Screenshot"), false, false);
        row("empty extension", QStringLiteral("Screenshot."), false, false);
        row("text", QStringLiteral("notes.txt"), false, false);
        row("dotted capital I in the extension", QStringLiteral("Screenshot.TİFF"), false, false);
        row("full-width extension", QStringLiteral("Screenshot.ｐｎｇ"), false, false);
        row("Kelvin sign in the stem", QStringLiteral("\u212Aap.JPG"), false, true);
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(bool, screenshot);
        QFETCH(bool, warns);
        StdoutCapture::instance().clear();
        QCOMPARE(ScreenshotName::isScreenshot(name), screenshot);
        const QStringList logged =
            StdoutCapture::instance().linesStartingWith(QStringLiteral("⚠️"));
        QCOMPARE(logged, warns ? QStringList{warningFor(name)} : QStringList{});
        // The test on the stored bytes agrees: only names it lets through need decoding.
        QCOMPARE(ScreenshotName::hasImageExtension(name.toUtf8()),
                 ScreenshotName::classify(name) != Kind::notImage);
    }

    // Every letter maps as Qt's full lower-case mapping does, apart from the capital sigma.
    void lowerCaseMatchesUnicode() {
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if ((c >= 0xD800 && c <= 0xDFFF) || c == U'\u03A3')
                continue;
            const QString text = QString::fromUcs4(&c, 1);
            if (ScreenshotName::lowerCase(text) != text.toLower())
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0'))));
        }
        QCOMPARE(ScreenshotName::lowerCase(QStringLiteral("İSTANBUL")),
                 QStringLiteral("i\u0307stanbul"));
    }

    void finalSigma_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lowered");
        QTest::newRow("word end") << QStringLiteral("ΟΘΌΝΗΣ 1") << QStringLiteral("οθόνης 1");
        QTest::newRow("text end") << QStringLiteral("ΟΔΟΣ") << QStringLiteral("οδος");
        QTest::newRow("alone") << QStringLiteral("Σ") << QStringLiteral("σ");
        QTest::newRow("word start") << QStringLiteral("ΣΑ") << QStringLiteral("σα");
        QTest::newRow("after a digit") << QStringLiteral("1Σ") << QStringLiteral("1σ");
        QTest::newRow("ignorable then letter")
            << QStringLiteral("ΑΣ.PNG") << QStringLiteral("ασ.png");
        QTest::newRow("ignorable then end") << QStringLiteral("ΑΣ'") << QStringLiteral("ας'");
        QTest::newRow("ignorable before") << QStringLiteral("Α'Σ") << QStringLiteral("α'ς");
        QTest::newRow("two") << QStringLiteral("ΣΑΣ ΣΑΣ") << QStringLiteral("σας σας");
    }
    void finalSigma() {
        QFETCH(QString, text);
        QFETCH(QString, lowered);
        QCOMPARE(ScreenshotName::lowerCase(text), lowered);
    }

    // The warning names the file exactly as listed: not lower-cased, not normalised.
    void warningKeepsName() {
        const QString name = QStringLiteral("Holiday Cafe\u0301 ΣΑΣ.JPG");
        StdoutCapture::instance().clear();
        QVERIFY(!ScreenshotName::isScreenshot(name));
        QCOMPARE(StdoutCapture::instance().lines(), QStringList{warningFor(name)});
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(TestScreenshotName)
#include "tst_screenshotname.moc"
