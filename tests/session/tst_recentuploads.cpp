// The built program after an upload: its "Recent Uploads" submenu, read and clicked over its
// exported tray menu as a desktop shell does, across a restart; and its notifications' actions,
// chosen on a notification server of the test's own.
#include "ClipboardOwner.h"
#include "DesktopSession.h"
#include "NotifyRecorder.h"
#include "PellidorProcess.h"
#include "TestSupport.h"
#include "TrayMenu.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString historyFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           u"/org.pellidor.Pellidor/history.sqlite"_s;
}

struct StoredEntry {
    QString url;
    QDateTime time;
    bool operator==(const StoredEntry&) const = default;
};

// The uploads of the stored history, newest first, as another reader of the store finds them.
QList<StoredEntry> storedEntries() {
    QList<StoredEntry> entries;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"reader"_s);
        database.setDatabaseName(historyFile());
        QSqlQuery query(database);
        if (database.open() && query.exec(u"SELECT url, time FROM uploads ORDER BY id DESC"_s))
            while (query.next())
                entries.append(
                    {query.value(0).toString(),
                     QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC)});
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(u"reader"_s);
    return entries;
}

// What the stand-in for xdg-open was asked to open, one line each.
QStringList opened() {
    QFile file(QDir::homePath() + u"/opened"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool settingsWindowShown() {
    QByteArray out;
    return TestSupport::runProgram(
               u"/usr/bin/xdotool"_s,
               {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Pellidor Settings$"_s},
               &out) == 0 &&
           !out.trimmed().isEmpty();
}

} // namespace

class RecentUploadsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesktopSession> m_session;
    std::unique_ptr<NotifyRecorder> m_notifications;
    std::unique_ptr<PellidorProcess> m_pellidor;
    std::optional<TrayMenu> m_menu;

    void startPellidor() {
        m_pellidor = std::make_unique<PellidorProcess>(QStringLiteral(PELLIDOR_PROGRAM));
        QVERIFY(m_pellidor->start());
        m_menu = TrayMenu::forProcess(m_pellidor->pid());
        QVERIFY2(m_menu, qPrintable(m_pellidor->lines().join(u'\n') + m_pellidor->errorOutput()));
        QVERIFY(m_pellidor->waitForLine(u"✅ Global hotkey registered: ⌘⇧U"_s));
    }

    void quitPellidor() {
        QVERIFY(m_menu->click(u"Quit"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!m_pellidor->isRunning(), 20000);
        QCOMPARE(m_pellidor->process().exitCode(), 0);
    }

    // Chooses a row once it is enabled: whether a password is stored is learnt shortly after
    // the start, and the upload row waits for it.
    bool clickWhenEnabled(const QString& label) const {
        const bool enabled = QTest::qWaitFor(
            [&] {
                const auto row = m_menu->row(label);
                return row && row->enabled;
            },
            10000);
        return enabled && m_menu->click(label);
    }

    // The label of the clipboard upload's row (it may carry the shortcut).
    QString uploadRow() const { return m_menu->rows().value(4).label; }

    int recentUploads() const {
        const auto row = m_menu->row(u"Recent Uploads"_s);
        return row ? row->id : -1;
    }

    QString statusRow() const {
        const QList<TrayMenu::Row> rows = m_menu->rows();
        return rows.size() > 1 ? rows.at(1).label : QString();
    }

private slots:
    void initTestCase() {
        QString reason;
        if (!DesktopSession::canRun(&reason))
            QSKIP(qPrintable(reason));
        // Three hours east of UTC, so that a row shows the local time.
        qputenv("TZ", "XYZ-3");
        m_session = std::make_unique<DesktopSession>();
        QVERIFY2(m_session->isReady(), qPrintable(m_session->errorText()));
        QVERIFY(m_session->prepare(m_session->settingsFor(DesktopSession::Server::ftp)));

        // The notification server, one that offers actions.
        m_notifications = std::make_unique<NotifyRecorder>();
        m_notifications->setCapabilities({u"actions"_s, u"body"_s});
        QVERIFY(m_notifications->isRegistered());
        // The user's browser, as the desktop starts it: an xdg-open that writes down what it
        // was given, first on the program's search path.
        const QString bin = QDir::homePath() + u"/bin"_s;
        QVERIFY(QDir().mkpath(bin));
        QFile script(bin + u"/xdg-open"_s);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >>\"$HOME/opened\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", (bin + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    }

    // No uploads yet; one upload is in the submenu with its local time, and still there after
    // a restart; its "Copy Link" copies its address again, its "Delete from Server" takes it
    // off the server; "Clear History" empties the submenu.
    void keptAcrossARestartAndCopiedAgain() {
        startPellidor();
        // Right after "Upload from Clipboard", before the separator above "Settings...".
        const QStringList outline = m_menu->outline();
        const QString upload = uploadRow();
        QVERIFY2(upload.startsWith(u"Upload from Clipboard"_s), qPrintable(outline.join(u'|')));
        QCOMPARE(outline.mid(5, 5),
                 (QStringList{u"Recent Uploads"_s, u"(Retry Now)"_s, u"(Waiting Uploads)"_s, u"-"_s,
                              u"Settings..."_s}));
        QCOMPARE(m_menu->outline(recentUploads()), QStringList{u"(No uploads yet)"_s});

        {
            const ClipboardOwner copied("kept for later", u"UTF8_STRING"_s);
            QVERIFY(clickWhenEnabled(upload));
            QTRY_COMPARE_WITH_TIMEOUT(statusRow(), u"✅ Uploaded: clipboard text"_s, 30000);
        }
        const QString url = QString::fromUtf8(ClipboardOwner::readText());
        QVERIFY2(url.startsWith(m_session->publicBase(DesktopSession::Server::ftp)),
                 qPrintable(url));
        QTRY_COMPARE(storedEntries().size(), 1);
        QCOMPARE(storedEntries().at(0).url, url);
        const QDateTime time = storedEntries().at(0).time;
        QVERIFY(time.isValid());
        const QString row =
            u"clipboard text — "_s + time.toUTC().addSecs(3 * 3600).toString(u"HH:mm"_s);
        const QStringList expected{row, u"-"_s, u"Clear History"_s};
        QTRY_COMPARE(m_menu->outline(recentUploads()), expected);
        quitPellidor();

        startPellidor();
        QCOMPARE(m_menu->outline(recentUploads()), expected);
        const int choices = m_menu->row(row, recentUploads())->id;
        QCOMPARE(m_menu->outline(choices),
                 (QStringList{u"Copy Link"_s, u"Open"_s, u"-"_s, u"Delete from Server"_s}));
        {
            const ClipboardOwner other("something else", u"UTF8_STRING"_s);
            QVERIFY(m_menu->click(u"Copy Link"_s, choices));
            QTRY_COMPARE(statusRow(), u"📋 Copied: clipboard text"_s);
            QCOMPARE(QString::fromUtf8(ClipboardOwner::readText()), url);
        }

        // "Delete from Server": the file leaves the server (and its address the clipboard that
        // Pellidor filled), the entry the menu and the file.
        QVERIFY(m_session->open(QUrl(url)));
        QVERIFY(m_menu->click(u"Delete from Server"_s, choices));
        // (The menu shortens a long status line.)
        QTRY_VERIFY_WITH_TIMEOUT(statusRow().startsWith(u"🗑️ Deleted from the server: "_s),
                                 30000);
        QCOMPARE(m_session->open(QUrl(url)), std::nullopt);
        QTRY_COMPARE(m_menu->outline(recentUploads()), QStringList{u"(No uploads yet)"_s});
        QTRY_COMPARE(storedEntries(), QList<StoredEntry>());
        QVERIFY(ClipboardOwner::readText().isEmpty());

        {
            const ClipboardOwner copied("cleared later", u"UTF8_STRING"_s);
            QVERIFY(clickWhenEnabled(upload));
            QTRY_COMPARE_WITH_TIMEOUT(statusRow(), u"✅ Uploaded: clipboard text"_s, 30000);
        }
        QTRY_COMPARE(m_menu->outline(recentUploads()).size(), 3);
        QVERIFY(m_menu->click(u"Clear History"_s, recentUploads()));
        QTRY_COMPARE(m_menu->outline(recentUploads()), QStringList{u"(No uploads yet)"_s});
        QTRY_COMPARE(storedEntries(), QList<StoredEntry>());
        quitPellidor();
    }

    // A click on the success notification opens the uploaded file's address; one on another
    // program's notification does nothing; one on a failure's opens the settings window.
    void notificationsOpenTheUrlAndTheSettings() {
        startPellidor();
        const QString upload = uploadRow();
        qsizetype from = m_notifications->calls().size();
        {
            const ClipboardOwner copied("opened from the notification", u"UTF8_STRING"_s);
            QVERIFY(clickWhenEnabled(upload));
            QTRY_COMPARE_WITH_TIMEOUT(statusRow(), u"✅ Uploaded: clipboard text"_s, 30000);
        }
        const QString url = QString::fromUtf8(ClipboardOwner::readText());
        QTRY_VERIFY(m_notifications->summaries().mid(from).contains(u"✅ Screenshot Uploaded"_s));
        const NotifyRecorder::Call done = m_notifications->calls().last();
        QCOMPARE(done.actions, (QStringList{u"default"_s, u"Open"_s, u"delete"_s, u"Delete"_s}));

        // Another program's notification, shown by the same server.
        QCOMPARE(m_notifications->Notify(u"another program"_s, 0, QString(), u"x"_s, u"y"_s,
                                         {u"default"_s, u"Go"_s}, {}, -1),
                 done.id + 1);
        m_notifications->invokeAction(done.id + 1, u"default"_s);
        m_notifications->invokeAction(done.id, u"default"_s);
        QTRY_COMPARE(opened(), QStringList{url});
        quitPellidor();

        // A folder that the server does not have: the upload fails, and trying again would
        // not mend it.
        UploadSettings unreachable = m_session->settingsFor(DesktopSession::Server::ftp);
        unreachable.remotePath = u"/no such folder"_s;
        QVERIFY(m_session->prepare(unreachable));
        startPellidor();
        from = m_notifications->calls().size();
        {
            const ClipboardOwner copied("never uploaded", u"UTF8_STRING"_s);
            QVERIFY(clickWhenEnabled(upload));
            QTRY_VERIFY_WITH_TIMEOUT(
                m_notifications->summaries().mid(from).contains(u"❌ Upload Failed"_s), 30000);
        }
        const NotifyRecorder::Call failed = m_notifications->calls().last();
        QCOMPARE(failed.actions, (QStringList{u"default"_s, u"Settings..."_s}));
        QVERIFY(!settingsWindowShown());
        m_notifications->invokeAction(failed.id, u"default"_s);
        QTRY_VERIFY_WITH_TIMEOUT(settingsWindowShown(), 10000);
        quitPellidor();
        QCOMPARE(opened(), QStringList{url});
    }
};

QTEST_GUILESS_MAIN(RecentUploadsTest)
#include "tst_recentuploads.moc"
