#include "AppState.h"
#include "KeychainHelper.h"
#include "MenuBarView.h"
#include "StdoutCapture.h"
#include "UploadQueue.h"
#include "WaitingUploadsMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// A port on loopback where nothing listens.
constexpr int closedPort = 1;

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

// Two screenshots kept from an earlier run, for a server that does not answer.
void keepTwoUploads() {
    UploadSettings settings;
    settings.serverType = UploadSettings::ServerType::ftp;
    settings.hostname = u"127.0.0.1"_qs;
    settings.port = closedPort;
    settings.username = u"shots"_qs;
    settings.publicURLBase = u"https://files.example.org/shots"_qs;
    settings.save();
    QVERIFY(KeychainHelper::savePassword(u"not used"_qs));
    QJsonArray uploads;
    for (const QString& name : {u"first.png"_qs, u"Tom & Jerry.png"_qs}) {
        const QString path = QDir::homePath() + u'/' + name;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
        uploads.append(QJsonObject{{u"path"_qs, path},
                                   {u"remoteName"_qs, name},
                                   {u"kind"_qs, u"screenshot"_qs},
                                   {u"time"_qs, u"2026-12-18T10:00:00.000Z"_qs}});
    }
    const QString queueFile = UploadQueue::defaultOptions().filePath;
    QFile file(queueFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{u"uploads"_qs, uploads}}).toJson());
}

} // namespace

class WaitingUploadsMenuTest : public QObject {
    Q_OBJECT

private slots:
    void nothingWaits() {
        AppState state;
        MenuBarView menu(state);
        QVERIFY(!menu.retryAction()->isEnabled());
        QCOMPARE(outline(*menu.waitingUploadsMenu()), QStringList{u"(No uploads waiting)"_qs});
        QVERIFY(!menu.waitingUploadsMenu()->menuAction()->isEnabled());
    }

    // Each waiting upload with why it waits; "Remove from Queue" takes one out for good, and
    // "Retry Now" is there while any waits.
    void rowsAndRemoval() {
        keepTwoUploads();
        RetryPolicy::Schedule slow;
        slow.first = {std::chrono::hours(1)};
        AppState state(nullptr, {}, slow);
        MenuBarView menu(state);
        QTRY_COMPARE_WITH_TIMEOUT(state.uploadQueue().waiting().size(), 2, 30000);
        QTRY_COMPARE(outline(*menu.waitingUploadsMenu()),
                     (QStringList{u"first.png — the server does not answer"_qs,
                                  u"Tom && Jerry.png — the server does not answer"_qs}));
        QVERIFY(menu.retryAction()->isEnabled());
        QVERIFY(menu.waitingUploadsMenu()->menuAction()->isEnabled());
        QCOMPARE(menu.statusActions(0)->text(), u"⏳ 2 uploads waiting: the server does not"_qs);

        // How the menu looks with uploads waiting.
        const QString pictures = qEnvironmentVariable("PELLIDOR_TEST_PICTURES");
        if (!pictures.isEmpty()) {
            menu.popup(QPoint(20, 20));
            QMenu* waiting = menu.waitingUploadsMenu();
            waiting->popup(menu.geometry().topRight());
            QTest::qWait(300);
            menu.grab().save(pictures + u"/menu-waiting.png"_qs);
            waiting->grab().save(pictures + u"/menu-waiting-submenu.png"_qs);
            waiting->actions().at(1)->menu()->popup(waiting->geometry().topRight());
            QTest::qWait(300);
            waiting->actions().at(1)->menu()->grab().save(pictures +
                                                          u"/menu-waiting-remove.png"_qs);
            waiting->actions().at(1)->menu()->close();
            waiting->close();
            menu.close();
        }

        QMenu* second = menu.waitingUploadsMenu()->actions().at(1)->menu();
        QVERIFY(second);
        QCOMPARE(outline(*second), QStringList{u"Remove from Queue"_qs});
        second->actions().first()->trigger();
        QTRY_COMPARE(outline(*menu.waitingUploadsMenu()),
                     QStringList{u"first.png — the server does not answer"_qs});
        QCOMPARE(state.uploadQueue().size(), 1);
        // The user's own screenshot stays where it is.
        QVERIFY(QFile::exists(QDir::homePath() + u"/Tom & Jerry.png"_qs));

        QVERIFY(state.uploadQueue().remove(state.uploadQueue().waiting().first().id));
        QTRY_VERIFY(!menu.retryAction()->isEnabled());
        QTRY_COMPARE(outline(*menu.waitingUploadsMenu()), QStringList{u"(No uploads waiting)"_qs});
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(WaitingUploadsMenuTest)
#include "tst_waitinguploadsmenu.moc"
