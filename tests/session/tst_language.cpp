// The built program in the user's language: the exported tray menu, the notifications and the
// status line in German with LANGUAGE=de, the log in English, the time of a recent upload as
// the locale writes one, a failure's reason as German as the rest of its status line; and the
// command line's messages for languages Pellidor speaks, one it does not (English then) and
// lists of languages in the user's order.
#include "DesktopSession.h"
#include "NotificationLog.h"
#include "PellidorProcess.h"
#include "TestSupport.h"
#include "TrayMenu.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString program = QStringLiteral(PELLIDOR_PROGRAM);

QByteArray screenshotBytes() {
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesktopSession> m_session;
    std::unique_ptr<NotificationLog> m_notifications;

private slots:
    // What `pellidor` says on standard error for an unknown command, by the user's languages.
    void commandLineMessages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        const QString german = u"pellidor: unbekannter Befehl „nope“"_s;
        const QString english = u"pellidor: unknown command 'nope'"_s;
        QTest::newRow("German") << u"de"_s << german;
        QTest::newRow("German of Austria") << u"de_AT"_s << german;
        QTest::newRow("Japanese") << u"ja_JP"_s << u"pellidor: 不明なコマンド 'nope'"_s;
        QTest::newRow("not translated: English") << u"eo"_s << english;
        QTest::newRow("the first one spoken") << u"eo:de"_s << german;
        QTest::newRow("English before German") << u"en_GB:de"_s << english;
        QTest::newRow("none") << QString() << english;
    }
    void commandLineMessages() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QProcess pellidor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LANGUAGE"_s, language);
        pellidor.setProcessEnvironment(environment);
        pellidor.start(program, {u"nope"_s});
        QVERIFY(pellidor.waitForFinished(20000));
        QCOMPARE(pellidor.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(pellidor.readAllStandardError()).section(u'\n', 0, 0), expected);
    }

    // The program with German as the user's language in an English (US) locale: the menu's rows
    // and the notifications are German, the log stays English, and a recent upload's time is
    // written as the locale writes it (on the 12-hour clock).
    void menuAndNotificationsInGerman() {
        QString reason;
        if (!DesktopSession::canRun(&reason))
            QSKIP(qPrintable(reason));
        m_session = std::make_unique<DesktopSession>();
        QVERIFY2(m_session->isReady(), qPrintable(m_session->errorText()));
        QVERIFY(m_session->prepare(m_session->settingsFor(DesktopSession::Server::sftp)));
        m_notifications = std::make_unique<NotificationLog>();
        QVERIFY(m_notifications->isWatching());

        qputenv("LANGUAGE", "de");
        qputenv("LANG", "en_US.UTF-8");
        PellidorProcess pellidor(program);
        QVERIFY(pellidor.start());
        qunsetenv("LANGUAGE");
        qputenv("LANG", "C.UTF-8");
        const std::optional<TrayMenu> menu = TrayMenu::forProcess(pellidor.pid());
        QVERIFY2(menu, qPrintable(pellidor.lines().join(u'\n') + pellidor.errorOutput()));
        QVERIFY(pellidor.waitForLine(u"✅ Global hotkey registered: ⌘⇧U"_s));
        QCOMPARE(menu->outline(),
                 (QStringList{u"(Überwachung inaktiv)"_s, u"(Bereit)"_s, u"-"_s,
                              u"Überwachung starten"_s, u"Aus der Zwischenablage hochladen"_s,
                              u"Letzte Uploads"_s, u"(Jetzt erneut versuchen)"_s,
                              u"(Wartende Uploads)"_s, u"-"_s, u"Einstellungen..."_s, u"-"_s,
                              u"Beenden"_s}));
        const int recent = menu->row(u"Letzte Uploads"_s)->id;
        QCOMPARE(menu->outline(recent), QStringList{u"(Noch keine Uploads)"_s});

        const qsizetype notified = m_notifications->notifications().size();
        QVERIFY(menu->click(u"Überwachung starten"_s));
        QVERIFY(pellidor.waitForLine(u"✅ Monitoring started successfully"_s));
        QTRY_COMPARE(menu->outline().value(0), u"(Überwachung aktiv)"_s);
        QTRY_COMPARE(m_notifications->summariesFrom(notified),
                     QStringList{u"Neues Ziel für Uploads"_s});
        QCOMPARE(m_notifications->notifications().at(notified).body,
                 u"Neue Bildschirmfotos werden nach %1 hochgeladen"_s.arg(
                     m_session->publicBase(DesktopSession::Server::sftp)));

        const QString name = u"Screenshot 2026-12-18 at 10.00.03.png"_s;
        const qsizetype uploaded = m_notifications->notifications().size();
        QFile screenshot(DesktopSession::desktopFolder() + u'/' + name);
        QVERIFY(screenshot.open(QIODevice::WriteOnly));
        QVERIFY(screenshot.write(screenshotBytes()) > 0);
        screenshot.close();
        QTRY_VERIFY_WITH_TIMEOUT(
            m_notifications->summariesFrom(uploaded).contains(u"✅ Bildschirmfoto hochgeladen"_s),
            60000);
        QVERIFY(pellidor.lines().contains(u"🎯 handleNewScreenshot called for: "_s + name));
        QTRY_COMPARE(menu->outline(recent).size(), 3);
        const QString row = menu->outline(recent).value(0);
        QVERIFY2(QRegularExpression(u"^Screenshot 2026-12-18 at 10\\.00\\.03\\.png — "
                                    "\\d{1,2}:\\d\\d\\s(AM|PM)$"_s)
                     .match(row)
                     .hasMatch(),
                 qPrintable(row));
        QCOMPARE(menu->outline(recent).mid(1), (QStringList{u"-"_s, u"Verlauf leeren"_s}));
        // The remote name is the file's own, whatever the language.
        QVERIFY(QFile::exists(m_session->uploadFolder(DesktopSession::Server::sftp) + u'/' + name));
    }

    // An upload that fails, asked for on the command line of a German Pellidor: the status line
    // it prints and the failure's notification give the reason in German as well (what sftp
    // said, quoted in it, stays as sftp said it), and the log has the reason in English.
    void failureReasonInGerman() {
        QString reason;
        if (!DesktopSession::canRun(&reason))
            QSKIP(qPrintable(reason));
        if (!m_session)
            m_session = std::make_unique<DesktopSession>();
        QVERIFY2(m_session->isReady(), qPrintable(m_session->errorText()));
        if (!m_notifications)
            m_notifications = std::make_unique<NotificationLog>();
        QVERIFY(m_notifications->isWatching());
        UploadSettings broken = m_session->settingsFor(DesktopSession::Server::sftp);
        broken.remotePath = u"/no/such/folder"_s;
        QVERIFY(m_session->prepare(broken));

        qputenv("LANGUAGE", "de");
        PellidorProcess pellidor(program);
        QVERIFY(pellidor.start());
        QVERIFY(pellidor.waitForLine(u"✅ Global hotkey registered: ⌘⇧U"_s));
        const QString file = TestSupport::testRoot() + u"/verloren.txt"_s;
        QFile lost(file);
        QVERIFY(lost.open(QIODevice::WriteOnly) && lost.write("lost") == 4);
        lost.close();
        const qsizetype notified = m_notifications->notifications().size();
        QProcess upload;
        upload.start(program, {u"upload"_s, file});
        QVERIFY(upload.waitForFinished(60000));
        qunsetenv("LANGUAGE");
        const QString err = QString::fromUtf8(upload.readAllStandardError());
        QCOMPARE(upload.exitCode(), 1);
        // Both the status line's words and the reason's own ("Upload failed: …") in German.
        const QString status = u"❌ Hochladen fehlgeschlagen: Hochladen fehlgeschlagen: "_s;
        QVERIFY2(err.startsWith(file + u": "_s + status), qPrintable(err));
        QVERIFY2(!err.contains(u"Upload failed"_s), qPrintable(err));

        QTRY_VERIFY_WITH_TIMEOUT(
            m_notifications->summariesFrom(notified).contains(u"❌ Hochladen fehlgeschlagen"_s),
            20000);
        const auto sent =
            std::find_if(m_notifications->notifications().begin() + notified,
                         m_notifications->notifications().end(), [](const auto& notice) {
                             return notice.summary == u"❌ Hochladen fehlgeschlagen"_s;
                         });
        QCOMPARE(u"❌ Hochladen fehlgeschlagen: "_s + sent->body + u'\n', err.mid(file.size() + 2));

        const QStringList log = pellidor.lines();
        QVERIFY2(std::any_of(log.begin(), log.end(),
                             [](const QString& line) {
                                 return line.startsWith(u"❌ verloren.txt: Upload failed: "_s);
                             }),
                 qPrintable(log.join(u'\n')));
        QVERIFY(!log.join(u'\n').contains(u"fehlgeschlagen"_s));
        QVERIFY(m_session->prepare(m_session->settingsFor(DesktopSession::Server::sftp)));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
