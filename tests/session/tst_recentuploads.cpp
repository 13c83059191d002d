// The "Recent Uploads" submenu of the built program, read and clicked over its exported tray
// menu as a desktop shell does, across a restart of the program.
#include "ClipboardOwner.h"
#include "DesktopSession.h"
#include "PellidorProcess.h"
#include "TrayMenu.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString historyFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           u"/org.pellidor.Pellidor/history.json"_s;
}

// The entries of the stored history, newest first.
QJsonArray storedEntries() {
    QFile file(historyFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(u"entries"_s).toArray();
}

} // namespace

class RecentUploadsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesktopSession> m_session;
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
    }

    // No uploads yet; one upload is in the submenu with its local time, and still there after
    // a restart; choosing it copies its address again; "Clear History" empties it.
    void keptAcrossARestartAndCopiedAgain() {
        startPellidor();
        // Right after "Upload from Clipboard" (its label carries the shortcut), before the
        // separator above "Settings...".
        const QStringList outline = m_menu->outline();
        QVERIFY2(outline.value(4).startsWith(u"Upload from Clipboard"_s),
                 qPrintable(outline.join(u'|')));
        QCOMPARE(outline.mid(5, 3), (QStringList{u"Recent Uploads"_s, u"-"_s, u"Settings..."_s}));
        QCOMPARE(m_menu->outline(recentUploads()), QStringList{u"(No uploads yet)"_s});

        {
            const ClipboardOwner copied("kept for later", u"UTF8_STRING"_s);
            QVERIFY(m_menu->click(outline.value(4)));
            QTRY_COMPARE_WITH_TIMEOUT(statusRow(), u"✅ Uploaded: clipboard text"_s, 30000);
        }
        const QString url = QString::fromUtf8(ClipboardOwner::readText());
        QVERIFY2(url.startsWith(DesktopSession::publicBase(DesktopSession::Server::ftp)),
                 qPrintable(url));
        const QJsonArray stored = storedEntries();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.at(0)[u"url"_s].toString(), url);
        const QDateTime time =
            QDateTime::fromString(stored.at(0)[u"time"_s].toString(), Qt::ISODateWithMs);
        QVERIFY(time.isValid());
        const QString row =
            u"clipboard text — "_s + time.toUTC().addSecs(3 * 3600).toString(u"HH:mm"_s);
        const QStringList expected{row, u"-"_s, u"Clear History"_s};
        QTRY_COMPARE(m_menu->outline(recentUploads()), expected);
        quitPellidor();

        startPellidor();
        QCOMPARE(m_menu->outline(recentUploads()), expected);
        const ClipboardOwner other("something else", u"UTF8_STRING"_s);
        QVERIFY(m_menu->click(row, recentUploads()));
        QTRY_COMPARE(statusRow(), u"📋 Copied: clipboard text"_s);
        QCOMPARE(QString::fromUtf8(ClipboardOwner::readText()), url);

        QVERIFY(m_menu->click(u"Clear History"_s, recentUploads()));
        QTRY_COMPARE(m_menu->outline(recentUploads()), QStringList{u"(No uploads yet)"_s});
        QCOMPARE(storedEntries(), QJsonArray());
        quitPellidor();
    }
};

QTEST_GUILESS_MAIN(RecentUploadsTest)
#include "tst_recentuploads.moc"
