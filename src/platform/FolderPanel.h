#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// A folder chooser that does not block: it opens and returns at once, and `answered` is called
// once, on the main thread, when the user closes it (true when a folder was chosen). The
// panel goes when it is answered or when `context` is destroyed, whichever comes first.
namespace FolderPanel {
struct Options {
    QString message;
    QString prompt; // the confirming button
    QString startFolder;
};

void ask(const Options& options, QObject* context, std::function<void(bool chosen)> answered);
// The same, handing over the folder chosen, or nothing when the panel was cancelled.
void choose(const Options& options, QObject* context,
            std::function<void(std::optional<QString> folder)> answered);
} // namespace FolderPanel
