#include "LaunchAtLogin.h"

#include "ApplicationIdentity.h"
#include "AtomicFile.h"
#include "Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <map>
#include <optional>

namespace {

const QString entryName = ApplicationIdentity::identifier + QStringLiteral(".desktop");

QString autostartFolder(const QString& configFolder) {
    return configFolder + QStringLiteral("/autostart");
}

// A desktop entry string value with its escapes (\\s, \\n, \\t, \\r, \\\\) undone.
QString unescaped(const QString& raw) {
    QString value;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            value += raw[i];
            continue;
        }
        const QChar next = raw[++i];
        value += next == u's'   ? QChar(u' ')
                 : next == u'n' ? QChar(u'\n')
                 : next == u't' ? QChar(u'\t')
                 : next == u'r' ? QChar(u'\r')
                                : next;
    }
    return value;
}

// The keys of the [Desktop Entry] group, their values unescaped; nothing when the file
// cannot be read.
std::optional<std::map<QString, QString>> readEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::map<QString, QString> keys;
    bool inMainGroup = false;
    for (const QByteArray& rawLine : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals < 0)
            continue;
        keys.emplace(line.left(equals).trimmed(), unescaped(line.mid(equals + 1).trimmed()));
    }
    return keys;
}

// The program an Exec value starts: its first argument, with the quoting undone.
QString execProgram(const QString& exec) {
    QString program;
    qsizetype i = 0;
    if (exec.startsWith(u'"')) {
        for (i = 1; i < exec.size() && exec[i] != u'"'; ++i) {
            if (exec[i] == u'\\' && i + 1 < exec.size())
                ++i;
            program += exec[i];
        }
    } else {
        program = exec.section(u' ', 0, 0);
    }
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

bool isSwitchedOff(const std::map<QString, QString>& keys) {
    const auto is = [&](const QString& key, const QString& value) {
        const auto found = keys.find(key);
        return found != keys.end() && found->second.trimmed() == value;
    };
    return is(QStringLiteral("Hidden"), QStringLiteral("true")) ||
           is(QStringLiteral("X-GNOME-Autostart-enabled"), QStringLiteral("false"));
}

// An entry of the same name that the system starts for every user ($XDG_CONFIG_DIRS): only
// a Hidden=true entry of our own keeps it from starting us.
bool systemEntryExists() {
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts))
        if (QFileInfo::exists(autostartFolder(dir) + u'/' + entryName))
            return true;
    return false;
}

bool writeEntry(const QByteArray& contents, QString* error) {
    *error = AtomicFile::write(LaunchAtLogin::entryPath(), contents);
    return error->isEmpty();
}

bool enable(QString* error) {
    const QString program = QCoreApplication::applicationFilePath();
    const QString contents = QStringLiteral("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=Pellidor\n"
                                            "Comment=Uploads new screenshots to your server\n"
                                            "Exec=%1\n"
                                            "Terminal=false\n"
                                            "X-GNOME-Autostart-enabled=true\n")
                                 .arg(LaunchAtLogin::execValue(program));
    return writeEntry(contents.toUtf8(), error);
}

bool disable(QString* error) {
    if (systemEntryExists())
        return writeEntry("[Desktop Entry]\nType=Application\nName=Pellidor\nHidden=true\n", error);
    QFile file(LaunchAtLogin::entryPath());
    if (!file.exists() || file.remove())
        return true;
    *error = file.errorString();
    return false;
}

} // namespace

namespace LaunchAtLogin {

QString entryPath() {
    return autostartFolder(
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) +
           u'/' + entryName;
}

bool isEnabled() {
    const std::optional<std::map<QString, QString>> keys = readEntry(entryPath());
    if (!keys || isSwitchedOff(*keys))
        return false;
    const auto exec = keys->find(QStringLiteral("Exec"));
    return exec != keys->end() &&
           execProgram(exec->second) == QCoreApplication::applicationFilePath();
}

void setEnabled(bool enabled) {
    QString error;
    if (!(enabled ? enable(&error) : disable(&error)))
        Log::write(QStringLiteral("Failed to %1 launch at login: %2")
                       .arg(enabled ? QStringLiteral("enable") : QStringLiteral("disable"), error));
}

QString programOfExecValue(const QString& storedValue) {
    return execProgram(unescaped(storedValue));
}

QString execValue(const QString& program) {
    // Inside the quotes ", `, $ and \ take a backslash; a literal % is written %%.
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c == u'%' ? QStringLiteral("%%") : QString(c);
    }
    quoted = u'"' + quoted + u'"';
    // The value as a desktop entry string: backslashes doubled, control characters escaped.
    QString value;
    for (const QChar c : quoted)
        value += c == u'\\'   ? QStringLiteral("\\\\")
                 : c == u'\n' ? QStringLiteral("\\n")
                 : c == u'\t' ? QStringLiteral("\\t")
                 : c == u'\r' ? QStringLiteral("\\r")
                              : QString(c);
    return value;
}

} // namespace LaunchAtLogin
