#pragma once

#include "Clipboard.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The clipboard as Wayland applications see it, through wl-copy and wl-paste (wl-clipboard).
// Pellidor draws through XWayland, and not every compositor hands the X11 clipboard on to
// Wayland applications (nor theirs to X11), so in a Wayland session the URL is set on both
// and a clipboard upload asks the Wayland side first.
namespace WaylandClipboard {

using Content = Clipboard::Content;

// How long one read may take in all: a clipboard owner that never answers costs no more.
inline constexpr std::chrono::milliseconds readLimit{2000};

// Whether wl-copy, wl-paste are on PATH.
bool canSet();
bool canRead();

// Serves `text` on the Wayland clipboard until something else is copied. One wl-copy at a
// time: the one serving an earlier text is ended first. Returns false when wl-copy is missing
// or could not be started.
bool setText(const QString& text);

// Ends the wl-copy of ours while it still serves `text`: the Wayland clipboard no longer holds it.
void withdraw(const QString& text);

// The copied file, text or image; nothing when the Wayland clipboard is empty, wl-paste is
// missing, or it fails. `stalled` is set when the clipboard's owner did not answer within
// readLimit (the content is then nothing).
QCoro::Task<Content> read(bool* stalled = nullptr);

// Reads the copied plain text and hands it to `done` (nothing when there is none, wl-paste is
// missing or no answer came within readLimit), unless `context` is gone by then.
void readText(QObject* context, std::function<void(const std::optional<QString>&)> done);

} // namespace WaylandClipboard
