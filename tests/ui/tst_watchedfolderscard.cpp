// The "Watched Folders" card on a real X server: the tools' folders detected from a settings
// file in the test's own XDG_CONFIG_HOME, and the user's folders added through the real folder
// dialog, ticked and removed, each change stored at once.
#include "MonitoredFolders.h"
#include "WatchedFolders.h"
#include "WatchedFoldersCard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

QFileDialog* openDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Opens the folder dialog from the card and answers it: the folder chosen, or cancelled.
void answerDialog(WatchedFoldersCard& card, const QString& folder) {
    QTest::mouseClick(card.addFolderButton(), Qt::LeftButton);
    QTRY_VERIFY(openDialog());
    QFileDialog* dialog = openDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Choose a folder to watch for screenshots"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    if (folder.isEmpty()) {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    } else {
        dialog->setDirectory(folder);
        QPushButton* watch = buttons->button(QDialogButtonBox::Open);
        QVERIFY(watch);
        QCOMPARE(watch->text(), QStringLiteral("Watch Folder"));
        QTest::mouseClick(watch, Qt::LeftButton);
    }
    QTRY_VERIFY(!openDialog());
}

using F = WatchedFolders::Folder;

} // namespace

class TestWatchedFoldersCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        QFile rc(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/spectaclerc"));
        QVERIFY(rc.open(QIODevice::WriteOnly));
        rc.write("[ImageSave]\nimageSaveLocation=file://" + QFile::encodeName(QDir::homePath()) +
                 "/Grabs\n");
    }

    void addTickAndRemove() {
        const QString shots = QDir::homePath() + QStringLiteral("/My Shots");
        QVERIFY(QDir().mkpath(shots));
        WatchedFoldersCard card;
        card.resize(460, 360);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));

        QStringList tools;
        for (const QLabel* row : card.detectedRows())
            tools.append(row->text());
        QCOMPARE(tools, (QStringList{QStringLiteral("Desktop · screenshot names"),
                                     QStringLiteral("Spectacle · every new image · created when "
                                                    "the tool first saves")}));
        QVERIFY(card.everyImageToggles().isEmpty());

        answerDialog(card, QString()); // cancelled: nothing added
        QVERIFY(card.everyImageToggles().isEmpty());
        QCOMPARE(WatchedFolders::load(), WatchedFolders{});

        answerDialog(card, shots);
        QCOMPARE(card.everyImageToggles().size(), 1);
        QCOMPARE(WatchedFolders::load().folders, (QList<F>{{shots, false}}));
        QTest::mouseClick(card.everyImageToggles().first(), Qt::LeftButton, {},
                          QPoint(6, card.everyImageToggles().first()->height() / 2));
        QCOMPARE(WatchedFolders::load().folders, (QList<F>{{shots, true}}));

        answerDialog(card, shots); // already there: not twice
        QCOMPARE(card.everyImageToggles().size(), 1);
        answerDialog(card, QStringLiteral("/tmp"));
        QCOMPARE(WatchedFolders::load().folders,
                 (QList<F>{{shots, true}, {QStringLiteral("/tmp"), false}}));

        // Shown again, the card reads what is stored.
        card.hide();
        card.show();
        QCOMPARE(card.everyImageToggles().size(), 2);
        QVERIFY(card.everyImageToggles().first()->isChecked());

        QTest::mouseClick(card.removeButtons().first(), Qt::LeftButton);
        QTRY_COMPARE(card.everyImageToggles().size(), 1);
        QCOMPARE(WatchedFolders::load().folders, (QList<F>{{QStringLiteral("/tmp"), false}}));
        QTest::mouseClick(card.removeButtons().first(), Qt::LeftButton);
        QTRY_COMPARE(card.everyImageToggles().size(), 0);
        QCOMPARE(WatchedFolders::load(), WatchedFolders{});
    }

    // Two tools saving in one folder make one row naming both; a folder that is not there yet
    // says so. The screenshots folder in Pictures is listed, and watched, whenever it exists,
    // for screenshot names only, with no tool detected for it.
    void oneRowPerFolder() {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        const QString pictures = QDir::homePath() + QStringLiteral("/Pictures");
        QVERIFY(QDir().mkpath(config + QStringLiteral("/xfce4")));
        QVERIFY(QDir().mkpath(config + QStringLiteral("/flameshot")));
        QFile xfce(config + QStringLiteral("/xfce4/xfce4-screenshooter"));
        QVERIFY(xfce.open(QIODevice::WriteOnly));
        xfce.write("[Default]\nscreenshot_dir=file://" + QFile::encodeName(pictures) + "\n");
        xfce.close();
        QFile flameshot(config + QStringLiteral("/flameshot/flameshot.ini"));
        QVERIFY(flameshot.open(QIODevice::WriteOnly));
        flameshot.write("[General]\nsavePath=" + QFile::encodeName(pictures) + "\n");
        flameshot.close();
        const auto rows = [](const WatchedFoldersCard& card) {
            QStringList shown;
            for (const QLabel* row : card.detectedRows())
                shown.append(row->text());
            return shown;
        };

        WatchedFoldersCard card;
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        const QString spectacle =
            QStringLiteral("Spectacle · every new image · created when the tool first saves");
        QCOMPARE(rows(card),
                 (QStringList{QStringLiteral("Desktop · screenshot names"), spectacle,
                              QStringLiteral("Xfce Screenshooter, Flameshot · screenshot names · "
                                             "created when the tool first saves")}));

        QVERIFY(QDir().mkpath(pictures + QStringLiteral("/Screenshots")));
        card.hide();
        card.show();
        QCOMPARE(rows(card),
                 (QStringList{QStringLiteral("Desktop · screenshot names"), spectacle,
                              QStringLiteral("Xfce Screenshooter, Flameshot · "
                                             "screenshot names"),
                              QStringLiteral("Screenshots folder · screenshot names")}));
        const QList<ScreenshotMonitor::Folder> watched = MonitoredFolders::besideDesktop();
        QVERIFY(watched.contains(
            ScreenshotMonitor::Folder{pictures + QStringLiteral("/Screenshots"), false}));
        // Pictures once, with the own file names of both tools that save there.
        const auto inPictures =
            std::find_if(watched.begin(), watched.end(),
                         [&](const ScreenshotMonitor::Folder& f) { return f.path == pictures; });
        QVERIFY(inPictures != watched.end());
        QCOMPARE(
            std::count_if(watched.begin(), watched.end(),
                          [&](const ScreenshotMonitor::Folder& f) { return f.path == pictures; }),
            1);
        QVERIFY(!inPictures->everyNewImage);
        QCOMPARE(inPictures->ownNames.size(), 2);

        QFile::remove(xfce.fileName());
        QFile::remove(flameshot.fileName());
        QDir(pictures).removeRecursively();
    }
};

QTEST_MAIN(TestWatchedFoldersCard)
#include "tst_watchedfolderscard.moc"
