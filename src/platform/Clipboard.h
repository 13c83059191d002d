#pragma once

#include <QCoro/QCoroTask>
#include <QImage>
#include <QString>

#include <optional>

// The desktop's general clipboard (the CLIPBOARD selection on X11). Each read asks the
// clipboard's owner once; nothing is cached between calls.
namespace Clipboard {
// The local path of the first copied file (the first file:// entry of a copied URI list);
// links to anything that is not a local file do not count.
std::optional<QString> firstFilePath();
// The copied plain text; empty when there is none.
QString text();
// The copied image; nothing when there is none, a null image when the copied image data
// cannot be read.
std::optional<QImage> image();
// Replaces the whole content with one plain text.
void setText(const QString& text);
// Replaces the whole content with one plain text that stays there after this process ends: a
// program that serves the clipboard on its own (wl-copy in a Wayland session, xclip otherwise)
// takes it. True once that program said it took it.
QCoro::Task<bool> handOver(QString text);
} // namespace Clipboard
