#include "Clipboard.h"

#include "Log.h"
#include "SessionType.h"
#include "WaylandClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace Clipboard {

namespace {

const QMimeData* content() {
    return qGuiApp ? QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard) : nullptr;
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
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->ownsClipboard() || clipboard->text(QClipboard::Clipboard) != text)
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
    return qGuiApp ? QGuiApplication::clipboard()->text(QClipboard::Clipboard) : QString();
}

std::optional<QImage> image() {
    if (!qGuiApp)
        return std::nullopt;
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
    if (!qGuiApp)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Clipboard);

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

} // namespace Clipboard
