// The built program as a user meets it, in a whole desktop session of its own (Xvfb, a tray
// host, the Secret Service, a notification server, SFTP and FTP servers on loopback): reached
// only from outside, through its tray menu over D-Bus, the Desktop folder, the clipboard, the
// keyboard, its windows, the servers and its log.
#include "ClipboardOwner.h"
#include "DesktopSession.h"
#include "NotificationLog.h"
#include "PellidorProcess.h"
#include "TestSupport.h"
#include "TrayMenu.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

#include <signal.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Parts of the program that come with the tray menu and the settings window; switch each on
// once it is there.
constexpr bool haveTrayMenu = true;
constexpr bool haveSettingsWindow = true;

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// A small picture, as screenshot tools write it; `seed` makes each one different.
QByteArray screenshotBytes(int seed) {
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 47) % 360, 200, 220));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// True when `expected` appears in `lines` in this order (other lines may come between).
bool inOrder(const QStringList& lines, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& line : lines) {
        if (at < expected.size() && line == expected.at(at))
            ++at;
    }
    return at == expected.size();
}

QString clipboardText() {
    QByteArray out;
    TestSupport::runProgram(u"/usr/bin/xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s}, &out);
    return QString::fromUtf8(out);
}

// Everything in the program's private temporary folder, hidden files included.
QStringList temporaryFiles() {
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/pellidor"_s)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool xdotool(const QStringList& arguments) {
    return TestSupport::runProgram(u"/usr/bin/xdotool"_s, arguments) == 0;
}

// The settings window's X id, once it is shown within `timeoutMs` (empty when it does not come).
QString settingsWindow(int timeoutMs = 10000) {
    QByteArray found;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            return TestSupport::runProgram(
                       u"/usr/bin/xdotool"_s,
                       {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Pellidor Settings$"_s},
                       &found) == 0;
        },
        timeoutMs));
    return QString::fromUtf8(found).section(u'\n', 0, 0).trimmed();
}

bool processGone(qint64 pid) {
    return ::kill(pid_t(pid), 0) != 0;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesktopSession> m_session;
    std::unique_ptr<NotificationLog> m_notifications;
    std::unique_ptr<PellidorProcess> m_pellidor;
    std::optional<TrayMenu> m_menu;

    QString sftpFolder() const { return m_session->uploadFolder(DesktopSession::Server::sftp); }

    // Starts the program with the settings as they are stored and finds its tray menu.
    void startPellidor() {
        m_pellidor = std::make_unique<PellidorProcess>(QStringLiteral(PELLIDOR_PROGRAM));
        QVERIFY(m_pellidor->start());
        m_menu = TrayMenu::forProcess(m_pellidor->pid());
        QVERIFY2(m_menu, qPrintable(m_pellidor->lines().join(u'\n') + m_pellidor->errorOutput()));
        QVERIFY(m_pellidor->waitForLine(u"✅ Global hotkey registered: ⌘⇧U"_s));
    }

    // What helps to see why an upload went wrong: the program's log, the SSH server's log, and
    // whether the stored password still reads back.
    QString diagnostics() const {
        QByteArray stored;
        TestSupport::runProgram(u"/usr/bin/secret-tool"_s,
                                {u"lookup"_s, u"service"_s, u"org.pellidor.Pellidor"_s,
                                 u"account"_s, u"serverPassword"_s},
                                &stored);
        return u"\nstored password %1\nlog:\n%2\nsshd:\n%3"_s.arg(
            stored == m_session->password().toUtf8() ? u"reads back"_s : u"does NOT read back"_s,
            m_pellidor->lines().join(u'\n'), m_session->sftpServer().logText());
    }

    // Waits until as many notifications as `expected` holds have been sent since `from`, and
    // compares their summaries.
    void awaitNotifications(qsizetype from, const QStringList& expected) {
        // On time-out the comparison shows what did come.
        static_cast<void>(QTest::qWaitFor(
            [&] { return m_notifications->summariesFrom(from).size() >= expected.size(); }, 60000));
        QStringList shown;
        for (qsizetype i = from; i < m_notifications->notifications().size(); ++i) {
            const auto& notification = m_notifications->notifications().at(i);
            shown << notification.summary + u": "_s + notification.body;
        }
        QVERIFY2(m_notifications->summariesFrom(from) == expected,
                 qPrintable(u"notifications: "_s + shown.join(u" / "_s) + diagnostics()));
    }

    // The status line under the header: the rows before the first separator but the first,
    // the text cut into lines at blanks.
    QString statusRow() const {
        QStringList lines;
        const QList<TrayMenu::Row> rows = m_menu->rows();
        for (qsizetype i = 1; i < rows.size() && !rows.at(i).separator; ++i)
            lines << rows.at(i).label;
        return lines.join(u' ');
    }

    // The upload's end as the user sees it: the URL on the clipboard is the public base joined
    // with the file's name and opens to the file as it is on the server, the status line names
    // the file.
    void checkUploaded(const QString& remoteName, const QString& displayName,
                       const DesktopSession::Server server = DesktopSession::Server::sftp) {
        const QUrl url(clipboardText());
        QVERIFY2(url.isValid() && url.toString().startsWith(m_session->publicBase(server)),
                 qPrintable(url.toString()));
        QCOMPARE(url.fileName(), remoteName);
        const QByteArray onServer = readFile(m_session->uploadFolder(server) + u'/' + remoteName);
        QVERIFY(!onServer.isEmpty());
        QCOMPARE(m_session->open(url), std::optional<QByteArray>(onServer));
        QTRY_COMPARE(statusRow(), u"✅ Uploaded: "_s + displayName);
    }

private slots:
    void initTestCase() {
        if (!haveTrayMenu)
            QSKIP("the tray menu is not there yet");
        QString reason;
        if (!DesktopSession::canRun(&reason))
            QSKIP(qPrintable(reason));
        m_session = std::make_unique<DesktopSession>();
        QVERIFY2(m_session->isReady(), qPrintable(m_session->errorText()));
        QVERIFY(m_session->prepare(m_session->settingsFor(DesktopSession::Server::sftp)));
        m_notifications = std::make_unique<NotificationLog>();
        QVERIFY(m_notifications->isWatching());
        startPellidor();
    }

    void cleanupTestCase() {
        // Nothing the program wrote ever shows the password.
        if (m_pellidor && m_session) {
            QVERIFY(!m_pellidor->lines().join(u'\n').contains(m_session->password()));
            QVERIFY(!m_pellidor->errorOutput().contains(m_session->password()));
        }
    }

    // The menu before watching, with the settings an earlier run left: the header, the status,
    // and every row enabled (Recent Uploads is a submenu); then watching started from it.
    void menuStartsWatching() {
        QCOMPARE(
            m_menu->outline(),
            (QStringList{u"(Monitoring Inactive)"_s, u"(Ready)"_s, u"-"_s, u"Start Monitoring"_s,
                         u"Upload from Clipboard"_s, u"Recent Uploads"_s, u"(Retry Now)"_s,
                         u"(Waiting Uploads)"_s, u"-"_s, u"Settings..."_s, u"-"_s, u"Quit"_s}));
        QCOMPARE(m_menu->row(u"Upload from Clipboard"_s)->hint, u"Shift+Super+U"_s);

        const qsizetype from = m_pellidor->lines().size();
        QVERIFY(m_menu->click(u"Start Monitoring"_s));
        QVERIFY(m_pellidor->waitForLine(u"✅ Monitoring started successfully"_s, from));
        QVERIFY(inOrder(m_pellidor->linesFrom(from),
                        {u"🚀 Starting monitoring..."_s, u"🚀 Settings valid: true"_s,
                         u"🚀 Server: 127.0.0.1"_s, u"✅ Monitoring started successfully"_s}));
        QTRY_COMPARE(m_menu->outline().mid(0, 4),
                     (QStringList{u"(Monitoring Active)"_s, u"(Monitoring for screenshots...)"_s,
                                  u"-"_s, u"Stop Monitoring"_s}));
    }

    // The menu's key equivalents, as the shell shows them beside the rows.
    void menuKeyEquivalents() {
        QCOMPARE(m_menu->row(u"Quit"_s)->shortcut, u"Control+Q"_s);
        QCOMPARE(m_menu->row(u"Settings..."_s)->shortcut, u"Control+,"_s);
    }

    // A screenshot saved the two ways screenshot tools save one arrives on the server once,
    // with its bytes, and the user is told in order.
    void screenshotIsUploaded_data() {
        QTest::addColumn<bool>("renamedIntoPlace");
        QTest::newRow("temporary name renamed into place") << true;
        QTest::newRow("written directly") << false;
    }
    void screenshotIsUploaded() {
        QFETCH(bool, renamedIntoPlace);
        const QString name = renamedIntoPlace ? u"Screenshot 2026-12-18 at 10.00.01.png"_s
                                              : u"Screenshot 2026-12-18 at 10.00.02.png"_s;
        const QByteArray bytes = screenshotBytes(renamedIntoPlace ? 1 : 2);
        const QString target = DesktopSession::desktopFolder() + u'/' + name;
        const qsizetype lines = m_pellidor->lines().size();
        const qsizetype shown = m_notifications->notifications().size();
        if (renamedIntoPlace) {
            const QString partial = DesktopSession::desktopFolder() + u"/.Screenshot-partial.png"_s;
            QVERIFY(writeFile(partial, bytes));
            QVERIFY(QFile::rename(partial, target));
        } else {
            QVERIFY(writeFile(target, bytes));
        }

        awaitNotifications(shown, {u"Uploading Screenshot"_s, u"✅ Screenshot Uploaded"_s});
        QCOMPARE(readFile(sftpFolder() + u'/' + name), bytes);
        checkUploaded(name, name);
        QCOMPARE(m_notifications->notifications().last().body,
                 u"URL copied to clipboard: "_s + clipboardText());
        QVERIFY(inOrder(m_pellidor->linesFrom(lines),
                        {u"✅ New screenshot detected: "_s + name,
                         u"📤 Triggering upload callback for: "_s + name,
                         u"🎯 handleNewScreenshot called for: "_s + name}));
        // Once: a later rescan of the folder does not send it again.
        QTest::qWait(1500);
        QCOMPARE(m_notifications->notifications().size(), shown + 2);
        QCOMPARE(m_pellidor->linesFrom(lines).count(u"✅ New screenshot detected: "_s + name), 1);
    }

    // What the clipboard holds, uploaded with the global shortcut pressed.
    void shortcutUploadsTheClipboard_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << u"text"_s;
        QTest::newRow("file") << u"file"_s;
        QTest::newRow("image") << u"image"_s;
    }
    void shortcutUploadsTheClipboard() {
        QFETCH(QString, kind);
        const QStringList before = QDir(sftpFolder()).entryList(QDir::Files);
        const qsizetype lines = m_pellidor->lines().size();
        const qsizetype shown = m_notifications->notifications().size();
        std::unique_ptr<ClipboardOwner> owner;
        QByteArray expected;
        QString found;
        QString started;
        QString display;
        if (kind == u"text") {
            expected = "copied text, ünïcode and all\n";
            owner = std::make_unique<ClipboardOwner>(expected, u"UTF8_STRING"_s);
            found = u"📋 Found text in clipboard, creating text file"_s;
            started = u"Uploading Text"_s;
            display = u"clipboard text"_s;
        } else if (kind == u"file") {
            const QString path = TestSupport::testRoot() + u"/report of the day.pdf"_s;
            expected = "%PDF-1.4 not really\n";
            QVERIFY(writeFile(path, expected));
            owner = std::make_unique<ClipboardOwner>(QUrl::fromLocalFile(path).toEncoded() + "\r\n",
                                                     u"text/uri-list"_s);
            found = u"📋 Found file URL in clipboard: report of the day.pdf"_s;
            started = u"Uploading from Clipboard"_s;
            display = u"report of the day.pdf"_s;
        } else {
            expected = screenshotBytes(3);
            owner = std::make_unique<ClipboardOwner>(expected, u"image/png"_s);
            found = u"📋 Found image in clipboard, creating PNG file"_s;
            started = u"Uploading Image"_s;
            display = u"clipboard image"_s;
        }
        QCOMPARE(TestSupport::runProgram(u"/usr/bin/xdotool"_s, {u"key"_s, u"super+shift+u"_s}), 0);
        awaitNotifications(shown, {started, u"✅ Screenshot Uploaded"_s});
        QVERIFY(inOrder(m_pellidor->linesFrom(lines), {u"📋 Upload clipboard triggered"_s, found}));

        QStringList added = QDir(sftpFolder()).entryList(QDir::Files);
        for (const QString& old : before)
            added.removeAll(old);
        QCOMPARE(added.size(), 1);
        const QByteArray arrived = readFile(sftpFolder() + u'/' + added.first());
        if (kind == u"image") {
            // Written anew as PNG: the same picture, not necessarily the same bytes.
            QCOMPARE(QImage::fromData(arrived, "PNG"), QImage::fromData(expected, "PNG"));
            QVERIFY(added.first().startsWith(u"clipboard_"_s) && added.first().endsWith(u".png"_s));
        } else {
            QCOMPARE(arrived, expected);
            if (kind == u"text")
                QVERIFY(added.first().startsWith(u"clipboard_"_s) &&
                        added.first().endsWith(u".txt"_s));
            else
                QCOMPARE(added.first(), u"report of the day.pdf"_s);
        }
        owner.reset();
        checkUploaded(added.first(), display);
    }

    // Started again while it runs, as from its desktop entry: the running one shows its settings
    // window and the second start ends at once with status 0.
    void secondStartShowsTheSettings() {
        QVERIFY(settingsWindow(0).isEmpty());
        PellidorProcess second(QStringLiteral(PELLIDOR_PROGRAM));
        QVERIFY(second.start());
        QTRY_VERIFY_WITH_TIMEOUT(!second.isRunning(), 10000);
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY2(!settingsWindow().isEmpty(), "the running Pellidor showed no settings window");
        QVERIFY(m_pellidor->isRunning());
    }

    // The settings window, opened from the menu and used as a user does, with the mouse and
    // the keyboard: another protocol and server saved, the settings on disk, and the next
    // screenshot going to the other server.
    void settingsWindowSwitchesServer() {
        if (!haveSettingsWindow)
            QSKIP("the settings window is not there yet");
        // Shown already by the second start: the menu brings it forward.
        QVERIFY(m_menu->click(u"Settings..."_s));
        const QString window = settingsWindow();
        QVERIFY2(!window.isEmpty(), "no settings window appeared");
        // Fields as laid out on the Server tab (the window's own coordinates).
        const auto clickAt = [&](int x, int y) {
            return xdotool({u"mousemove"_s, u"--window"_s, window, QString::number(x),
                            QString::number(y), u"click"_s, u"1"_s});
        };
        const auto replaceText = [&](const QString& text) {
            return xdotool({u"key"_s, u"ctrl+a"_s}) &&
                   xdotool({u"type"_s, u"--delay"_s, u"5"_s, text});
        };
        UploadSettings expected = m_session->settingsFor(DesktopSession::Server::ftp);
        expected.hostname = u"localhost"_s; // the FTP server by its name this time
        QVERIFY(clickAt(57, 158));          // protocol: FTP
        QVERIFY(clickAt(186, 222));         // hostname
        QVERIFY(replaceText(expected.hostname));
        QVERIFY(xdotool({u"key"_s, u"Tab"_s})); // port
        QVERIFY(replaceText(QString::number(expected.port)));
        // Passive mode, user name and password are kept as they are.
        QVERIFY(xdotool({u"key"_s, u"Tab"_s, u"Tab"_s, u"Tab"_s, u"Tab"_s})); // remote path
        QVERIFY(replaceText(expected.remotePath));
        QVERIFY(xdotool({u"key"_s, u"Tab"_s})); // public URL base
        QVERIFY(replaceText(expected.publicURLBase));
        QVERIFY(clickAt(421, 495)); // Save

        QTRY_VERIFY2(
            UploadSettings::load() == expected,
            (UploadSettings::load().toJson() + "\nexpected:\n" + expected.toJson()).constData());
        const QString name = u"Screenshot 2026-12-18 at 10.00.05.png"_s;
        const QByteArray bytes = screenshotBytes(5);
        const qsizetype shown = m_notifications->notifications().size();
        QVERIFY(writeFile(DesktopSession::desktopFolder() + u'/' + name, bytes));
        awaitNotifications(shown, {u"Uploading Screenshot"_s, u"✅ Screenshot Uploaded"_s});
        QCOMPARE(readFile(m_session->uploadFolder(DesktopSession::Server::ftp) + u'/' + name),
                 bytes);
        QVERIFY(!QFile::exists(sftpFolder() + u'/' + name));
        checkUploaded(name, name, DesktopSession::Server::ftp);
    }

    // Quitting from the menu while an upload waits on a server that never answers: the program
    // is gone at once, and so are its transfer program and its temporary files.
    void quitDuringAnUpload() {
        QTcpServer silent; // listens, and never says a word
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        UploadSettings settings = m_session->settingsFor(DesktopSession::Server::ftp);
        settings.port = silent.serverPort();
        QVERIFY(m_session->prepare(settings));
        m_menu->click(u"Quit"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!m_pellidor->isRunning(), 20000);
        startPellidor();
        QVERIFY(m_menu->click(u"Start Monitoring"_s));
        QVERIFY(m_pellidor->waitForLine(u"✅ Monitoring started successfully"_s));

        const QString name = u"Screenshot 2026-12-18 at 10.00.09.png"_s;
        QVERIFY(writeFile(DesktopSession::desktopFolder() + u'/' + name, screenshotBytes(9)));
        QTRY_VERIFY_WITH_TIMEOUT(!m_pellidor->children().isEmpty(), 20000);
        const QList<qint64> children = m_pellidor->children();
        // curl reads its credentials from its standard input: the FTP upload writes no file of
        // its own, and none may be left afterwards.

        QVERIFY(m_menu->click(u"Quit"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!m_pellidor->isRunning(), 1000);
        QCOMPARE(m_pellidor->process().exitStatus(), QProcess::NormalExit);
        for (const qint64 child : children)
            QTRY_VERIFY2_WITH_TIMEOUT(processGone(child), "a transfer program outlived Pellidor",
                                      1000);
        QCOMPARE(temporaryFiles(), QStringList());
    }
};

QTEST_GUILESS_MAIN(DesktopTest)
#include "tst_desktop.moc"
