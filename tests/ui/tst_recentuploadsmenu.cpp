#include "AppState.h"
#include "ClipboardOwner.h"
#include "RecentUploadsMenu.h"
#include "StdoutCapture.h"
#include "UploadHistory.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

UploadHistory::Entry numbered(int n, const QString& name = {}) {
    return {u"https://files.example.org/shots/n%1.png"_qs.arg(n),
            name.isEmpty() ? u"n%1.png"_qs.arg(n) : name, UploadSettings::ServerType::sftp,
            QDateTime(QDate(2026, 12, 18), QTime(10, n), Qt::UTC), std::nullopt};
}

// The menu's rows as texts: separators as "-", disabled rows in parentheses.
QStringList outline(const QMenu& menu) {
    QStringList rows;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            rows << u"-"_qs;
        else
            rows << (action->isEnabled() ? action->text() : u'(' + action->text() + u')');
    }
    return rows;
}

QAction* row(const QMenu& menu, int index) {
    return menu.actions().value(index);
}

} // namespace

class RecentUploadsMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Three hours east of UTC, so that a row's time shows the local time.
        qputenv("TZ", "XYZ-3");
    }

    void init() { QFile::remove(UploadHistory::defaultFilePath()); }

    void emptyHistory() {
        AppState state;
        RecentUploadsMenu menu(state);
        QCOMPARE(menu.title(), u"Recent Uploads"_qs);
        QCOMPARE(outline(menu), QStringList{u"(No uploads yet)"_qs});
    }

    // The ten newest of twelve, newest first, then "Clear History"; a row's "Copy Link" copies
    // its address again, "Clear History" empties the history and the menu.
    void rowsCopyAndClear() {
        {
            UploadHistory history(UploadHistory::defaultFilePath());
            for (int n = 1; n <= 12; ++n)
                history.add(numbered(n, n == 11 ? u"Tom & Jerry.png"_qs : QString()));
        }
        AppState state;
        RecentUploadsMenu menu(state);
        QStringList expected;
        for (int n = 12; n >= 3; --n)
            expected << (n == 11 ? u"Tom && Jerry.png — 13:11"_qs
                                 : u"n%1.png — 13:%2"_qs.arg(n).arg(n, 2, 10, QChar(u'0')));
        expected << u"-"_qs << u"Clear History"_qs;
        QCOMPARE(outline(menu), expected);

        QMenu* choices = row(menu, 1)->menu();
        QVERIFY(choices);
        QCOMPARE(outline(*choices),
                 (QStringList{u"Copy Link"_qs, u"Open"_qs, u"-"_qs, u"Delete from Server"_qs}));
        const ClipboardOwner other("something else", u"UTF8_STRING"_qs);
        choices->actions().constFirst()->trigger();
        QCOMPARE(QString::fromUtf8(ClipboardOwner::readText()),
                 u"https://files.example.org/shots/n11.png"_qs);
        QCOMPARE(state.lastUploadStatus(), u"📋 Copied: Tom & Jerry.png"_qs);
        QCOMPARE(outline(menu), expected);

        row(menu, 11)->trigger();
        QTRY_COMPARE(outline(menu), QStringList{u"(No uploads yet)"_qs});
        QVERIFY(state.history().recent().isEmpty());
        QVERIFY(state.history().flush());
        QVERIFY(UploadHistory(UploadHistory::defaultFilePath()).recent().isEmpty());
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(RecentUploadsMenuTest)
#include "tst_recentuploadsmenu.moc"
