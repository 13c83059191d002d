#include "SystemSettings.h"

#include <QProcess>
#include <QStandardPaths>

#include <array>

namespace {

struct Candidate {
    const char* desktop; // as XDG_CURRENT_DESKTOP names it
    const char* program;
    QStringList arguments;
};

// Where a program has a page for notifications, it opens there.
const std::array<Candidate, 9> candidates{{
    {"GNOME", "gnome-control-center", {QStringLiteral("notifications")}},
    {"KDE", "systemsettings", {QStringLiteral("kcm_notifications")}},
    {"KDE", "systemsettings5", {QStringLiteral("kcm_notifications")}},
    {"XFCE", "xfce4-settings-manager", {}},
    {"X-Cinnamon", "cinnamon-settings", {QStringLiteral("notifications")}},
    {"MATE", "mate-control-center", {}},
    {"LXQt", "lxqt-config", {}},
    {"Budgie", "budgie-control-center", {QStringLiteral("notifications")}},
    {"Unity", "unity-control-center", {}},
}};

} // namespace

namespace SystemSettings {

std::optional<Program> find() {
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    std::optional<Program> any;
    for (const Candidate& candidate : candidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(candidate.program));
        if (path.isEmpty())
            continue;
        Program program{path, candidate.arguments};
        if (desktops.contains(QString::fromLatin1(candidate.desktop), Qt::CaseInsensitive))
            return program;
        if (!any)
            any = std::move(program);
    }
    return any;
}

bool open() {
    const std::optional<Program> program = find();
    return program && QProcess::startDetached(program->path, program->arguments);
}

} // namespace SystemSettings
