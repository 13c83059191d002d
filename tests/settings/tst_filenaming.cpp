// Naming of uploaded files: extension and stem rules, the three styles, the date suffix, the
// random pool with grapheme clusters, and a sanity check that the draw is uniform.
#include "UploadSettings.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>
#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

using S = UploadSettings;

namespace {

const QUrl screenshot =
    QUrl::fromLocalFile(QStringLiteral("/home/me/Desktop/Screenshot 2025-12-01 at 21.31.56.png"));

QStringList clusters(const QString& text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        out << text.mid(start, finder.position() - start);
        start = finder.position();
    }
    return out;
}

} // namespace

class TestFileNaming : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void extensionAndStem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("stem");
        QTest::newRow("screenshot") << "Screenshot 2025-12-01 at 21.31.56.png"
                                    << "png"
                                    << "Screenshot 2025-12-01 at 21.31.56";
        QTest::newRow("no dot") << "README"
                                << ""
                                << "README";
        QTest::newRow("leading dot only") << ".profile"
                                          << ""
                                          << ".profile";
        QTest::newRow("trailing dot") << "name."
                                      << ""
                                      << "name.";
        QTest::newRow("several dots") << "a.tar.gz"
                                      << "gz"
                                      << "a.tar";
        QTest::newRow("case kept") << "shot.PNG"
                                   << "PNG"
                                   << "shot";
        QTest::newRow("hidden with extension") << ".config.json"
                                               << "json"
                                               << ".config";
        QTest::newRow("dot after leading dot") << "..x"
                                               << "x"
                                               << ".";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void extensionAndStem() {
        QFETCH(QString, name);
        QTEST(FileNaming::extension(name), "extension");
        QTEST(FileNaming::stem(name), "stem");
    }

    // A name handed out before gets "-2", "-3"… before its extension; a free one stays.
    void firstFree_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << "1766000000.png" << QStringList{"1765999999.png"}
                              << "1766000000.png";
        QTest::newRow("taken once")
            << "1766000000.png" << QStringList{"1766000000.png"} << "1766000000-2.png";
        QTest::newRow("taken thrice")
            << "a.b.png" << QStringList{"a.b.png", "a.b-2.png", "a.b-3.png"} << "a.b-4.png";
        QTest::newRow("no extension") << "notes" << QStringList{"notes"} << "notes-2";
        QTest::newRow("leading dot only") << ".profile" << QStringList{".profile"} << ".profile-2";
    }
    void firstFree() {
        QFETCH(QString, name);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        QCOMPARE(FileNaming::firstFree(name, [&](const QString& n) { return taken.contains(n); }),
                 expected);
    }

    // A remote name is a name, never a path: no "/" from the symbols, and nothing that is ""
    // "." or ".." (those give way to the time).
    void remoteNameIsNeverAPath() {
        S settings;
        settings.filenameStyle = S::FilenameStyle::random;
        settings.randomFilenameConfig = {12, false, false, false, true, QStringLiteral("/")};
        const QString slashOnly = generateRemoteFilename(settings, screenshot);
        QVERIFY2(!slashOnly.contains(u'/'), qPrintable(slashOnly));
        settings.randomFilenameConfig = {2, false, false, false, true, QStringLiteral(".")};
        QCOMPARE(generateRemoteFilename(settings, QUrl::fromLocalFile(QStringLiteral("/tmp/notes")))
                     .size(),
                 FileNaming::formatSeconds(1766000000).size());
        settings.filenameStyle = S::FilenameStyle::original;
        for (const QString& path :
             {QStringLiteral("/tmp/shots/."), QStringLiteral("/tmp/shots/..")}) {
            const QString name = generateRemoteFilename(settings, QUrl::fromLocalFile(path));
            QVERIFY2(name != u"." && name != u".." && !name.isEmpty(), qPrintable(name));
        }
    }

    void secondsRoundHalfToEven_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction below half") << 1733085116.4 << "1733085116";
        QTest::newRow("fraction above half") << 1733085116.6 << "1733085117";
        QTest::newRow("half to even, down") << 1733085116.5 << "1733085116";
        QTest::newRow("half to even, up") << 1733085117.5 << "1733085118";
        QTest::newRow("small half") << 0.5 << "0";
        QTest::newRow("one and a half") << 1.5 << "2";
        QTest::newRow("whole") << 1733085116.0 << "1733085116";
    }

    void secondsRoundHalfToEven() {
        QFETCH(double, seconds);
        QTEST(FileNaming::formatSeconds(seconds), "text");
    }

    void originalStyleKeepsTheName() {
        const S::RandomFilenameConfig config;
        QCOMPARE(generateFilename(S::FilenameStyle::original, screenshot, config),
                 QStringLiteral("Screenshot 2025-12-01 at 21.31.56.png"));
        QCOMPARE(generateFilename(S::FilenameStyle::original,
                                  QUrl::fromLocalFile(QStringLiteral("/tmp/ünï%20code #1")),
                                  config),
                 QStringLiteral("ünï%20code #1"));
    }

    void timestampStyle() {
        const S::RandomFilenameConfig config;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const QString name = generateFilename(S::FilenameStyle::timestamp, screenshot, config);
        const qint64 after = QDateTime::currentSecsSinceEpoch() + 1;
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^(\\d{10})\\.png$")).match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        const qint64 seconds = match.captured(1).toLongLong();
        QVERIFY(seconds >= before && seconds <= after);

        const QUrl bare = QUrl::fromLocalFile(QStringLiteral("/tmp/clipboard"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{10}$"))
                    .match(generateFilename(S::FilenameStyle::timestamp, bare, config))
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{10}\\.gz$"))
                    .match(generateFilename(S::FilenameStyle::timestamp,
                                            QUrl::fromLocalFile(QStringLiteral("/tmp/a.tar.gz")),
                                            config))
                    .hasMatch());
    }

    void addDate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dated");
        QTest::newRow("screenshot") << "Screenshot 2025-12-01 at 21.31.56.png"
                                    << "Screenshot 2025-12-01 at 21.31.56_2025-12-01.png";
        QTest::newRow("no extension") << "1733085116"
                                      << "1733085116_2025-12-01";
        QTest::newRow("leading dot only") << ".profile"
                                          << ".profile_2025-12-01";
        QTest::newRow("trailing dot") << "name."
                                      << "name._2025-12-01";
        QTest::newRow("path") << "a/b/c.tar.gz"
                              << "c.tar_2025-12-01.gz";
        QTest::newRow("path with trailing slash") << "a/b.txt/"
                                                  << "b_2025-12-01.txt";
    }

    void addDate() {
        QFETCH(QString, name);
        QTEST(::addDate(name, QDate(2025, 12, 1)), "dated");
    }

    void remoteFilename() {
        S settings;
        QCOMPARE(generateRemoteFilename(settings, screenshot),
                 QStringLiteral("Screenshot 2025-12-01 at 21.31.56.png"));

        settings.addDateToFilename = true;
        const QDate before = QDate::currentDate();
        const QString dated = generateRemoteFilename(settings, screenshot);
        const QDate after = QDate::currentDate();
        // Around midnight the date may move on during the call: either reading will do.
        const auto withDate = [](QDate date) {
            return "Screenshot 2025-12-01 at 21.31.56_" + date.toString(u"yyyy-MM-dd") + ".png";
        };
        QVERIFY2(dated == withDate(before) || dated == withDate(after), qPrintable(dated));

        settings.filenameStyle = S::FilenameStyle::timestamp;
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{10}_\\d{4}-\\d{2}-\\d{2}$"))
                     .match(generateRemoteFilename(settings,
                                                   QUrl::fromLocalFile(QStringLiteral("/tmp/x"))))
                     .hasMatch(),
                 "timestamp, date, no extension");

        settings.filenameStyle = S::FilenameStyle::random;
        settings.addDateToFilename = false;
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9]{8}\\.png$"))
                    .match(generateRemoteFilename(settings, screenshot))
                    .hasMatch());
    }

    void randomNameIsNeverEmpty_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("addDate");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("no extension") << "/tmp/clipboard" << false << "^[a-z0-9]{8}$";
        QTest::newRow("extension") << "/tmp/a.png" << false << "^[a-z0-9]{8}\\.png$";
        QTest::newRow("date") << "/tmp/clipboard" << true << "^[a-z0-9]{8}_\\d{4}-\\d{2}-\\d{2}$";
        QTest::newRow("date and extension")
            << "/tmp/a.png" << true << "^[a-z0-9]{8}_\\d{4}-\\d{2}-\\d{2}\\.png$";
    }

    void randomNameIsNeverEmpty() {
        // A stored length of zero or below: the random part still has the default length.
        QFETCH(QString, file);
        QFETCH(bool, addDate);
        QFETCH(QString, pattern);
        for (const qint64 length : {qint64(0), qint64(-1)}) {
            S settings;
            settings.filenameStyle = S::FilenameStyle::random;
            settings.randomFilenameConfig.length = length;
            settings.addDateToFilename = addDate;
            const QString name = generateRemoteFilename(settings, QUrl::fromLocalFile(file));
            QVERIFY2(QRegularExpression(pattern).match(name).hasMatch(), qPrintable(name));
        }
    }

    void characterPool_data() {
        QTest::addColumn<S::RandomFilenameConfig>("config");
        QTest::addColumn<QString>("pool");
        const QString lower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        const QString upper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QString digits = QStringLiteral("0123456789");
        QTest::newRow("defaults") << S::RandomFilenameConfig{} << lower + digits;
        QTest::newRow("all off") << S::RandomFilenameConfig{8, false, false, false, false, "-_"}
                                 << lower;
        QTest::newRow("symbols only")
            << S::RandomFilenameConfig{8, false, false, false, true, "-_"} << "-_";
        QTest::newRow("empty symbols only")
            << S::RandomFilenameConfig{8, false, false, false, true, ""} << lower;
        QTest::newRow("joined, not merged")
            << S::RandomFilenameConfig{8, true, true, true, true, "a"}
            << lower + upper + digits + "a";
    }

    void characterPool() {
        QFETCH(S::RandomFilenameConfig, config);
        QTEST(config.characterPool(), "pool");
    }

    void randomStringLength_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("expected");
        QTest::newRow("default") << qint64(8) << 8;
        QTest::newRow("one") << qint64(1) << 1;
        // None at all would leave a remote name that is empty or only an extension or a date.
        QTest::newRow("zero: the default") << qint64(0) << 8;
        QTest::newRow("negative: the default") << qint64(-5) << 8;
        QTest::newRow("most negative: the default")
            << qint64(std::numeric_limits<qint64>::min()) << 8;
        QTest::newRow("beyond any file name")
            << qint64(std::numeric_limits<qint64>::max()) << int(FileNaming::maximumRandomLength);
    }

    void randomStringLength() {
        QFETCH(qint64, length);
        S::RandomFilenameConfig config;
        config.length = length;
        const QString text = config.generateRandomString();
        QTEST(int(text.size()), "expected");
        for (const QChar c : text)
            QVERIFY(config.characterPool().contains(c));
    }

    void randomStringDrawsWholeGraphemeClusters() {
        // A skin-toned thumb, an e with a combining accent and a flag: one character each.
        const QStringList symbols{QStringLiteral("👍🏽"), QStringLiteral("e\u0301"),
                                  QStringLiteral("🇩🇪")};
        const S::RandomFilenameConfig config{300,   false, false,
                                             false, true,  symbols.join(QString())};
        const QStringList drawn = clusters(config.generateRandomString());
        QCOMPARE(drawn.size(), 300);
        for (const QString& cluster : drawn)
            QVERIFY2(symbols.contains(cluster), qPrintable(cluster));
        for (const QString& symbol : symbols)
            QVERIFY(drawn.contains(symbol));

        const S::RandomFilenameConfig dashes{64, false, false, false, true, "-_"};
        QVERIFY(QRegularExpression(QStringLiteral("^[-_]{64}$"))
                    .match(dashes.generateRandomString())
                    .hasMatch());
    }

    void randomStringIsUniform() {
        // Chi-squared over the 37 pool entries of lower case, digits and a second "a" (drawn
        // twice as often). The bound is the 1-in-a-million tail for 35 degrees of freedom.
        // One draw makes at most maximumRandomLength characters: 74,000 take several.
        const S::RandomFilenameConfig config{3700, true, false, true, true, "a"};
        QString text;
        while (text.size() < 74000)
            text += config.generateRandomString();
        QCOMPARE(text.size(), 74000);
        QHash<QChar, int> counts;
        for (const QChar c : text)
            ++counts[c];
        QCOMPARE(counts.size(), 36);
        double chiSquared = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const double expected = text.size() * (it.key() == u'a' ? 2.0 : 1.0) / 37.0;
            chiSquared += std::pow(it.value() - expected, 2) / expected;
        }
        QVERIFY2(chiSquared < 80.0, qPrintable(QString::number(chiSquared)));

        // Two draws of a long string do not repeat each other.
        const S::RandomFilenameConfig longer{32, true, true, true, false, ""};
        QVERIFY(longer.generateRandomString() != longer.generateRandomString());
    }
};

QTEST_GUILESS_MAIN(TestFileNaming)
#include "tst_filenaming.moc"
