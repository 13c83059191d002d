#include "Clipboard.h"

#include "Log.h"
#include "SessionType.h"
#include "WaylandClipboard.h"

#include <QClipboard>
#include <QCoro/QCoroProcess>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace Clipboard {

namespace {

// The clipboard of a graphical application; none in a program without one (qGuiApp alone
// does not tell: it is the application object whatever its class).
QClipboard* clipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

const QMimeData* content() {
    QClipboard* board = clipboard();
    return board ? board->mimeData(QClipboard::Clipboard) : nullptr;
}

Content readX11() {
    if (const std::optional<QString> path = firstFilePath())
        return {Content::Kind::file, *path, {}, {}};
    if (QString copied = text(); !copied.isEmpty())
        return {Content::Kind::text, {}, std::move(copied), {}};
    if (std::optional<QImage> copied = image())
        return {Content::Kind::image, {}, {}, std::move(*copied)};
    return {};
}

// Counts the texts set, so that a check only speaks for the latest one.
unsigned& generation() {
    static unsigned count = 0;
    return count;
}

// How long wl-copy and the X server get to take the new text before it is read back.
constexpr auto settleTime = std::chrono::milliseconds(500);

void checkArrived(const QString& text, unsigned when, bool wayland) {
    QTimer::singleShot(settleTime, QCoreApplication::instance(), [text, when, wayland] {
        if (when != generation())
            return;
        const QClipboard* board = QGuiApplication::clipboard();
        if (!board->ownsClipboard() || board->text(QClipboard::Clipboard) != text)
            Log::write(QStringLiteral("⚠️ The URL is not on the X11 clipboard"));
        if (!wayland)
            return;
        WaylandClipboard::readText(
            QCoreApplication::instance(), [text, when](const std::optional<QString>& there) {
                if (when == generation() && there != text)
                    Log::write(
                        QStringLiteral("⚠️ The URL did not reach the Wayland clipboard"));
            });
    });
}

} // namespace

std::optional<QString> firstFilePath() {
    const QMimeData* data = content();
    if (!data || !data->hasUrls())
        return std::nullopt;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return std::nullopt;
}

QString text() {
    QClipboard* board = clipboard();
    return board ? board->text(QClipboard::Clipboard) : QString();
}

std::optional<QImage> image() {
    const QMimeData* data = content();
    if (!data || !data->hasImage())
        return std::nullopt;
    return qvariant_cast<QImage>(data->imageData());
}

QCoro::Task<Content> read() {
    if (SessionType::isWayland() && WaylandClipboard::canRead()) {
        bool stalled = false;
        Content copied = co_await WaylandClipboard::read(&stalled);
        if (stalled) {
            Log::write(QStringLiteral("⚠️ The clipboard's owner did not answer within %1 s")
                           .arg(WaylandClipboard::readLimit.count() / 1000.0));
            co_return Content{};
        }
        if (copied.kind != Content::Kind::nothing)
            co_return copied;
    }
    co_return readX11();
}

void setText(const QString& text) {
    QClipboard* board = clipboard();
    if (!board)
        return;
    board->clear(QClipboard::Clipboard);
    board->setText(text, QClipboard::Clipboard);

    const unsigned when = ++generation();
    const bool wayland = SessionType::isWayland();
    if (wayland && !WaylandClipboard::setText(text)) {
        static bool told = false;
        if (!told)
            Log::write(QStringLiteral("⚠️ wl-copy (wl-clipboard) is not installed: the URL may "
                                      "not reach Wayland applications"));
        told = true;
    }
    checkArrived(text, when, wayland && WaylandClipboard::canSet());
}

void withdraw(const QString& text) {
    QClipboard* board = clipboard();
    // Our own content is read without a round trip to the X server or another program.
    if (board && board->ownsClipboard() && board->text(QClipboard::Clipboard) == text)
        board->clear(QClipboard::Clipboard);
    if (SessionType::isWayland())
        WaylandClipboard::withdraw(text);
}

QCoro::Task<bool> handOver(QString text) {
    // Both read the text until the end of their input, then leave a process of their own
    // serving the clipboard and end with their status.
    const bool wayland =
        SessionType::isWayland() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QString program = QStandardPaths::findExecutable(wayland ? QStringLiteral("wl-copy")
                                                                   : QStringLiteral("xclip"));
    if (program.isEmpty())
        co_return false;
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    if (wayland)
        process->setArguments({QStringLiteral("--type"), QStringLiteral("text/plain")});
    else
        process->setArguments(
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-in")});
    // The serving process keeps what it inherits open; nothing of ours waits on that.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto coProcess = qCoro(*process);
    if (!co_await coProcess.start())
        co_return false;
    process->write(text.toUtf8());
    process->closeWriteChannel();
    if (!co_await coProcess.waitForFinished(std::chrono::seconds(5))) {
        process->kill();
        co_return false;
    }
    co_return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

} // namespace Clipboard
