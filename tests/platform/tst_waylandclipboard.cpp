#include "AwaitTask.h"
#include "Clipboard.h"
#include "ClipboardOwner.h"
#include "LogCapture.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <signal.h>

#include <memory>

namespace {

QByteArray wlPaste(const QStringList& arguments = {QStringLiteral("--no-newline")}) {
    QByteArray out;
    return TestSupport::runProgram(QStringLiteral("wl-paste"), arguments, &out, nullptr, {},
                                   5000) == 0
               ? out
               : QByteArray();
}

// Another Wayland application that copied `data` as `type`, for as long as this object lives.
class WaylandCopy {
public:
    WaylandCopy(const QByteArray& data, const QString& type) {
        // From an empty clipboard, so that what an earlier copy still offers is never taken
        // for this one.
        TestSupport::runProgram(QStringLiteral("wl-copy"), {QStringLiteral("--clear")});
        if (!TestSupport::spinUntil(
                [] { return wlPaste({QStringLiteral("--list-types")}).isEmpty(); }, 5000))
            return;
        m_process.start(QStringLiteral("wl-copy"),
                        {QStringLiteral("--foreground"), QStringLiteral("--type"), type});
        m_process.write(data);
        m_process.closeWriteChannel();
        m_offered = TestSupport::spinUntil(
            [&] { return wlPaste({QStringLiteral("--list-types")}).contains(type.toUtf8()); },
            5000);
    }
    ~WaylandCopy() {
        ::kill(pid_t(m_process.processId()), SIGCONT);
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    bool offered() const { return m_offered; }
    void stall() { ::kill(pid_t(m_process.processId()), SIGSTOP); }

private:
    QProcess m_process;
    bool m_offered = false;
};

// The wl-copy programs started by this process that are still running.
int runningWlCopies() {
    int count = 0;
    const QString me = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid ..."
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (line.contains("(wl-copy)") && rest.size() > 1 && rest[1] == me.toLatin1() &&
            rest[0] != "Z")
            ++count;
    }
    return count;
}

QByteArray png(const QImage& image, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage sample() {
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(QColor(20, 140, 60));
    image.setPixelColor(3, 2, QColor(250, 10, 10));
    return image;
}

} // namespace

// The clipboard in a Wayland session: a real compositor (sway, headless, with XWayland as
// this test's X display) and the real wl-copy and wl-paste, as Wayland applications use them.
class WaylandClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            QSKIP("needs root: the compositor runs as the harness's test account");
    }

    // The URL set by Pellidor is what a Wayland application pastes, and X11 ones too; texts
    // set one after another leave one wl-copy serving the last.
    void theUrlReachesWaylandApplications() {
        const LogCapture log;
        for (int i = 1; i <= 4; ++i)
            Clipboard::setText(QStringLiteral("https://files.example.org/shots/%1.png").arg(i));
        const QByteArray last("https://files.example.org/shots/4.png");
        QTRY_COMPARE_WITH_TIMEOUT(wlPaste(), last, 5000);
        QCOMPARE(ClipboardOwner::readText(), last);
        QTRY_COMPARE_WITH_TIMEOUT(runningWlCopies(), 1, 5000);
        // The read-back found it where it belongs.
        QTest::qWait(1500);
        QVERIFY2(!log.lines().join(u'\n').contains(QStringLiteral("⚠️")),
                 qPrintable(log.lines().join(u'\n')));
    }

    // A deleted upload's address leaves both clipboards while they hold it as Pellidor put it
    // there; another text, or what another application copied since, stays.
    void aWithdrawnUrlLeavesBothClipboards() {
        const QString url = QStringLiteral("https://files.example.org/shots/deleted.png");
        Clipboard::setText(url);
        QTRY_COMPARE_WITH_TIMEOUT(wlPaste(), url.toUtf8(), 5000);
        Clipboard::withdraw(QStringLiteral("https://files.example.org/shots/other.png"));
        QTest::qWait(500);
        QCOMPARE(wlPaste(), url.toUtf8());
        Clipboard::withdraw(url);
        QTRY_COMPARE_WITH_TIMEOUT(wlPaste(), QByteArray(), 5000);
        QTRY_COMPARE(ClipboardOwner::readText(), QByteArray());

        Clipboard::setText(url);
        QTRY_COMPARE_WITH_TIMEOUT(wlPaste(), url.toUtf8(), 5000);
        const WaylandCopy theirs("copied since", QStringLiteral("text/plain"));
        QTRY_COMPARE_WITH_TIMEOUT(runningWlCopies(), 1, 5000);
        Clipboard::withdraw(url);
        QTest::qWait(500);
        QCOMPARE(wlPaste(), QByteArray("copied since"));
    }

    void whatWaylandApplicationsCopied_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected"); // the path or the text; empty for images
        const QString file = TestSupport::testRoot() + QStringLiteral("/copied shot.png");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(png(sample()));
        out.close();
        using Kind = Clipboard::Content::Kind;
        QTest::newRow("text") << QByteArray("copied in a browser") << "text/plain"
                              << int(Kind::text) << "copied in a browser";
        QTest::newRow("a file list") << QByteArray("https://example.org/x\r\n") +
                                            QUrl::fromLocalFile(file).toEncoded() + "\r\n"
                                     << "text/uri-list" << int(Kind::file) << file;
        QTest::newRow("a link, no file")
            << QByteArray("https://example.org/page?a=1\r\n") << "text/uri-list" << int(Kind::text)
            << "https://example.org/page?a=1";
        QTest::newRow("a PNG") << png(sample()) << "image/png" << int(Kind::image) << QString();
        QTest::newRow("a BMP only")
            << png(sample(), "BMP") << "image/bmp" << int(Kind::image) << QString();
        QTest::newRow("empty text")
            << QByteArray() << "text/plain" << int(Kind::nothing) << QString();
    }
    void whatWaylandApplicationsCopied() {
        QFETCH(QByteArray, data);
        QFETCH(QString, type);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        QGuiApplication::clipboard()->clear(); // an earlier case's text, on the X11 side
        const WaylandCopy copy(data, type);
        QVERIFY(copy.offered());
        const Clipboard::Content content = TestSupport::await(Clipboard::read());
        QCOMPARE(int(content.kind), kind);
        if (content.kind == Clipboard::Content::Kind::file)
            QCOMPARE(content.filePath, expected);
        if (content.kind == Clipboard::Content::Kind::text)
            QCOMPARE(content.text, expected);
        if (content.kind == Clipboard::Content::Kind::image)
            QCOMPARE(content.image.convertToFormat(QImage::Format_RGB32), sample());
    }

    // An owner that never sends what it offers costs the read its time limit, then it reads
    // as an empty clipboard.
    void aStalledOwnerEndsTheRead() {
        WaylandCopy copy("never sent", QStringLiteral("text/plain"));
        QVERIFY(copy.offered());
        copy.stall();
        const LogCapture log;
        const Clipboard::Content content = TestSupport::await(Clipboard::read());
        QCOMPARE(int(content.kind), int(Clipboard::Content::Kind::nothing));
        QVERIFY2(log.lines().contains(
                     QStringLiteral("⚠️ The clipboard's owner did not answer within 2 s")),
                 qPrintable(log.lines().join(u'\n')));
    }

    // A compositor that drops the text (here a wl-copy that takes it and ends at once) is
    // seen when the text is read back, and said in the log.
    void aDroppedUrlIsSaid() {
        const QString bin = TestSupport::testRoot() + QStringLiteral("/dropping-bin");
        QVERIFY(QDir().mkpath(bin));
        QFile fake(bin + QStringLiteral("/wl-copy"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\ncat >/dev/null\n");
        fake.close();
        QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(QStandardPaths::findExecutable(QStringLiteral("wl-paste")),
                            bin + QStringLiteral("/wl-paste")));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin));
        const LogCapture log;
        Clipboard::setText(QStringLiteral("https://files.example.org/dropped.png"));
        const bool said = TestSupport::spinUntil(
            [&] {
                return log.lines().contains(
                    QStringLiteral("⚠️ The URL did not reach the Wayland clipboard"));
            },
            10000);
        qputenv("PATH", path);
        QVERIFY2(said, qPrintable(log.lines().join(u'\n')));
    }

    // Without wl-clipboard: one line says so, and the X11 clipboard is what is read.
    void withoutWlClipboard() {
        const QByteArray path = qgetenv("PATH");
        const QString empty = TestSupport::testRoot() + QStringLiteral("/empty-bin");
        QVERIFY(QDir().mkpath(empty));
        qputenv("PATH", QFile::encodeName(empty));
        const LogCapture log;
        Clipboard::setText(QStringLiteral("https://files.example.org/a.png"));
        Clipboard::setText(QStringLiteral("https://files.example.org/b.png"));
        qputenv("PATH", path);
        const QString missing =
            QStringLiteral("⚠️ wl-copy (wl-clipboard) is not installed: the "
                           "URL may not reach Wayland applications");
        QCOMPARE(log.lines().count(missing), 1);

        const ClipboardOwner owner("from an X11 program", QStringLiteral("UTF8_STRING"));
        qputenv("PATH", QFile::encodeName(empty));
        const Clipboard::Content content = TestSupport::await(Clipboard::read());
        qputenv("PATH", path);
        QCOMPARE(int(content.kind), int(Clipboard::Content::Kind::text));
        QCOMPARE(content.text, QStringLiteral("from an X11 program"));
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(WaylandClipboardTest)
#include "tst_waylandclipboard.moc"
