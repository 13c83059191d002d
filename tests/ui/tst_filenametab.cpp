// The Filenames tab: the preview of the sample screenshot's remote name per style, with and
// without the date, and the character pool as the tab shows it.
#include "FilenamePreview.h"

#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

using S = UploadSettings;
using Style = S::FilenameStyle;

Q_DECLARE_METATYPE(S::RandomFilenameConfig)

namespace {

S::RandomFilenameConfig pool(bool lower, bool upper, bool numbers, bool symbols,
                             const QString& custom = u"-_"_qs) {
    S::RandomFilenameConfig config;
    config.useLowercase = lower;
    config.useUppercase = upper;
    config.useNumbers = numbers;
    config.useSymbols = symbols;
    config.customSymbols = custom;
    return config;
}

const QString lower = u"abcdefghijklmnopqrstuvwxyz"_qs;

} // namespace

class FilenameTabTest : public QObject {
    Q_OBJECT

private slots:
    // The preview as a pattern: %D stands for today's date, %T for the seconds of now.
    void previewPerStyle_data() {
        QTest::addColumn<Style>("style");
        QTest::addColumn<bool>("date");
        QTest::addColumn<S::RandomFilenameConfig>("config");
        QTest::addColumn<QString>("pattern");
        const S::RandomFilenameConfig standard;
        QTest::newRow("original") << Style::original << false << standard
                                  << QRegularExpression::escape(
                                         u"Screenshot 2025-12-01 at 21.31.56.png"_qs);
        QTest::newRow("original with date")
            << Style::original << true << standard
            << QRegularExpression::escape(u"Screenshot 2025-12-01 at 21.31.56"_qs) +
                   u"_%D\\.png"_qs;
        QTest::newRow("timestamp") << Style::timestamp << false << standard << u"%T\\.png"_qs;
        QTest::newRow("timestamp with date")
            << Style::timestamp << true << standard << u"%T_%D\\.png"_qs;
        QTest::newRow("random") << Style::random << false << standard << u"[a-z0-9]{8}\\.png"_qs;
        QTest::newRow("random with date")
            << Style::random << true << standard << u"[a-z0-9]{8}_%D\\.png"_qs;
        S::RandomFilenameConfig allOff = pool(false, false, false, false);
        allOff.length = 32;
        QTest::newRow("random, every set off")
            << Style::random << false << allOff << u"[a-z]{32}\\.png"_qs;
        S::RandomFilenameConfig symbols = pool(false, false, false, true, u"#"_qs);
        symbols.length = 4;
        QTest::newRow("random, symbols only")
            << Style::random << false << symbols << u"####\\.png"_qs;
    }

    void previewPerStyle() {
        QFETCH(Style, style);
        QFETCH(bool, date);
        QFETCH(S::RandomFilenameConfig, config);
        QFETCH(QString, pattern);
        S settings;
        settings.filenameStyle = style;
        settings.addDateToFilename = date;
        settings.randomFilenameConfig = config;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const QString name = FilenamePreview::previewName(settings);
        const qint64 after = QDateTime::currentSecsSinceEpoch() + 1;
        pattern.replace(u"%D"_qs, QDate::currentDate().toString(u"yyyy-MM-dd"_qs));
        pattern.replace(u"%T"_qs, u"(\\d{10})"_qs);
        const QRegularExpressionMatch match = QRegularExpression(u'^' + pattern + u'$').match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        if (style == Style::timestamp) {
            const qint64 seconds = match.captured(1).toLongLong();
            QVERIFY(seconds >= before && seconds <= after);
        }
    }

    void randomExample() {
        S::RandomFilenameConfig config = pool(false, true, false, false);
        config.length = 12;
        QVERIFY(QRegularExpression(u"^[A-Z]{12}\\.png$"_qs)
                    .match(FilenamePreview::randomExample(config))
                    .hasMatch());
    }

    // The first 40 user-perceived characters, "..." exactly when there are more.
    void poolDisplay_data() {
        QTest::addColumn<S::RandomFilenameConfig>("config");
        QTest::addColumn<QString>("shown");
        QTest::newRow("defaults") << S::RandomFilenameConfig() << lower + u"0123456789"_qs;
        QTest::newRow("every set, 62")
            << pool(true, true, true, true, {}) << lower + u"ABCDEFGHIJKLMN..."_qs;
        QTest::newRow("all off: lower case") << pool(false, false, false, false) << lower;
        QTest::newRow("symbols on, none given") << pool(false, false, false, true, {}) << lower;
        QTest::newRow("symbols off, custom ignored")
            << pool(true, false, false, false, u"!!"_qs) << lower;
        QTest::newRow("exactly 40")
            << pool(true, false, true, true, u"-_!@"_qs) << lower + u"0123456789-_!@"_qs;
        QTest::newRow("41") << pool(true, false, true, true, u"-_!@#"_qs)
                            << lower + u"0123456789-_!@..."_qs;
        const QString xs(39, u'x');
        QTest::newRow("40 with a cluster of four units last")
            << pool(false, false, false, true, xs + u"👍🏽"_qs) << xs + u"👍🏽"_qs;
        QTest::newRow("cluster not cut")
            << pool(false, false, false, true, xs + u"e\u0301👍🏽"_qs) << xs + u"e\u0301..."_qs;
    }

    void poolDisplay() {
        QFETCH(S::RandomFilenameConfig, config);
        QFETCH(QString, shown);
        QCOMPARE(FilenamePreview::poolDisplay(config), shown);
    }
};

QTEST_MAIN(FilenameTabTest)
#include "tst_filenametab.moc"
