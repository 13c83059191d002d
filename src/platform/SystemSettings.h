#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The desktop's own settings program (GNOME, KDE Plasma, Xfce, Cinnamon, MATE, LXQt…),
// started at the page that matters to us where the program has one.
namespace SystemSettings {

struct Program {
    QString path;
    QStringList arguments;
};

// The settings program on PATH, the current desktop's own first; nothing when none is found.
std::optional<Program> find();

// Starts the program detached; false when there is none or it cannot be started.
bool open();

} // namespace SystemSettings
