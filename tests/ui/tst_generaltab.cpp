// The General tab on a real X server: the launch-at-login switch writing and removing the
// autostart entry in the test's own XDG_CONFIG_HOME (and a reload switching nothing), the
// switch staying put when the folder refuses, the switches of watching from the start and of
// removing image metadata, the version and build of this build, and the desktop's settings
// program found on PATH and started.
#include "AppState.h"
#include "GeneralSettingsContent.h"
#include "LaunchAtLogin.h"
#include "LogCapture.h"
#include "PreferenceDomain.h"
#include "SettingsDraft.h"
#include "StartupWatching.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// A stand-in for the desktop's settings program: it writes its arguments to a file.
QString makeSettingsProgram(const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\necho \"$@\" >\"$0.ran\"\n");
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void clickToggle(QCheckBox* toggle) {
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(8, toggle->height() / 2));
}

} // namespace

class GeneralTabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppState> m_state;
    const QByteArray m_path = qgetenv("PATH");

    std::unique_ptr<GeneralSettingsContent> showTab(SettingsDraft& draft) {
        auto tab = std::make_unique<GeneralSettingsContent>(*m_state, draft);
        tab->resize(480, 520);
        tab->show();
        if (!QTest::qWaitForWindowExposed(tab.get()))
            qWarning("tab not shown");
        return tab;
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        m_state = std::make_unique<AppState>();
    }

    void cleanup() {
        qputenv("PATH", m_path);
        QFile::remove(LaunchAtLogin::entryPath());
    }

    // What the window reads is shown and switches nothing; each click switches at once.
    void launchAtLoginSwitch() {
        SettingsDraft draft;
        draft.reload(UploadSettings{}, true);
        const auto tab = showTab(draft);
        QVERIFY(tab->launchAtLoginToggle()->isChecked());
        QVERIFY(!QFileInfo::exists(LaunchAtLogin::entryPath()));

        clickToggle(tab->launchAtLoginToggle());
        QVERIFY(!draft.launchAtLogin());
        QVERIFY(!QFileInfo::exists(LaunchAtLogin::entryPath()));
        clickToggle(tab->launchAtLoginToggle());
        QVERIFY(draft.launchAtLogin());
        QVERIFY(LaunchAtLogin::isEnabled());

        draft.reload(UploadSettings{}, false);
        QVERIFY(!tab->launchAtLoginToggle()->isChecked());
        QVERIFY(LaunchAtLogin::isEnabled());
        draft.reload(UploadSettings{}, LaunchAtLogin::isEnabled());
        clickToggle(tab->launchAtLoginToggle());
        QVERIFY(!QFileInfo::exists(LaunchAtLogin::entryPath()));
    }

    // Watching from the start: off at first, each click stored at once under its own key
    // beside the watched folders, the settings record left alone; a new tab shows the choice.
    void watchAtStartSwitch() {
        UploadSettings record;
        record.hostname = u"files.example"_qs;
        record.save();
        const PreferenceDomain suite = PreferenceDomain::settingsSuite();
        const std::optional<QByteArray> storedRecord = suite.data(u"uploadSettings"_qs);
        SettingsDraft draft;
        {
            const auto tab = showTab(draft);
            QVERIFY(!tab->watchAtStartToggle()->isChecked());
            QVERIFY(!StartupWatching::isEnabled());
            clickToggle(tab->watchAtStartToggle());
            QVERIFY(StartupWatching::isEnabled());
            QCOMPARE(suite.data(u"startWatchingAtLaunch"_qs), QByteArray("true"));
        }
        const auto tab = showTab(draft);
        QVERIFY(tab->watchAtStartToggle()->isChecked());
        clickToggle(tab->watchAtStartToggle());
        QVERIFY(!StartupWatching::isEnabled());
        QCOMPARE(suite.data(u"startWatchingAtLaunch"_qs), QByteArray("false"));
        QCOMPARE(suite.data(u"uploadSettings"_qs), storedRecord);
        QCOMPARE(UploadSettings::load().hostname, u"files.example"_qs);
    }

    // Removing location and camera data: on at first; each click is stored at once under its
    // own key and taken by the controller for the uploads to come, the settings record left
    // alone; a new tab shows the choice.
    void removeMetadataSwitch() {
        UploadSettings record;
        record.hostname = u"files.example"_qs;
        record.save();
        const PreferenceDomain suite = PreferenceDomain::settingsSuite();
        const std::optional<QByteArray> storedRecord = suite.data(u"uploadSettings"_qs);
        SettingsDraft draft;
        {
            const auto tab = showTab(draft);
            QCheckBox* toggle = tab->removeMetadataToggle();
            QCOMPARE(toggle->text(), u"Remove location and camera data before upload"_qs);
            QVERIFY(toggle->isChecked());
            QVERIFY(m_state->removesMetadata());
            clickToggle(toggle);
            QVERIFY(!toggle->isChecked());
            QVERIFY(!m_state->removesMetadata());
            QCOMPARE(suite.data(u"removeMetadataBeforeUpload"_qs), QByteArray("false"));
        }
        const auto tab = showTab(draft);
        QVERIFY(!tab->removeMetadataToggle()->isChecked());
        clickToggle(tab->removeMetadataToggle());
        QVERIFY(m_state->removesMetadata());
        QCOMPARE(suite.data(u"removeMetadataBeforeUpload"_qs), QByteArray("true"));
        QCOMPARE(suite.data(u"uploadSettings"_qs), storedRecord);
    }

    // A folder that refuses the entry: the failure line, and the switch shows at once what the
    // system has (off), not what was asked for.
    void refusedSwitchShowsTheRealState() {
        if (!TestSupport::hasPrivateNamespace())
            QSKIP("needs the harness's private mount namespace (root)");
        const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/autostart"_qs;
        QDir().mkpath(dir);
        QCOMPARE(TestSupport::runProgram(u"mount"_qs, {u"--bind"_qs, dir, dir}), 0);
        const auto unmount = qScopeGuard([&] { TestSupport::runProgram(u"umount"_qs, {dir}); });
        QCOMPARE(TestSupport::runProgram(u"mount"_qs, {u"-o"_qs, u"remount,bind,ro"_qs, dir}), 0);

        SettingsDraft draft;
        draft.reload(UploadSettings{}, false);
        const auto tab = showTab(draft);
        LogCapture log;
        clickToggle(tab->launchAtLoginToggle());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines()[0].startsWith(u"Failed to enable launch at login: "_qs));
        QVERIFY(!tab->launchAtLoginToggle()->isChecked());
        QVERIFY(!draft.launchAtLogin());
    }

    void versionAndBuild() {
        SettingsDraft draft;
        const auto tab = showTab(draft);
        // A card added by another part of the program comes below the tab's own.
        auto* added = new QLabel(u"added"_qs);
        tab->addCard(added);
        QTRY_VERIFY(added->isVisible());
        QVERIFY(added->mapTo(tab.get(), QPoint()).y() >
                tab->systemSettingsButton()->mapTo(tab.get(), QPoint()).y());
        QCOMPARE(tab->versionLabel()->text(), QStringLiteral(PELLIDOR_EXPECTED_VERSION));
        QCOMPARE(tab->buildLabel()->text(), QStringLiteral(PELLIDOR_EXPECTED_BUILD));
    }

    // No settings program on PATH: the button is off and says why. With one, a click starts
    // it, at the page about notifications where it has one.
    void systemSettingsProgram() {
        const QString bin = TestSupport::testRoot() + u"/bin"_qs;
        QDir().mkpath(bin);
        qputenv("PATH", bin.toUtf8());
        {
            SettingsDraft draft;
            const auto tab = showTab(draft);
            QVERIFY(!tab->systemSettingsButton()->isEnabled());
            QVERIFY(tab->systemSettingsButton()->toolTip().contains(u"gnome-control-center"_qs));
        }
        const QString program = makeSettingsProgram(bin, u"gnome-control-center"_qs);
        QVERIFY(!program.isEmpty());
        SettingsDraft draft;
        const auto tab = showTab(draft);
        QVERIFY(tab->systemSettingsButton()->isEnabled());
        QTest::mouseClick(tab->systemSettingsButton(), Qt::LeftButton);
        QTRY_VERIFY(QFileInfo::exists(program + u".ran"_qs));
        QFile ran(program + u".ran"_qs);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(ran.readAll().trimmed(), QByteArray("notifications"));
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(GeneralTabTest)
#include "tst_generaltab.moc"
