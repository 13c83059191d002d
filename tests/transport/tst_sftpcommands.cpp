#include "SftpCommands.h"
#include "SftpUpload.h"
#include "SystemError.h"
#include "TestSupport.h"
#include "UploadError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <optional>

Q_DECLARE_METATYPE(std::optional<UploadError>)

// How QCOMPARE shows a verdict.
char* toString(const std::optional<UploadError>& verdict) {
    return qstrdup(verdict ? qPrintable(verdict->errorDescription()) : "success");
}

using namespace SftpCommands;

namespace {

UploadSettings settingsFor(const QString& user, const QString& host, const QString& folder) {
    UploadSettings settings;
    settings.serverType = UploadSettings::ServerType::sftp;
    settings.username = user;
    settings.hostname = host;
    settings.remotePath = folder;
    settings.port = 2222;
    return settings;
}

// What a real Tcl interpreter makes of `escaped` inside a double-quoted string.
QByteArray tclReading(const QString& escaped) {
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("read.exp"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral("puts -nonewline \"%1\"\nflush stdout\n").arg(escaped).toUtf8());
    file.close();
    QByteArray out;
    if (TestSupport::runProgram(QStringLiteral("/usr/bin/expect"), {QStringLiteral("-f"), script},
                                &out) != 0)
        return QByteArrayLiteral("<expect failed>");
    return out;
}

} // namespace

class SftpCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void batchFile_data() {
        QTest::addColumn<QString>("localPath");
        QTest::addColumn<QString>("remotePath");
        QTest::addColumn<QString>("remoteName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/tmp/a.png"
                               << "/uploads"
                               << "a.png"
                               << "cd \"/uploads\"\nlcd \"/tmp\"\nput \"./a.png\" "
                                  "\"T.part\"\nrename \"T.part\" \"a.png\"\nbye";
        QTest::newRow("empty folder")
            << "/tmp/a.png"
            << ""
            << "a.png"
            << "cd \nlcd \"/tmp\"\nput \"./a.png\" \"T.part\"\nrename \"T.part\" \"a.png\"\nbye";
        QTest::newRow("folder with a blank")
            << "/tmp/My Shots/a b.png"
            << "My Shots"
            << "a.png"
            << "cd \"My Shots\"\nlcd \"/tmp/My Shots\"\nput \"./a b.png\" \"T.part\"\nrename "
               "\"T.part\" \"a.png\"\nbye";
        QTest::newRow("quotes and backslashes everywhere")
            << "/tmp/\"q\\/x\\y\".png"
            << "/up \"q\"\\"
            << "say \"hi\".png"
            << "cd \"/up \\\"q\\\"\\\\\"\nlcd \"/tmp/\\\"q\\\\\"\n"
               "put \"./x\\\\y\\\".png\" \"T.part\"\nrename \"T.part\" \"say \\\"hi\\\".png\"\nbye";
        QTest::newRow("folder kept as stored")
            << "/a"
            << " /up "
            << "b"
            << "cd \" /up \"\nlcd \"/\"\nput \"./a\" \"T.part\"\nrename \"T.part\" \"b\"\nbye";
        QTest::newRow("name read as an option") << "/tmp/-r.png"
                                                << "/up"
                                                << "-r.png"
                                                << "cd \"/up\"\nlcd \"/tmp\"\nput \"./-r.png\" "
                                                   "\"T.part\"\nrename \"T.part\" "
                                                   "\"-r.png\"\nbye";
        // A path ending in "/." or "/" is the folder itself, never "." in its parent.
        QTest::newRow("path ending in /.")
            << "/tmp/shots/."
            << "/up"
            << "b"
            << "cd \"/up\"\nlcd \"/tmp\"\nput \"./shots\" \"T.part\"\nrename \"T.part\" \"b\"\nbye";
        QTest::newRow("path ending in /")
            << "/tmp/shots/"
            << "/up"
            << "b"
            << "cd \"/up\"\nlcd \"/tmp\"\nput \"./shots\" \"T.part\"\nrename \"T.part\" \"b\"\nbye";
    }
    void batchFile() {
        QFETCH(QString, localPath);
        QFETCH(QString, remotePath);
        QFETCH(QString, remoteName);
        QFETCH(QString, expected);
        QCOMPARE(batchFileText(localPath, remotePath, remoteName, QStringLiteral("T.part")),
                 expected);
    }

    void refusal_data() {
        QTest::addColumn<QString>("localPath");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("remoteName");
        QTest::addColumn<bool>("refused");
        QTest::newRow("ordinary") << "/tmp/a b.png"
                                  << "me"
                                  << "/up"
                                  << "a b.png" << false;
        QTest::newRow("dash inside the user") << "/a"
                                              << "me-too"
                                              << "/"
                                              << "a" << false;
        QTest::newRow("empty user") << "/a"
                                    << ""
                                    << "/"
                                    << "a" << false;
        QTest::newRow("line feed in the local path") << "/a\n"
                                                     << "me"
                                                     << "/"
                                                     << "a" << true;
        QTest::newRow("carriage return in the name") << "/a"
                                                     << "me"
                                                     << "/"
                                                     << "a\rb" << true;
        QTest::newRow("line feed in the folder") << "/a"
                                                 << "me"
                                                 << "/up\nrm important"
                                                 << "a" << true;
        QTest::newRow("user read as an option") << "/a"
                                                << "-oProxyCommand=touch /tmp/owned"
                                                << "/"
                                                << "a" << true;
        const QString nul(QChar(u'\0'));
        QTest::newRow("local path names no file") << "/."
                                                  << "me"
                                                  << "/"
                                                  << "a" << true;
        QTest::newRow("local path above the root") << "/.."
                                                   << "me"
                                                   << "/"
                                                   << "a" << true;
        QTest::newRow("NUL in the local path") << "/a" + nul + "b"
                                               << "me"
                                               << "/"
                                               << "a" << true;
        QTest::newRow("NUL in the folder") << "/a"
                                           << "me"
                                           << "/up" + nul << "a" << true;
        QTest::newRow("NUL in the name") << "/a"
                                         << "me"
                                         << "/" << nul + "a" << true;
        // The lines as sftp reads them: 'cd "…"' is 5 bytes more than the folder,
        // 'lcd "…"' 6 more than the local folder, 'rename "<temporary name>" "…"' 62 more
        // than the name.
        const int longest = int(longestBatchLine);
        QTest::newRow("longest remote folder")
            << "/a"
            << "me" << QString(longest - 5, u'f') << "a" << false;
        QTest::newRow("remote folder one byte longer")
            << "/a"
            << "me" << QString(longest - 4, u'f') << "a" << true;
        QTest::newRow("longest local folder") << u'/' + QString(longest - 7, u'l') + "/a"
                                              << "me"
                                              << "/"
                                              << "a" << false;
        QTest::newRow("local folder one byte longer") << u'/' + QString(longest - 6, u'l') + "/a"
                                                      << "me"
                                                      << "/"
                                                      << "a" << true;
        QTest::newRow("longest name") << "/a"
                                      << "me"
                                      << "/" << QString(longest - 62, u'n') << false;
        QTest::newRow("name one byte longer") << "/a"
                                              << "me"
                                              << "/" << QString(longest - 61, u'n') << true;
        QTest::newRow("length counted in bytes")
            << "/a"
            << "me"
            << "/" << QString((longest - 61) / 2 + 1, u'ä') << true;
    }
    void refusal() {
        QFETCH(QString, localPath);
        QFETCH(QString, user);
        QFETCH(QString, folder);
        QFETCH(QString, remoteName);
        QFETCH(bool, refused);
        const auto verdict = SftpCommands::refusal(
            localPath, settingsFor(user, QStringLiteral("h"), folder), remoteName);
        QCOMPARE(verdict.has_value(), refused);
        if (refused)
            QCOMPARE(verdict->kind(), UploadError::Kind::uploadFailed);
    }

    void keyArgumentsInTheirOrder() {
        const QStringList expected{
            "-b",
            "/run/b.txt",
            "-oPort=2222",
            "-oStrictHostKeyChecking=accept-new",
            "-oBatchMode=yes",
            "-oConnectTimeout=30",
            "me@ host ",
        };
        QCOMPARE(keyArguments(QStringLiteral("/run/b.txt"),
                              settingsFor(QStringLiteral("me"), QStringLiteral(" host "), {}), {}),
                 expected);
        TransferLimits shorter;
        shorter.sftpConnectTimeout = std::chrono::milliseconds(1500);
        QCOMPARE(keyArguments({}, settingsFor({}, {}, {}), shorter).at(5),
                 QStringLiteral("-oConnectTimeout=2"));
    }

    void escapeForExpect_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("untouched") << "plain text -r 'x' ; # ~"
                                   << "plain text -r 'x' ; # ~";
        QTest::newRow("each special") << "\\\"$[]{}"
                                      << "\\\\\\\"\\$\\[\\]\\{\\}";
        QTest::newRow("backslash before quote") << "\\\""
                                                << "\\\\\\\"";
        QTest::newRow("command substitution") << "[exec id]"
                                              << "\\[exec id\\]";
        QTest::newRow("variable") << "$env(HOME)"
                                  << "\\$env(HOME)";
    }
    void escapeForExpect() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(SftpCommands::escapeForExpect(text), escaped);
    }

    // The escaped text, read back by Tcl itself, is the original: nothing is substituted or
    // run, and the string does not end early.
    void tclReadsTheEscapedTextBackUnchanged_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("all specials") << "p\"a$s[s]{w}\\o rd";
        QTest::newRow("command") << "[exec touch /tmp/pellidor-owned]";
        QTest::newRow("closing quote then command") << "\"; exec touch /tmp/pellidor-owned; \"";
        QTest::newRow("trailing backslash") << "end\\";
        QTest::newRow("leading dash") << "-nobreak";
        QTest::newRow("non-ASCII") << "pässwörd ✓";
    }
    void tclReadsTheEscapedTextBackUnchanged() {
        QFETCH(QString, text);
        QCOMPARE(tclReading(SftpCommands::escapeForExpect(text)), text.toUtf8());
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/pellidor-owned")));
    }

    void expectScriptLineByLine() {
        const QString script =
            expectScriptText(QStringLiteral("/run/p/sftp_batch_X.txt"),
                             settingsFor(QStringLiteral("me [x]"), QStringLiteral("$host"), {}),
                             QStringLiteral("-pw\"$"), {});
        const QStringList expected{
            "#!/usr/bin/expect -f",
            "set timeout 60",
            "spawn sftp -oBatchMode=no -b \"/run/p/sftp_batch_X.txt\" -oPort=2222 "
            "-oStrictHostKeyChecking=accept-new -oConnectTimeout=30 -oPubkeyAuthentication=no "
            "\"me \\[x\\]@\\$host\"",
            "expect {",
            "    timeout {",
            "        puts \"Connection timed out\"",
            "        exit 1",
            "    }",
            "    \"sftp> \" {",
            "        expect {",
            "            timeout {",
            "                puts \"Connection timed out\"",
            "                exit 1",
            "            }",
            "            eof",
            "        }",
            "    }",
            "    \"password:\" {",
            "        send -- \"-pw\\\"\\$\\r\"",
            "        exp_continue",
            "    }",
            "    \"Password:\" {",
            "        send -- \"-pw\\\"\\$\\r\"",
            "        exp_continue",
            "    }",
            "    \"Permission denied\" {",
            "        exit 2",
            "    }",
            "    eof",
            "}",
            "catch wait result",
            "exit [lindex $result 3]",
        };
        QCOMPARE(script.split(QLatin1Char('\n')), expected);
        QVERIFY(!script.endsWith(QLatin1Char('\n')));

        TransferLimits shorter;
        shorter.expectPromptTimeout = std::chrono::milliseconds(2000);
        shorter.sftpConnectTimeout = std::chrono::milliseconds(1000);
        const QStringList lines =
            expectScriptText({}, settingsFor({}, {}, {}), {}, shorter).split(QLatin1Char('\n'));
        QCOMPARE(lines.at(1), QStringLiteral("set timeout 2"));
        QVERIFY(lines.at(2).contains(QLatin1String(" -oConnectTimeout=1 ")));
        QCOMPARE(lines.at(18), QStringLiteral("        send -- \"\\r\""));
    }

    void findExpectTakesTheFirstEntryThatExists() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("usr-bin-expect"));
        const QString second = dir.filePath(QStringLiteral("homebrew-expect"));
        const QString third = dir.filePath(QStringLiteral("local-expect"));
        QFile(second).open(QIODevice::WriteOnly);
        QFile(third).open(QIODevice::WriteOnly);
        QCOMPARE(findExpect({first, second, third}), std::optional<QString>(second));
        QCOMPARE(findExpect({first}), std::nullopt);
        QCOMPARE(expectPaths(), QStringList({"/usr/bin/expect", "/opt/homebrew/bin/expect",
                                             "/usr/local/bin/expect"}));
    }

    void judgeKeyAttempt_data() {
        QTest::addColumn<QString>("standardError");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<std::optional<UploadError>>("verdict");
        const QString added = QStringLiteral(
            "Warning: Permanently added '[127.0.0.1]:2222' (ED25519) to the list of known "
            "hosts.\n");
        // A server's login banner reaches standard error on every login, also in batch mode.
        const QString banner = QStringLiteral("Authorised use only. Report errors to "
                                              "admin@example.org.\r\n");
        QTest::newRow("quiet success") << QString() << 0 << std::optional<UploadError>();
        QTest::newRow("first contact") << added << 0 << std::optional<UploadError>();
        QTest::newRow("banner") << banner << 0 << std::optional<UploadError>();
        QTest::newRow("first contact to a banner server")
            << added + banner << 0 << std::optional<UploadError>();
        QTest::newRow("first contact, then a failure")
            << added << 1
            << std::optional(UploadError::uploadFailed("SFTP process exited with code 1"));
        QTest::newRow("banner, then a denial")
            << banner + "me@127.0.0.1: Permission denied (publickey).\r\n"
            << 255
            << std::optional(UploadError::uploadFailed(
                   banner + "me@127.0.0.1: Permission denied (publickey).\r\n"));
        QTest::newRow("denied") << "Permission denied (publickey,password).\r\n"
                                << 255
                                << std::optional(UploadError::uploadFailed(
                                       "Permission denied (publickey,password).\r\n"));
        QTest::newRow("silent 255")
            << QString() << 255
            << std::optional(UploadError::uploadFailed("SFTP process exited with code 255"));
    }
    void judgeKeyAttempt() {
        QFETCH(QString, standardError);
        QFETCH(int, exitStatus);
        QFETCH(std::optional<UploadError>, verdict);
        QCOMPARE(SftpCommands::judgeKeyAttempt(standardError, exitStatus), verdict);
    }

    void judgePasswordAttempt_data() {
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("standardError");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<std::optional<UploadError>>("verdict");
        const auto none = std::optional<UploadError>();
        const auto failed =
            std::optional(UploadError::uploadFailed("SFTP authentication or upload failed"));
        const auto denied = std::optional(UploadError::authenticationFailed());
        const auto timedOut = std::optional(UploadError::timeout());
        QTest::newRow("success") << "me@h's password: \r\nsftp> bye\r\n"
                                 << "" << 0 << none;
        QTest::newRow("our own names echoed")
            << "spawn sftp -b \"/run/timed out/b.txt\" \"Permission denied@h\"\r\n"
               "me@h's password: \r\n"
               "sftp> cd \"/Authentication failed\"\r\n"
               "sftp> put \"/tmp/timed out.png\" \"Permission denied.png\"\r\n"
               "sftp> bye\r\n"
            << "" << 0 << none;
        QTest::newRow("silent server") << "Connection timed out during banner exchange\r\n"
                                       << "" << 255 << timedOut;
        QTest::newRow("expect's own time-out") << "Connection timed out\r\n"
                                               << "" << 1 << timedOut;
        QTest::newRow("status 0 whatever the output says")
            << "Authorised use only. Permission denied to anyone else.\r\n"
               "me@h's password: \r\nx timed out y\r\n"
            << "Authentication failed" << 0 << none;
        QTest::newRow("a failure that quotes a name")
            << "sftp> put \"/tmp/a.png\" \"timed out.png\"\r\n"
               "dest open \"/up/timed out.png\": Failure\r\n"
            << "" << 1 << failed;
        QTest::newRow("wrong password")
            << "me@h's password: \r\nPermission denied, please try again.\r\n"
            << "" << 2 << denied;
        QTest::newRow("write denied") << "sftp> put \"/a\" \"b\"\r\n"
                                         "dest open \"/up/b\": Permission denied\r\n"
                                      << "" << 1 << denied;
        QTest::newRow("authentication failed on stderr") << ""
                                                         << "Authentication failed.\n"
                                                         << 255 << denied;
        QTest::newRow("missing folder")
            << "sftp> cd \"/nope\"\r\nstat remote: No such file or directory\r\n"
            << "" << 1 << failed;
        QTest::newRow("changed host key") << "Host key verification failed.\r\n"
                                          << "" << 255 << failed;
    }
    void judgePasswordAttempt() {
        QFETCH(QString, standardOutput);
        QFETCH(QString, standardError);
        QFETCH(int, exitStatus);
        QFETCH(std::optional<UploadError>, verdict);
        QCOMPARE(SftpCommands::judgePasswordAttempt(standardOutput, standardError, exitStatus),
                 verdict);
    }

    // A removal's run: the exit status first; sftp's echo tells a login; its words on the file
    // tell a file already gone from one that stays, whatever the name holds.
    void judgeRemoval_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("reason");
        using V = RemovalReport::Verdict;
        const QString echo = QStringLiteral("sftp> cd \"/up\"\nsftp> rm \"a: b.png\"\n");
        QTest::newRow("removed, whatever is said")
            << echo + QStringLiteral("remote delete /up/a: b.png: Permission denied") << 0
            << int(V::removed) << QString();
        QTest::newRow("gone, through a terminal")
            << QStringLiteral("sftp> cd \"/up\"\r\nremote delete /up/a: b.png: No such file or "
                              "directory\r\r\n")
            << 1 << int(V::gone) << QString();
        QTest::newRow("kept") << echo +
                                     QStringLiteral("remote delete /up/a: b.png: Permission denied")
                              << 1 << int(V::refused) << QStringLiteral("Permission denied");
        QTest::newRow("the folder cannot be entered")
            << QStringLiteral("sftp> cd \"/up\"\nstat remote: No such file or directory") << 1
            << int(V::refused) << QStringLiteral("stat remote: No such file or directory");
        QTest::newRow("no login") << QStringLiteral(
                                         "remote delete /up/a: b.png: No such file or directory\n"
                                         "Permission denied (publickey,password).")
                                  << 255 << int(V::notLoggedIn)
                                  << QStringLiteral("Permission denied (publickey,password).");
    }
    void judgeRemoval() {
        QFETCH(QString, output);
        QFETCH(int, exitStatus);
        QFETCH(int, verdict);
        QFETCH(QString, reason);
        const RemovalReport report =
            SftpCommands::judgeRemoval(output, exitStatus, QStringLiteral("a: b.png"));
        QCOMPARE(int(report.verdict), verdict);
        QCOMPARE(report.reason, reason);
    }

    void renderError_data() {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("rendering");
        QTest::newRow("text with a line feed and quotes")
            << std::make_exception_ptr(
                   UploadError::uploadFailed("Permission denied (publickey).\nsaid \"no\"\\"))
            << "uploadFailed(\"Permission denied (publickey).\\nsaid \\\"no\\\"\\\\\")";
        QTest::newRow("connection") << std::make_exception_ptr(UploadError::connectionFailed(""))
                                    << "connectionFailed(\"\")";
        QTest::newRow("timeout") << std::make_exception_ptr(UploadError::timeout()) << "timeout";
        QTest::newRow("authentication")
            << std::make_exception_ptr(UploadError::authenticationFailed())
            << "authenticationFailed";
        QTest::newRow("platform error")
            << std::make_exception_ptr(SystemError("Cannot create /run/x: No space left"))
            << "Cannot create /run/x: No space left";
    }
    void renderError() {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, rendering);
        QCOMPARE(SftpCommands::renderError(error), rendering);
    }

    // What sftp could log in with: a key of the default names, a configuration that names
    // one (or an agent, or other files), an agent's socket.
    void keysMayWorkOnlyWithAKeyOrAnAgent_data() {
        QTest::addColumn<QStringList>("files"); // names under .ssh, "config=TEXT" for the config
        QTest::addColumn<bool>("agent");        // SSH_AUTH_SOCK names a socket that is there
        QTest::addColumn<bool>("expected");
        QTest::newRow("no .ssh") << QStringList{} << false << false;
        QTest::newRow("known hosts only") << QStringList{"known_hosts"} << false << false;
        QTest::newRow("a public half only") << QStringList{"id_ed25519.pub"} << false << false;
        QTest::newRow("a private key") << QStringList{"id_rsa"} << false << true;
        QTest::newRow("a key of another name, unnamed")
            << QStringList{"work_key", "config=Host *\n  User me\n"} << false << false;
        QTest::newRow("named in the config")
            << QStringList{"work_key", "config=Host server\n  IdentityFile ~/.ssh/work_key\n"}
            << false << true;
        QTest::newRow("named with = and in lower case")
            << QStringList{"config=identityfile=/keys/k"} << false << true;
        QTest::newRow("a configuration taken in")
            << QStringList{"config=Include conf.d/*"} << false << true;
        QTest::newRow("commented out")
            << QStringList{"config=# IdentityFile ~/.ssh/k\n"} << false << false;
        QTest::newRow("an agent") << QStringList{} << true << true;
        QTest::newRow("a config that is a FIFO") << QStringList{"fifo=config"} << false << false;
    }
    void keysMayWorkOnlyWithAKeyOrAnAgent() {
        QFETCH(QStringList, files);
        QFETCH(bool, agent);
        QFETCH(bool, expected);
        QTemporaryDir home;
        const QString ssh = home.filePath(QStringLiteral(".ssh"));
        if (!files.isEmpty())
            QVERIFY(QDir().mkpath(ssh));
        for (const QString& entry : files) {
            if (entry.startsWith(QStringLiteral("fifo="))) {
                QCOMPARE(::mkfifo(QFile::encodeName(ssh + u'/' + entry.mid(5)).constData(), 0600),
                         0);
                continue;
            }
            const bool config = entry.startsWith(QStringLiteral("config="));
            QFile file(ssh + u'/' + (config ? QStringLiteral("config") : entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(config ? entry.mid(7).toUtf8() : QByteArray("key"));
        }
        // A socket that is listened on, as an agent's is; and one that was never made.
        const QString socketPath = home.filePath(QStringLiteral("agent.sock"));
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listener >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(socketPath).constData(),
                 sizeof address.sun_path);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const QString agentSocket = agent ? socketPath : home.filePath(QStringLiteral("gone.sock"));
        QCOMPARE(SftpUpload::keysMayWork(home.path(), agentSocket), expected);
        ::close(listener);
    }
};

QTEST_GUILESS_MAIN(SftpCommandsTest)
#include "tst_sftpcommands.moc"
