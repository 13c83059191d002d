// Shows the road of one screenshot through the built program on a machine without a desktop:
// run inside tests/harness/run-test --notifications --tray (as root), it prepares the servers,
// settings and password an earlier run would have left, starts Pellidor, chooses "Start
// Monitoring" from its tray menu, saves a sample screenshot and prints what happened.
//
// Usage: screenshot_road PELLIDOR_PROGRAM PICTURE_FOLDER
#include "DesktopSession.h"
#include "NotificationLog.h"
#include "PellidorProcess.h"
#include "TestSupport.h"
#include "TrayMenu.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void say(const QString& text) {
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

// Standard output sent to /dev/null while it lives: the settings library reports what it stores
// there, and those lines are not Pellidor's.
class QuietStdout {
public:
    QuietStdout()
        : m_kept(::dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        ::dup2(m_kept, STDOUT_FILENO);
        ::close(m_kept);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_kept;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int fail(const QString& why, const PellidorProcess* pellidor = nullptr) {
    say(u"✘ "_s + why);
    if (pellidor) {
        say(u"Pellidor's log so far:"_s);
        for (const QString& line : pellidor->lines())
            say(u"    "_s + line);
        if (!pellidor->errorOutput().isEmpty())
            say(u"Its standard error:\n"_s + pellidor->errorOutput());
    }
    return 1;
}

int run(const QString& program, const QString& pictureFolder) {
    DesktopSession session;
    if (!session.isReady())
        return fail(u"the session could not be made: "_s + session.errorText());
    const UploadSettings settings = session.settingsFor(DesktopSession::Server::sftp);
    bool prepared = false;
    {
        const QuietStdout quiet;
        prepared = session.prepare(settings);
    }
    if (!prepared)
        return fail(u"the settings or the password could not be stored"_s);
    say(u"A throwaway desktop session: Xvfb on %1, a private D-Bus session with GNOME Keyring, "
        "notification-daemon and a tray host, sshd on 127.0.0.1:%2."_s.arg(
            qEnvironmentVariable("DISPLAY"), QString::number(settings.port)));
    say(u"Settings as an earlier run left them: SFTP to %1@127.0.0.1:%2, remote folder %3, "
        "password in the Secret Service, public URLs served from the upload folder on loopback."_s
            .arg(settings.username, QString::number(settings.port), settings.remotePath));

    NotificationLog notifications;
    PellidorProcess pellidor(program);
    if (!pellidor.start())
        return fail(u"%1 did not start"_s.arg(program));
    const auto menu = TrayMenu::forProcess(pellidor.pid());
    if (!menu)
        return fail(u"Pellidor's tray icon did not appear"_s, &pellidor);
    say(u"\nPellidor started (pid %1); its tray menu: %2"_s.arg(pellidor.pid())
            .arg(menu->outline().join(u" | "_s)));

    if (!menu->click(u"Start Monitoring"_s))
        return fail(u"\"Start Monitoring\" could not be chosen"_s, &pellidor);
    if (!pellidor.waitForLine(u"✅ Monitoring started successfully"_s))
        return fail(u"watching did not start"_s, &pellidor);
    say(u"Chose \"Start Monitoring\"."_s);

    // A screenshot of the session's screen, written the way screenshot tools do: under a
    // temporary name, then renamed into place.
    const QString name = u"Screenshot %1.png"_s.arg(
        QDateTime::currentDateTime().toString(u"yyyy-MM-dd 'at' HH.mm.ss"_s));
    const QString partial = DesktopSession::desktopFolder() + u"/.screenshot.part"_s;
    const QString saved = DesktopSession::desktopFolder() + u'/' + name;
    if (TestSupport::runProgram(u"/usr/bin/import"_s,
                                {u"-window"_s, u"root"_s, u"png:"_s + partial}) != 0 ||
        !QFile::rename(partial, saved))
        return fail(u"the sample screenshot could not be saved"_s);
    say(u"Saved a sample screenshot: "_s + saved);

    const bool uploaded = QTest::qWaitFor(
        [&] {
            const QStringList seen = notifications.summariesFrom(0);
            return seen.contains(u"✅ Screenshot Uploaded"_s) || seen.contains(u"❌ Upload Failed"_s);
        },
        60000);
    if (!uploaded || !notifications.summariesFrom(0).contains(u"✅ Screenshot Uploaded"_s))
        return fail(u"the screenshot was not uploaded"_s, &pellidor);

    const QString onServer = session.uploadFolder(DesktopSession::Server::sftp) + u'/' + name;
    QFile arrived(onServer);
    QFile original(saved);
    if (!arrived.open(QIODevice::ReadOnly) || !original.open(QIODevice::ReadOnly))
        return fail(u"the uploaded file is not on the server: "_s + onServer, &pellidor);
    const bool same = arrived.readAll() == original.readAll();
    say(u"\nOn the server: %1 (%2 bytes, %3)"_s.arg(onServer)
            .arg(arrived.size())
            .arg(same ? u"the same bytes as the screenshot"_s : u"NOT the screenshot's bytes"_s));
    QByteArray clipboard;
    TestSupport::runProgram(u"/usr/bin/xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s},
                            &clipboard);
    const QUrl url(QString::fromUtf8(clipboard));
    const std::optional<QByteArray> opened = session.open(url);
    const bool opens = opened && *opened == readAll(onServer);
    say(u"URL on the clipboard: %1 (%2)"_s.arg(QString::fromUtf8(clipboard),
                                               opens ? u"it opens to the uploaded file"_s
                                                     : u"it does NOT open to the uploaded file"_s));
    const QStringList rows = menu->outline();
    say(u"The tray menu now: "_s + rows.join(u" | "_s));
    say(u"Notifications shown:"_s);
    for (const auto& shown : notifications.notifications())
        say(u"    %1: %2"_s.arg(shown.summary, shown.body));
    say(u"Pellidor's log lines:"_s);
    for (const QString& line : pellidor.lines())
        say(u"    "_s + line);

    // The menu as the tray host draws it: a right click on the icon at the start of the panel.
    QDir().mkpath(pictureFolder);
    const QString picture = pictureFolder + u"/pellidor-menu.png"_s;
    TestSupport::runProgram(u"/usr/bin/xdotool"_s,
                            {u"mousemove"_s, u"16"_s, u"16"_s, u"click"_s, u"3"_s});
    QTest::qWait(800);
    const bool pictured =
        TestSupport::runProgram(u"/usr/bin/import"_s, {u"-window"_s, u"root"_s, picture}) == 0;
    TestSupport::runProgram(u"/usr/bin/xdotool"_s, {u"key"_s, u"Escape"_s});
    say(pictured ? u"\nA picture of the menu: "_s + picture
                 : u"\n(the picture of the menu could not be taken)"_s);

    if (!menu->click(u"Quit"_s))
        return fail(u"\"Quit\" could not be chosen"_s, &pellidor);
    if (!QTest::qWaitFor([&] { return !pellidor.isRunning(); }, 10000))
        return fail(u"Pellidor did not quit"_s, &pellidor);
    say(u"Chose \"Quit\"; Pellidor exited with status %1. The session is torn down next."_s.arg(
        pellidor.process().exitCode()));
    return same && opens && pellidor.process().exitCode() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: screenshot_road PELLIDOR_PROGRAM PICTURE_FOLDER\n", stderr);
        return 2;
    }
    return run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
