#pragma once

#include <QCoro/QCoroTask>
#include <QImage>
#include <QString>

#include <optional>

// The desktop's general clipboard (the CLIPBOARD selection on X11; in a Wayland session also
// the Wayland clipboard, see WaylandClipboard). Each read asks the clipboard's owner once;
// nothing is cached between calls.
namespace Clipboard {

// What a clipboard upload takes: a copied file, else text, else an image.
struct Content {
    enum class Kind { nothing, file, text, image };
    Kind kind = Kind::nothing;
    QString filePath; // kind file: the first local file of the copied list
    QString text;     // kind text: never empty
    QImage image;     // kind image: null when the copied data is no image Qt can read
};

// The local path of the first copied file (the first file:// entry of a copied URI list);
// links to anything that is not a local file do not count.
std::optional<QString> firstFilePath();
// The copied plain text; empty when there is none.
QString text();
// The copied image; nothing when there is none, a null image when the copied image data
// cannot be read.
std::optional<QImage> image();
// What the clipboard holds, without ever holding up the event loop for the Wayland side: in
// a Wayland session the Wayland clipboard first (within WaylandClipboard::readLimit; an owner
// that does not answer makes it nothing), the X11 clipboard when that holds nothing.
QCoro::Task<Content> read();
// Replaces the whole content with one plain text; in a Wayland session on the Wayland
// clipboard too. Whether the text arrived is checked a moment later, and said in the log
// when it did not.
void setText(const QString& text);
// Empties the clipboard when it still holds `text` as this process put it there (never asking
// another program's clipboard); in a Wayland session the Wayland clipboard too.
void withdraw(const QString& text);
// Replaces the whole content with one plain text that stays there after this process ends: a
// program that serves the clipboard on its own (wl-copy in a Wayland session, xclip otherwise)
// takes it. True once that program said it took it.
QCoro::Task<bool> handOver(QString text);
} // namespace Clipboard
