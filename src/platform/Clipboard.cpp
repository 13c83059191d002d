#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace Clipboard {

namespace {
const QMimeData* content() {
    return qGuiApp ? QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard) : nullptr;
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

void setText(const QString& text) {
    if (!qGuiApp)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Clipboard);
}

} // namespace Clipboard
