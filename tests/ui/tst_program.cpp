// The pellidor program itself: without a display, started a second time, quit while an
// upload hangs on a server that never answers, and its settings window's own program.
#include "AppState.h"
#include "AwaitTask.h"
#include "ClipboardOwner.h"
#include "FooterButton.h"
#include "KeychainHelper.h"
#include "NotificationLog.h"
#include "PrivateTempDir.h"
#include "RunningInstance.h"
#include "SettingsDraft.h"
#include "SettingsView.h"
#include "SettingsWindow.h"
#include "StartupWatching.h"
#include "StatusBadge.h"
#include "TestSupport.h"
#include "TopLevelWindows.h"
#include "TrayHost.h"
#include "UploadSettings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <signal.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString program = QStringLiteral(PELLIDOR_PROGRAM);

// The processes whose command line holds `marker`.
int processesWith(const QByteArray& marker) {
    int found = 0;
    for (const QString& pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        QFile cmdline(u"/proc/%1/cmdline"_s.arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(marker))
            ++found;
    }
    return found;
}

const QString settingsTitle = u"Pellidor Settings"_s;

// Settings complete but for the password, for a server on loopback at its usual port.
UploadSettings loopbackSettings(UploadSettings::ServerType serverType) {
    UploadSettings settings;
    settings.serverType = serverType;
    settings.hostname = u"127.0.0.1"_s;
    settings.username = u"nobody"_s;
    settings.publicURLBase = u"https://example.invalid/"_s;
    return settings;
}

void askForSettings() {
    QCOMPARE(TestSupport::runProgram(u"gdbus"_s, {u"call"_s, u"--session"_s, u"--dest"_s,
                                                  u"org.pellidor.Pellidor"_s, u"--object-path"_s,
                                                  u"/org/pellidor/Pellidor"_s, u"--method"_s,
                                                  u"org.pellidor.Pellidor.ShowSettings"_s}),
             0);
}

// The process that shows the one settings window, or 0.
qint64 settingsProcess() {
    const QList<unsigned long> windows = TopLevelWindows::titled(settingsTitle);
    return windows.size() == 1 ? TopLevelWindows::processOf(windows.first()) : 0;
}

qint64 parentOf(qint64 pid) {
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}

bool isGone(qint64 pid) {
    return !QFile::exists(u"/proc/%1"_s.arg(pid));
}

// The names of the files a process has mapped.
QSet<QString> mappedFiles(qint64 pid) {
    QFile maps(u"/proc/%1/maps"_s.arg(pid));
    QSet<QString> names;
    if (!maps.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0)
            names << QFileInfo(QString::fromUtf8(line.mid(slash))).fileName();
    }
    return names;
}

QStringList temporaryFiles() {
    return QDir(PrivateTempDir::path().value_or(QString()))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A running pellidor whose standard output is kept; killed when the object goes.
class Pellidor {
public:
    explicit Pellidor(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] {
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        });
        m_process.start(program, {});
    }
    ~Pellidor() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    QProcess& process() { return m_process; }
    const QString& output() const { return m_output; }
    bool ready() {
        return QTest::qWaitFor(
            [this] { return m_output.contains(u"✅ Global hotkey registered"_s); }, 20000);
    }

private:
    QProcess m_process;
    QString m_output;
};

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UploadSettings().save(); }

    // No display at all: one line on standard error and status 1, never Qt's abort.
    void withoutADisplay_data() {
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("line");
        QTest::newRow("nothing") << QString() << u"DISPLAY is not set"_s;
        QTest::newRow("wayland without XWayland") << u"wayland-0"_s << u"XWayland"_s;
        QTest::newRow("a display that is not there") << QString() << u"cannot connect"_s;
    }
    void withoutADisplay() {
        QFETCH(QString, wayland);
        QFETCH(QString, line);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        if (!wayland.isEmpty())
            environment.insert(u"WAYLAND_DISPLAY"_s, wayland);
        if (line == u"cannot connect"_s)
            environment.insert(u"DISPLAY"_s, u":97"_s);
        QProcess pellidor;
        pellidor.setProcessEnvironment(environment);
        pellidor.start(program, {});
        QVERIFY(pellidor.waitForFinished(20000));
        QCOMPARE(pellidor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pellidor.exitCode(), 1);
        const QStringList lines =
            QString::fromUtf8(pellidor.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(line), qPrintable(lines.first()));
        QCOMPARE(pellidor.readAllStandardOutput(), QByteArray());
    }

    // A second start in the session opens the running one's settings window and ends with 0,
    // without a controller of its own.
    void secondStartOpensTheSettings() {
        Pellidor first;
        QVERIFY(first.ready());
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
            u"org.pellidor.Pellidor"_s));
        QCOMPARE(TestSupport::runProgram(u"/usr/bin/xdotool"_s,
                                         {u"search"_s, u"--name"_s, u"Pellidor Settings"_s}),
                 1);

        QByteArray out;
        QByteArray err;
        QCOMPARE(TestSupport::runProgram(program, {}, &out, &err), 0);
        QVERIFY2(!out.contains("Global hotkey"), out.constData());
        QTRY_COMPARE_WITH_TIMEOUT(
            TestSupport::runProgram(u"/usr/bin/xdotool"_s, {u"search"_s, u"--onlyvisible"_s,
                                                            u"--name"_s, u"Pellidor Settings"_s}),
            0, 10000);
        // Asked again: still the one window.
        QCOMPARE(TestSupport::runProgram(program, {}), 0);
        QByteArray windows;
        TestSupport::runProgram(
            u"/usr/bin/xdotool"_s,
            {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"Pellidor Settings"_s}, &windows);
        QCOMPARE(windows.trimmed().split('\n').size(), 1);
        QVERIFY(first.process().state() == QProcess::Running);
    }

    // The settings window is a program of its own, started by the tray program: asked for
    // again, the one window is raised; closed, its process ends; and it ends with the tray
    // program.
    void settingsWindowIsAProgramOfItsOwn() {
        Pellidor tray;
        QVERIFY(tray.ready());
        askForSettings();
        QTRY_VERIFY2_WITH_TIMEOUT(settingsProcess() != 0, qPrintable(tray.output()), 10000);
        const qint64 window = settingsProcess();
        QVERIFY(window != tray.process().processId());
        QCOMPARE(parentOf(window), tray.process().processId());
        askForSettings();
        QTest::qWait(500);
        QCOMPARE(settingsProcess(), window);

        QVERIFY(TopLevelWindows::close(TopLevelWindows::titled(settingsTitle).value(0)));
        QTRY_VERIFY_WITH_TIMEOUT(isGone(window), 10000);
        QVERIFY(tray.process().state() == QProcess::Running);

        askForSettings();
        QTRY_VERIFY_WITH_TIMEOUT(settingsProcess() != 0, 10000);
        const qint64 again = settingsProcess();
        QVERIFY(again != window);
        tray.process().terminate();
        QVERIFY(tray.process().waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(isGone(again), 10000);
    }

    // Save in the window's program: the running tray program takes the stored settings and
    // sets its shortcut anew before it answers, and the window says what the tray said.
    void saveReachesTheTray() {
        Pellidor tray;
        QVERIFY(tray.ready());
        SettingsWindow window;
        SettingsView& view = window.view();
        view.open();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        UploadSettings edited;
        edited.hostname = u"127.0.0.1"_s;
        edited.uploadClipboardShortcut = {u"j"_s, {UploadSettings::KeyModifier::control}};
        view.draft().setSettings(edited);
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QCOMPARE(view.statusBadge()->message(), u"Saved!"_s);
        QTRY_VERIFY_WITH_TIMEOUT(tray.output().count(u"✅ Global hotkey registered"_s) == 2, 10000);
        QCOMPARE(UploadSettings::load(), edited);
        // Ctrl+J is the tray's shortcut now.
        QVERIFY(TestSupport::runProgram(u"/usr/bin/xdotool"_s, {u"key"_s, u"ctrl+j"_s}) == 0);
        QTRY_VERIFY(tray.output().contains(u"📋 Upload clipboard triggered"_s));
        QCOMPARE(window.appState().shortcutRoute(), AppState::ShortcutRoute::x11Grab);
        QCOMPARE(window.appState().hotkeyFailure(), QString());

        // A key that no key position gives: the tray cannot hold it and says why, and so does
        // the window.
        edited.uploadClipboardShortcut = {u"é"_s, {UploadSettings::KeyModifier::control}};
        view.draft().setSettings(edited);
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QTRY_COMPARE(window.appState().hotkeyFailure(), u"no key on the keyboard has \"é\""_s);
        QVERIFY(tray.output().contains(u"❌ Global hotkey not registered"_s));

        // Complete apart from the password: the tray does not watch with them; the password
        // stored by the window reaches the tray's flag through the secret store's signals.
        window.appState().storePassword(QString());
        edited.username = u"someone"_s;
        edited.publicURLBase = u"https://example.invalid/"_s;
        view.draft().setSettings(edited);
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QTRY_VERIFY(tray.output().count(u"Global hotkey not registered"_s) == 2);
        QTRY_COMPARE(TestSupport::await(RunningInstance::setWatching(true)).kind,
                     RunningInstance::Answer::Kind::failed);
        window.appState().storePassword(u"pw"_s);
        QTRY_COMPARE(TestSupport::await(RunningInstance::setWatching(true)).kind,
                     RunningInstance::Answer::Kind::answered);
        QTRY_VERIFY(tray.output().contains(u"✅ Monitoring started successfully"_s));
        TestSupport::await(window.shutDown());
    }

    // No tray program to take what the window stored: the record is stored, and the window
    // says that the tray did not answer instead of claiming the shortcut.
    void saveWithoutTheTray() {
        SettingsWindow window;
        SettingsView& view = window.view();
        view.open();
        QTRY_COMPARE(window.appState().shortcutRoute(), AppState::ShortcutRoute::trayUnknown);
        UploadSettings edited;
        edited.hostname = u"elsewhere"_s;
        view.draft().setSettings(edited);
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QTRY_COMPARE(view.statusBadge()->message(),
                     u"Saved, but Pellidor in the tray did not answer"_s);
        QCOMPARE(view.statusBadge()->status(), StatusBadge::Status::warning);
        QCOMPARE(UploadSettings::load(), edited);
        // It stays past the time "Saved!" would have lasted.
        QTest::qWait(2500);
        QCOMPARE(view.statusBadge()->message(),
                 u"Saved, but Pellidor in the tray did not answer"_s);
        TestSupport::await(window.shutDown());
    }

    // No tray at the start, as when the panel of the session comes up after Pellidor: the
    // tray host that comes a moment later gets the icon with its menu, and nothing says
    // there is no tray.
    void trayThatComesLater() {
        NotificationLog notifications;
        QVERIFY(notifications.isWatching());
        Pellidor pellidor;
        QVERIFY(pellidor.ready());
        TrayHost tray;
        QVERIFY(tray.isReady());
        QVERIFY(tray.findItem());
        QTRY_COMPARE(tray.summary().value(0), u"Monitoring Inactive|off"_s);
        QCOMPARE(tray.itemProperty(u"Title"_s).toString(), u"Pellidor"_s);
        QVERIFY(!pellidor.output().contains(u"No system tray"_s));
        QVERIFY(!notifications.summariesFrom().contains(u"Pellidor is running without an icon"_s));
        QVERIFY(pellidor.process().state() == QProcess::Running);
    }

    // Chosen to watch from the start: the program starts watching by itself once it knows a
    // password is stored (an answer that comes after the start), and not with the settings
    // incomplete.
    void watchesFromTheStartWhenChosen_data() {
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("line");
        QTest::newRow("settings complete") << true << u"✅ Monitoring started successfully"_s;
        QTest::newRow("no password")
            << false << u"⚠️ Not watching at start: the server settings are not complete"_s;
    }
    void watchesFromTheStartWhenChosen() {
        QFETCH(bool, password);
        QFETCH(QString, line);
        loopbackSettings(UploadSettings::ServerType::sftp).save();
        QVERIFY(KeychainHelper::savePassword(password ? u"pw"_s : QString()));
        QVERIFY(StartupWatching::setEnabled(true));
        const auto off = qScopeGuard([] { StartupWatching::setEnabled(false); });

        TrayHost tray;
        QVERIFY(tray.isReady());
        Pellidor pellidor;
        QVERIFY(pellidor.ready());
        QTRY_VERIFY_WITH_TIMEOUT(pellidor.output().contains(line), 15000);
        QVERIFY(tray.findItem());
        QTRY_COMPARE(tray.summary().value(0),
                     password ? u"Monitoring Active|off"_s : u"Monitoring Inactive|off"_s);
        if (password) {
            const QStringList order{u"🚀 Watching at start, as chosen in the settings"_s,
                                    u"🚀 Starting monitoring..."_s, u"🚀 Settings valid: true"_s,
                                    u"✅ Monitoring started successfully"_s};
            qsizetype at = 0;
            for (const QString& expected : order) {
                at = pellidor.output().indexOf(expected, at);
                QVERIFY2(at >= 0, qPrintable(expected));
            }
        } else {
            QVERIFY(!pellidor.output().contains(u"🚀 Starting monitoring..."_s));
        }
    }

    // Idle in the tray, watching as chosen, with a password stored: the start asks over the bus
    // whether one is stored and reads GSettings only where GNOME Screenshot's schema can be,
    // so the GLib module and what it links stay out of the process. With that schema there,
    // the module is loaded to read it.
    void idleTrayLeavesTheGlibModuleOut_data() {
        QTest::addColumn<bool>("schema");
        QTest::newRow("no GNOME Screenshot") << false;
        QTest::newRow("GNOME Screenshot's schema") << true;
    }
    void idleTrayLeavesTheGlibModuleOut() {
        QFETCH(bool, schema);
        loopbackSettings(UploadSettings::ServerType::sftp).save();
        QVERIFY(KeychainHelper::savePassword(u"pw"_s));
        QVERIFY(StartupWatching::setEnabled(true));
        const auto off = qScopeGuard([] { StartupWatching::setEnabled(false); });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (schema) {
            const QString share = QDir::homePath() + u"/share"_s;
            const QString schemas = share + u"/glib-2.0/schemas"_s;
            QVERIFY(QDir().mkpath(schemas));
            QFile xml(schemas + u"/org.gnome.gnome-screenshot.gschema.xml"_s);
            QVERIFY(xml.open(QIODevice::WriteOnly));
            xml.write(R"(<schemalist>
  <schema id="org.gnome.gnome-screenshot" path="/org/gnome/gnome-screenshot/">
    <key name="auto-save-directory" type="s"><default>''</default></key>
  </schema>
</schemalist>
)");
            xml.close();
            QCOMPARE(TestSupport::runProgram(u"/usr/bin/glib-compile-schemas"_s, {schemas}), 0);
            environment.insert(u"XDG_DATA_DIRS"_s, share);
        }

        Pellidor pellidor(environment);
        QVERIFY(pellidor.ready());
        QTRY_VERIFY_WITH_TIMEOUT(pellidor.output().contains(u"✅ Monitoring started successfully"_s),
                                 15000);
        const QSet<QString> mapped = mappedFiles(pellidor.process().processId());
        const auto maps = [&mapped](const QString& library) {
            return std::any_of(mapped.cbegin(), mapped.cend(),
                               [&](const QString& name) { return name.startsWith(library); });
        };
        QVERIFY(maps(u"libQt6Core.so"_s));
        for (const QString& library :
             {u"pellidor-glib.so"_s, u"libsecret-1.so"_s, u"libgio-2.0.so"_s,
              u"libgobject-2.0.so"_s, u"libmount.so"_s, u"libblkid.so"_s, u"libselinux.so"_s})
            QVERIFY2(maps(library) == schema, qPrintable(library));
        if (schema)
            QVERIFY(pellidor.output().contains(u"GNOME Screenshot"_s));
    }

    // Quit while an upload waits on a server that never answers: the program ends at once, its
    // transfer programs and temporary files with it, whether asked by a signal or its menu.
    void quitDuringAnUpload_data() {
        QTest::addColumn<int>("signalNumber"); // 0: the menu's "Quit"
        QTest::addColumn<UploadSettings::ServerType>("serverType");
        QTest::newRow("SIGTERM, sftp") << SIGTERM << UploadSettings::ServerType::sftp;
        QTest::newRow("SIGINT, ftp") << SIGINT << UploadSettings::ServerType::ftp;
        QTest::newRow("SIGHUP, sftp") << SIGHUP << UploadSettings::ServerType::sftp;
        QTest::newRow("menu, sftp") << 0 << UploadSettings::ServerType::sftp;
        QTest::newRow("menu, ftp") << 0 << UploadSettings::ServerType::ftp;
    }
    void quitDuringAnUpload() {
        QFETCH(int, signalNumber);
        QFETCH(UploadSettings::ServerType, serverType);
        if (!TestSupport::hasPrivateNamespace())
            QSKIP("needs root: ssh must not read the real account's ~/.ssh");
        // Takes connections and says nothing: ssh waits for the banner.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket*> held;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* socket = silent.nextPendingConnection())
                held << socket;
        });
        UploadSettings settings = loopbackSettings(serverType);
        settings.port = silent.serverPort();
        settings.save();
        QVERIFY(KeychainHelper::savePassword(u"pw"_s));
        // The transfer program's command line names the port.
        const QByteArray port = QByteArray::number(silent.serverPort());
        const QByteArray marker =
            serverType == UploadSettings::ServerType::sftp ? "-oPort=" + port : "127.0.0.1:" + port;

        std::unique_ptr<TrayHost> tray;
        if (signalNumber == 0) {
            tray = std::make_unique<TrayHost>();
            QVERIFY(tray->isReady());
        }
        Pellidor pellidor;
        QVERIFY(pellidor.ready());
        if (tray)
            QVERIFY(tray->findItem());

        const ClipboardOwner owner("text on its way", u"UTF8_STRING"_s);
        QTRY_VERIFY(pellidor.output().contains(u"Notification permission"_s));
        QCOMPARE(TestSupport::runProgram(u"/usr/bin/xdotool"_s, {u"key"_s, u"super+shift+u"_s}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(processesWith(marker) > 0, 20000);
        // The transfer's own file (the batch file of sftp; curl reads its credentials from
        // its standard input and needs none).
        if (serverType == UploadSettings::ServerType::sftp)
            QVERIFY(!temporaryFiles().isEmpty());

        QElapsedTimer clock;
        clock.start();
        if (signalNumber != 0)
            QCOMPARE(::kill(pid_t(pellidor.process().processId()), signalNumber), 0);
        else
            QVERIFY(tray->click(u"Quit"_s));
        QTRY_VERIFY_WITH_TIMEOUT(pellidor.process().state() == QProcess::NotRunning, 10000);
        const qint64 took = clock.elapsed();
        qInfo("ended %lld ms after the quit", took);
        QVERIFY2(took < 3000, "the program waited for the upload");
        QCOMPARE(pellidor.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(pellidor.process().exitCode(), 0);
        QCOMPARE(processesWith(marker), 0);
        QCOMPARE(temporaryFiles(), QStringList());
        QVERIFY(!pellidor.output().contains(u"Upload failed"_s));
        qDeleteAll(held);
    }
};

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
