#include "Clipboard.h"

#include "SessionType.h"

#include <QClipboard>
#include <QCoro/QCoroProcess>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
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

void setText(const QString& text) {
    QClipboard* board = clipboard();
    if (!board)
        return;
    board->clear(QClipboard::Clipboard);
    board->setText(text, QClipboard::Clipboard);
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
