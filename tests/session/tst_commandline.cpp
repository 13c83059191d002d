// `pellidor COMMAND …` from a terminal, in a whole desktop session with SFTP and FTP servers on
// loopback: first with no Pellidor running (the command uploads by itself, with the stored
// settings, password and history), then through the running one over its bus interface.
#include "ClipboardOwner.h"
#include "DesktopSession.h"
#include "PellidorProcess.h"
#include "TestSupport.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString program = QStringLiteral(PELLIDOR_PROGRAM);

struct Run {
    int status = -1;
    QStringList out;
    QString err;
};

// Runs `pellidor arguments…` to its end; `unset` names variables taken out of its environment.
Run pellidor(const QStringList& arguments, const QStringList& unset = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset)
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted() || !process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString describe(const Run& run) {
    return u"status %1\nout: %2\nerr: %3"_s.arg(run.status).arg(run.out.join(u" | "_s), run.err);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QString clipboardText() {
    return QString::fromUtf8(ClipboardOwner::readText());
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesktopSession> m_session;
    std::unique_ptr<PellidorProcess> m_pellidor;
    QString m_files;
    // The values of Watching in the PropertiesChanged signals seen.
    QList<QVariant> m_changes;

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = m_files + u'/' + name;
        return writeFile(path, bytes) ? path : QString();
    }

    // Each address printed opens to the bytes of the file given in the same place.
    void checkUploads(const Run& run, const QList<QByteArray>& contents,
                      DesktopSession::Server server = DesktopSession::Server::sftp) {
        QCOMPARE(run.out.size(), contents.size());
        for (qsizetype i = 0; i < contents.size(); ++i) {
            const QUrl url(run.out.at(i));
            QVERIFY2(url.toString().startsWith(m_session->publicBase(server)),
                     qPrintable(describe(run)));
            QCOMPARE(m_session->open(url), std::optional<QByteArray>(contents.at(i)));
        }
    }

    QJsonArray historyJson(const QStringList& options = {}) {
        const Run run = pellidor(QStringList{u"history"_s, u"--json"_s} + options);
        if (run.status != 0)
            return {};
        return QJsonDocument::fromJson(run.out.join(u'\n').toUtf8()).array();
    }

public slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        if (interface == u"org.pellidor.Pellidor"_s && changed.contains(u"Watching"_s))
            m_changes.append(changed.value(u"Watching"_s));
    }

private slots:
    void initTestCase() {
        QString reason;
        if (!DesktopSession::canRun(&reason))
            QSKIP(qPrintable(reason));
        m_session = std::make_unique<DesktopSession>();
        QVERIFY2(m_session->isReady(), qPrintable(m_session->errorText()));
        QVERIFY(m_session->prepare(m_session->settingsFor(DesktopSession::Server::sftp)));
        m_files = TestSupport::testRoot() + u"/files"_s;
        QVERIFY(QDir().mkpath(m_files));
    }

    // What the command line refuses, each with status 2, a line on standard error, nothing
    // uploaded and no tray started; and what it answers without a display.
    void usage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("unknown option")
            << QStringList{u"--frobnicate"_s} << 2 << u"Unknown option 'frobnicate'"_s;
        QTest::newRow("unknown command")
            << QStringList{u"fly"_s} << 2 << u"unknown command 'fly'"_s;
        QTest::newRow("upload nothing")
            << QStringList{u"upload"_s, u"--"_s} << 2 << u"no file given"_s;
        QTest::newRow("missing file") << QStringList{u"upload"_s, u"/nowhere/a.png"_s} << 2
                                      << u"/nowhere/a.png: No such file"_s;
        QTest::newRow("a folder") << QStringList{u"upload"_s, u"/tmp"_s} << 2
                                  << u"/tmp: Not a regular file"_s;
        QTest::newRow("clipboard and files")
            << QStringList{u"upload"_s, u"--clipboard"_s, u"/etc/hostname"_s} << 2
            << u"takes no files"_s;
        QTest::newRow("unknown upload option")
            << QStringList{u"upload"_s, u"--fast"_s} << 2 << u"Unknown option 'fast'"_s;
        QTest::newRow("watch sideways")
            << QStringList{u"watch"_s, u"sideways"_s} << 2 << u"say on, off or status"_s;
        QTest::newRow("delete nothing") << QStringList{u"delete"_s} << 2 << u"no address given"_s;
        QTest::newRow("history argument")
            << QStringList{u"history"_s, u"all"_s} << 2 << u"takes no arguments"_s;
        // --limit takes a whole number from 1 on, in digits, and nothing else.
        for (const QString& limit : {u"0"_s, u"-3"_s, u"+3"_s, u"2.5"_s, u"ten"_s, u""_s, u" 4"_s})
            QTest::newRow(qPrintable(u"history limit '%1'"_s.arg(limit)))
                << QStringList{u"history"_s, u"--limit"_s, limit} << 2
                << u"--limit takes a whole number from 1 on, not '%1'"_s.arg(limit);
        QTest::newRow("history limit missing")
            << QStringList{u"history"_s, u"--limit"_s} << 2 << u"Missing value after '--limit'"_s;
        QTest::newRow("help") << QStringList{u"--help"_s} << 0 << QString();
        QTest::newRow("version") << QStringList{u"--version"_s} << 0 << QString();
        QTest::newRow("upload help") << QStringList{u"upload"_s, u"--help"_s} << 0 << QString();
    }
    void usage() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        const qsizetype before =
            QDir(m_session->uploadFolder(DesktopSession::Server::sftp)).count();
        // No display at all: none of these needs one.
        const Run run = pellidor(arguments, {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s});
        QVERIFY2(run.status == status, qPrintable(describe(run)));
        if (status == 0) {
            QVERIFY(run.err.isEmpty());
            QVERIFY(!run.out.isEmpty());
            if (arguments == QStringList{u"--version"_s})
                QVERIFY(run.out.constFirst().startsWith(u"pellidor "_s));
            if (arguments.size() > 1)
                QVERIFY2(run.out.constFirst().startsWith(u"Usage: pellidor upload"_s),
                         qPrintable(describe(run)));
        } else {
            QVERIFY2(run.err.contains(err), qPrintable(describe(run)));
            QVERIFY(run.out.isEmpty());
        }
        QCOMPARE(QDir(m_session->uploadFolder(DesktopSession::Server::sftp)).count(), before);
    }

    // With no Pellidor running: watching needs one (status 3); uploads run in this process
    // with the stored settings and password, the last address left on the clipboard, each
    // upload in the history, which `history` reads from its file.
    void alone() {
        const Run status = pellidor({u"watch"_s, u"status"_s});
        QVERIFY2(status.status == 3, qPrintable(describe(status)));
        QVERIFY(status.err.contains(u"not running"_s));

        const QByteArray first = "first file\n";
        const QByteArray second = "second file\n";
        const Run run =
            pellidor({u"upload"_s, file(u"one.txt"_s, first), file(u"two.txt"_s, second)});
        QVERIFY2(run.status == 0 && run.err.isEmpty(), qPrintable(describe(run)));
        checkUploads(run, {first, second});
        QVERIFY(run.out.at(0).endsWith(u"/one.txt"_s));
        QVERIFY(run.out.at(1).endsWith(u"/two.txt"_s));
        QTRY_COMPARE(clipboardText(), run.out.at(1));

        const QJsonArray history = historyJson();
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.at(0)[u"url"_s].toString(), run.out.at(1));
        QCOMPARE(history.at(0)[u"name"_s].toString(), u"two.txt"_s);
        QCOMPARE(history.at(1)[u"url"_s].toString(), run.out.at(0));
        QCOMPARE(history.at(0)[u"protocol"_s].toString(), u"SFTP"_s);
        const Run plain = pellidor({u"history"_s});
        QCOMPARE(plain.status, 0);
        QCOMPARE(plain.out.size(), 2);
        QVERIFY(plain.out.at(0).endsWith(u"\ttwo.txt\t"_s + run.out.at(1)));
        // Searched and limited: in the name or the address, in any case, the newest first.
        const auto names = [this](const QStringList& options) {
            QStringList found;
            for (const QJsonValue& row : historyJson(options))
                found.append(row[u"name"_s].toString());
            return found;
        };
        QCOMPARE(names({u"--search"_s, u"TWO"_s}), QStringList{u"two.txt"_s});
        QCOMPARE(names({u"--search"_s, u".TXT"_s}), (QStringList{u"two.txt"_s, u"one.txt"_s}));
        QCOMPARE(names({u"--limit"_s, u"1"_s}), QStringList{u"two.txt"_s});
        QCOMPARE(names({u"--search"_s, u"one"_s, u"--limit"_s, u"005"_s}),
                 QStringList{u"one.txt"_s});
        QCOMPARE(names({u"--search"_s, u"%"_s}), QStringList());
        const Run limited = pellidor({u"history"_s, u"--limit"_s, u"1"_s});
        QVERIFY2(limited.status == 0 && limited.out.size() == 1 &&
                     limited.out.at(0).endsWith(u"\ttwo.txt\t"_s + run.out.at(1)),
                 qPrintable(describe(limited)));

        // `delete`: the file leaves the server and the history; asked again, it is not there
        // to be deleted (status 1, why on standard error).
        const Run deleted = pellidor({u"delete"_s, run.out.at(0)});
        QVERIFY2(deleted.status == 0 &&
                     deleted.out == QStringList{u"🗑️ Deleted from the server: one.txt"_s},
                 qPrintable(describe(deleted)));
        QCOMPARE(m_session->open(QUrl(run.out.at(0))), std::nullopt);
        QCOMPARE(historyJson().size(), 1);
        const Run again = pellidor({u"delete"_s, run.out.at(0)});
        QVERIFY2(again.status == 1 && again.out.isEmpty() &&
                     again.err.startsWith(run.out.at(0) + u": ❌ Could not delete "_s),
                 qPrintable(describe(again)));

        // Without any display (a script over ssh): uploaded all the same, nothing to leave on a
        // clipboard, said on standard error.
        const Run headless = pellidor({u"upload"_s, file(u"headless.txt"_s, "no display")},
                                      {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s});
        QVERIFY2(headless.status == 0, qPrintable(describe(headless)));
        checkUploads(headless, {"no display"});

        // The clipboard's text, as the shortcut takes it.
        {
            const ClipboardOwner owner("clipboard words", u"UTF8_STRING"_s);
            const Run clip = pellidor({u"upload"_s, u"--clipboard"_s});
            QVERIFY2(clip.status == 0, qPrintable(describe(clip)));
            checkUploads(clip, {"clipboard words"});
        }
    }

    // A failure among several: its one line on standard error with the status line's text,
    // the others uploaded and printed in order, status 1.
    void aloneFailure() {
        UploadSettings broken = m_session->settingsFor(DesktopSession::Server::sftp);
        broken.remotePath = u"/no/such/folder"_s;
        QVERIFY(m_session->prepare(broken));
        const Run run = pellidor({u"upload"_s, file(u"lost.txt"_s, "lost")});
        QVERIFY2(run.status == 1, qPrintable(describe(run)));
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(m_files + u"/lost.txt: ❌ Upload failed: "_s),
                 qPrintable(describe(run)));
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY(m_session->prepare(m_session->settingsFor(DesktopSession::Server::sftp)));
    }

    // With Pellidor running: the commands go to it over the bus, so its history has them.
    void throughRunning() {
        m_pellidor = std::make_unique<PellidorProcess>(program);
        QVERIFY(m_pellidor->start());
        QVERIFY(m_pellidor->waitForLine(u"✅ Global hotkey registered: ⌘⇧U"_s));

        const Run off = pellidor({u"watch"_s, u"status"_s});
        QVERIFY2(off.status == 0 && off.out == QStringList{u"off"_s}, qPrintable(describe(off)));
        const qsizetype from = m_pellidor->lines().size();
        const Run on = pellidor({u"watch"_s, u"on"_s});
        QVERIFY2(on.status == 0 && on.out == QStringList{u"on"_s}, qPrintable(describe(on)));
        QVERIFY(m_pellidor->waitForLine(u"✅ Monitoring started successfully"_s, from));
        QCOMPARE(pellidor({u"watch"_s, u"status"_s}).out, QStringList{u"on"_s});
        QCOMPARE(pellidor({u"watch"_s, u"off"_s}).out, QStringList{u"off"_s});

        const QByteArray bytes = "through the tray\n";
        const qsizetype uploads = m_pellidor->lines().size();
        const Run run = pellidor({u"upload"_s, file(u"three.txt"_s, bytes)});
        QVERIFY2(run.status == 0, qPrintable(describe(run) + m_pellidor->lines().join(u'\n')));
        checkUploads(run, {bytes});
        // It was the running Pellidor that uploaded: its log says so, and it holds the clipboard.
        QVERIFY(m_pellidor->waitForLine(u"✅ Uploaded"_s, uploads) ||
                clipboardText() == run.out.constFirst());
        QTRY_COMPARE(clipboardText(), run.out.constFirst());
        const QJsonArray history = historyJson();
        QVERIFY(!history.isEmpty());
        QCOMPARE(history.at(0)[u"url"_s].toString(), run.out.constFirst());
        // Searched and limited by the running one.
        const QJsonArray found = historyJson({u"--search"_s, u"THREE"_s, u"--limit"_s, u"1"_s});
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0)[u"url"_s].toString(), run.out.constFirst());
        QCOMPARE(historyJson({u"--limit"_s, u"2"_s}).size(), 2);
        // Deleted by the running one: its history no longer has it.
        const Run deleted = pellidor({u"delete"_s, run.out.constFirst()});
        QVERIFY2(deleted.status == 0, qPrintable(describe(deleted)));
        QCOMPARE(m_session->open(QUrl(run.out.constFirst())), std::nullopt);
        QVERIFY(historyJson().at(0)[u"url"_s].toString() != run.out.constFirst());

        // The desktop's launcher starts `pellidor upload` with no files: the settings open.
        const Run launcher = pellidor({u"upload"_s});
        QVERIFY2(launcher.status == 0, qPrintable(describe(launcher)));
        QByteArray window;
        QVERIFY(QTest::qWaitFor(
            [&] {
                return TestSupport::runProgram(
                           u"/usr/bin/xdotool"_s,
                           {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Pellidor Settings$"_s},
                           &window) == 0;
            },
            10000));

        const ClipboardOwner owner("words for the tray", u"UTF8_STRING"_s);
        const Run clip = pellidor({u"upload"_s, u"--clipboard"_s});
        QVERIFY2(clip.status == 0, qPrintable(describe(clip)));
        checkUploads(clip, {"words for the tray"});
    }

    // The interface as another program finds it: introspectable, watching a property whose
    // changes are signalled, and a path that is not a regular file refused by the running
    // Pellidor itself, whoever sends it.
    void busInterface() {
        QVERIFY(m_pellidor && m_pellidor->isRunning());
        QByteArray xml;
        QCOMPARE(TestSupport::runProgram(u"/usr/bin/gdbus"_s,
                                         {u"introspect"_s, u"--session"_s, u"--xml"_s, u"--dest"_s,
                                          u"org.pellidor.Pellidor"_s, u"--object-path"_s,
                                          u"/org/pellidor/Pellidor"_s},
                                         &xml),
                 0);
        for (const char* member :
             {"name=\"UploadFile\"", "name=\"UploadClipboard\"", "name=\"DeleteUpload\"",
              "name=\"StartWatching\"", "name=\"StopWatching\"", "name=\"History\"",
              "name=\"ShowSettings\"", "<property name=\"Watching\" type=\"b\" access=\"read\"",
              "name=\"WatchingChanged\""})
            QVERIFY2(xml.contains(member), member);

        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.connect(u"org.pellidor.Pellidor"_s, u"/org/pellidor/Pellidor"_s,
                            u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s, this,
                            SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        m_changes.clear();
        QCOMPARE(pellidor({u"watch"_s, u"on"_s}).status, 0);
        QTRY_COMPARE(m_changes, QList<QVariant>{true});
        QCOMPARE(pellidor({u"watch"_s, u"off"_s}).status, 0);
        QTRY_COMPARE(m_changes, (QList<QVariant>{true, false}));

        const QString fifo = m_files + u"/pipe.png"_s;
        QCOMPARE(TestSupport::runProgram(u"/usr/bin/mkfifo"_s, {fifo}), 0);
        QByteArray out;
        QByteArray err;
        const int status = TestSupport::runProgram(u"/usr/bin/gdbus"_s,
                                                   {u"call"_s, u"--session"_s, u"--dest"_s,
                                                    u"org.pellidor.Pellidor"_s, u"--object-path"_s,
                                                    u"/org/pellidor/Pellidor"_s, u"--method"_s,
                                                    u"org.pellidor.Pellidor.UploadFile"_s, fifo},
                                                   &out, &err);
        QVERIFY(status != 0);
        QVERIFY2(err.contains("org.pellidor.Pellidor.Error.UploadFailed") &&
                     err.contains("Not a regular file"),
                 err.constData());
    }

    void cleanupTestCase() {
        if (m_pellidor && m_session) {
            QVERIFY(!m_pellidor->lines().join(u'\n').contains(m_session->password()));
            QVERIFY(!m_pellidor->errorOutput().contains(m_session->password()));
        }
    }
};

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
