// The places uploads have gone to, in the real preference files of the test's own
// XDG_CONFIG_HOME: which bases count as one place, kept beside the settings record without
// touching it, and what an unreadable stored value gives.
#include "KnownDestinations.h"
#include "LogCapture.h"
#include "PreferenceDomain.h"
#include "UploadSettings.h"

#include <QFile>
#include <QTest>

namespace {

const QString placesKey = QStringLiteral("knownDestinations");

} // namespace

class KnownDestinationsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(PreferenceDomain::settingsSuite().filePath()); }

    // What the user sees as one public address is one place: blanks, slashes at the end, the
    // case of scheme and host and the spelling of the path's characters aside. Anything else,
    // the path's case and another scheme or port among it, is another place.
    void placeOf_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("place");
        const QString shots = QStringLiteral("https://files.example.org/shots");
        QTest::newRow("as typed") << shots << shots;
        QTest::newRow("blanks and a slash") << u" https://files.example.org/shots/\t"_qs << shots;
        QTest::newRow("several slashes") << u"https://files.example.org/shots///"_qs << shots;
        QTest::newRow("scheme and host in capitals")
            << u"HTTPS://Files.EXAMPLE.org/shots"_qs << shots;
        QTest::newRow("path in capitals")
            << u"https://files.example.org/Shots"_qs << u"https://files.example.org/Shots"_qs;
        QTest::newRow("a blank in the path") << u"https://files.example.org/my shots/"_qs
                                             << u"https://files.example.org/my%20shots"_qs;
        QTest::newRow("the same, encoded") << u"https://files.example.org/my%20shots"_qs
                                           << u"https://files.example.org/my%20shots"_qs;
        QTest::newRow("another scheme")
            << u"http://files.example.org/shots"_qs << u"http://files.example.org/shots"_qs;
        QTest::newRow("a port") << u"https://files.example.org:8443/shots"_qs
                                << u"https://files.example.org:8443/shots"_qs;
        QTest::newRow("the host alone")
            << u"https://files.example.org/"_qs << u"https://files.example.org"_qs;
        QTest::newRow("not a URL")
            << u" files.example.org/shots/ "_qs << u"files.example.org/shots"_qs;
        QTest::newRow("empty") << u"  "_qs << QString();
    }
    void placeOf() {
        QFETCH(QString, base);
        QFETCH(QString, place);
        QCOMPARE(KnownDestinations::placeOf(base), place);
    }

    // Stored under its own key beside the settings record, which stays as it was; a place is
    // added to those stored by anyone meanwhile.
    void keptBesideTheSettings() {
        UploadSettings record;
        record.hostname = u"files.example"_qs;
        record.save();
        const PreferenceDomain suite = PreferenceDomain::settingsSuite();
        const std::optional<QByteArray> storedRecord = suite.data(u"uploadSettings"_qs);
        QCOMPARE(KnownDestinations::load(), QSet<QString>());

        QVERIFY(KnownDestinations::remember(u"https://b.example"_qs));
        QVERIFY(suite.setData(placesKey, "[\"https://b.example\",\"https://other.example\"]"));
        QVERIFY(KnownDestinations::remember(u"https://a.example"_qs));
        QVERIFY(KnownDestinations::remember(u"https://a.example"_qs));
        QCOMPARE(
            suite.data(placesKey),
            QByteArray("[\"https://a.example\",\"https://b.example\",\"https://other.example\"]"));
        QCOMPARE(KnownDestinations::load(),
                 (QSet<QString>{u"https://a.example"_qs, u"https://b.example"_qs,
                                u"https://other.example"_qs}));
        QCOMPARE(suite.data(u"uploadSettings"_qs), storedRecord);
    }

    // A stored value that is no list of texts knows nothing (the next start announces once
    // more), with a line in the log; single entries that are no texts are left out.
    void unreadableValues() {
        const PreferenceDomain suite = PreferenceDomain::settingsSuite();
        const LogCapture log;
        QVERIFY(suite.setData(placesKey, "{\"https://a.example\": true}"));
        QCOMPARE(KnownDestinations::load(), QSet<QString>());
        QVERIFY(log.lines().contains(
            u"⚠️ Could not read the servers uploaded to: not a JSON array"_qs));
        QVERIFY(suite.setData(placesKey, "[\"https://a.example\", 7, null, \"\"]"));
        QCOMPARE(KnownDestinations::load(), QSet<QString>{u"https://a.example"_qs});
    }
};

PELLIDOR_CAPTURING_TEST_MAIN(KnownDestinationsTest)
#include "tst_knowndestinations.moc"
