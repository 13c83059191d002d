// A text both logged and shown: English for the log, German for a German user, its arguments
// filled in once (an argument that holds "%2" stays as it is) and a verbatim argument (what a
// program said) never translated, not even where it reads like one of our own texts.
#include "TranslatableText.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Runs each text through both of its readings while a German translator is installed: a data row
// carries the text, its expected English and its expected German, and one test function compares
// them. The translator has to be installed before the first row is checked, since the German
// readings come from its catalogue. QTest::addColumn and QFETCH accept the text type only because
// it is declared as a metatype here.
Q_DECLARE_METATYPE(TranslatableText)

class TranslatableTextTest : public QObject {
    Q_OBJECT

    QTranslator m_german;

private slots:
    void initTestCase() {
        QVERIFY(m_german.load(u":/i18n/pellidor_de.qm"_s));
        // The application keeps only a pointer, so the translator is a member that outlives this
        // function.
        QVERIFY(QCoreApplication::installTranslator(&m_german));
    }

    void englishAndTranslated_data() {
        QTest::addColumn<TranslatableText>("text");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        const TranslatableText connectionFailed("UploadError", "Connection failed: %1");
        // The inner text is passed as a TranslatableText, not a QString, so it turns German along
        // with the outer one.
        QTest::newRow("a translated text inside another")
            << connectionFailed.arg(
                   TranslatableText("FtpUpload", "Could not resolve hostname '%1'.")
                       .arg(u"ftp.example"_s))
            << u"Connection failed: Could not resolve hostname 'ftp.example'."_s
            << u"Verbindung fehlgeschlagen: Der Hostname „ftp.example“ konnte nicht aufgelöst "
               "werden."_s;
        QTest::newRow("a program's words, as it said them")
            << connectionFailed.arg(u"Authentication failed"_s)
            << u"Connection failed: Authentication failed"_s
            << u"Verbindung fehlgeschlagen: Authentication failed"_s;
        // Chained QString::arg calls would fail here: the second would also fill the %2 inside the
        // path, giving "/opt/No such file/curl".
        QTest::newRow("an argument holding a placeholder")
            << TranslatableText("ChildProcess", "The program %1 could not be started: %2")
                   .arg(u"/opt/%2/curl"_s)
                   .arg(u"No such file"_s)
            << u"The program /opt/%2/curl could not be started: No such file"_s
            << u"Das Programm /opt/%2/curl konnte nicht gestartet werden: No such file"_s;
        QTest::newRow("a number")
            << TranslatableText("SftpCommands", "SFTP process exited with code %1").arg(255)
            << u"SFTP process exited with code 255"_s
            << u"Der SFTP-Prozess wurde mit Code 255 beendet"_s;
        QTest::newRow("verbatim alone") << TranslatableText::verbatim(u"Upload failed: %1"_s)
                                        << u"Upload failed: %1"_s << u"Upload failed: %1"_s;
    }
    void englishAndTranslated() {
        QFETCH(TranslatableText, text);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // English must come out even though the German translator is installed.
        QCOMPARE(text.english(), english);
        QCOMPARE(text.translated(), german);
    }
};

QTEST_GUILESS_MAIN(TranslatableTextTest)
#include "tst_translatabletext.moc"
