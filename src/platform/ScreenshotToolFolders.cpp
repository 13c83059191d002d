#include "ScreenshotToolFolders.h"

#include "DesktopDirectory.h"
#include "GSettingsValue.h"
#include "MessageCatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace ScreenshotToolFolders {

namespace {

QString configHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : QDir::cleanPath(pictures);
}

bool installed(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// A folder as the tools write it: a file URL, an absolute path or one starting with "~/".
// Anything else (another URL scheme, a relative path) names no local folder.
std::optional<QString> localFolder(const QString& value) {
    const QString text = value.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (text.startsWith(u"file:")) {
        const QUrl url(text);
        if (!url.isValid() || !url.isLocalFile() || url.toLocalFile().isEmpty())
            return std::nullopt;
        return QDir::cleanPath(url.toLocalFile());
    }
    if (text == u"~" || text.startsWith(u"~/"))
        return QDir::cleanPath(QDir::homePath() + text.mid(1));
    if (QDir::isAbsolutePath(text))
        return QDir::cleanPath(text);
    return std::nullopt;
}

// The $HOME and ${NAME} references of a value marked [$e], expanded from the environment.
QString expandEnvironment(const QString& value) {
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'$' || i + 1 >= value.size()) {
            result += value[i];
            continue;
        }
        qsizetype end = i + 1;
        QString name;
        if (value[end] == u'{') {
            const qsizetype close = value.indexOf(u'}', end);
            if (close < 0) {
                result += value.mid(i);
                break;
            }
            name = value.mid(end + 1, close - end - 1);
            end = close + 1;
        } else {
            while (end < value.size() && (value[end].isLetterOrNumber() || value[end] == u'_'))
                ++end;
            name = value.mid(i + 1, end - i - 1);
        }
        if (name.isEmpty()) {
            result += value[i];
            continue;
        }
        result += qEnvironmentVariable(name.toLocal8Bit().constData());
        i = end - 1;
    }
    return result;
}

// The backslash escapes of KDE's configuration files: \s \t \n \r \\ and \xNN.
QString unescape(const QByteArray& raw) {
    QByteArray out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 >= raw.size()) {
            out += raw[i];
            continue;
        }
        const char next = raw[++i];
        switch (next) {
        case 's':
            out += ' ';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            bool ok = false;
            const int code = raw.mid(i + 1, 2).toInt(&ok, 16);
            if (ok && i + 2 < raw.size()) {
                out += char(code);
                i += 2;
            } else {
                out += "\\x";
            }
            break;
        }
        default:
            out += next;
            break;
        }
    }
    return QString::fromUtf8(out);
}

// A configuration file of KDE's and Xfce's kind: "[Group]" lines and "key=value" lines, keys
// before the first group in the group "". Keys with a language ("key[de]") are left out; a
// key marked "[$e]" has its environment references expanded.
using Groups = QHash<QString, QHash<QString, QString>>;

Groups readKeyFile(const QString& path) {
    Groups groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.lastIndexOf(']');
            group = QString::fromUtf8(line.mid(1, close < 0 ? -1 : close - 1));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        QString key = QString::fromUtf8(line.left(equals).trimmed());
        QString value = unescape(line.mid(equals + 1).trimmed());
        if (key.endsWith(u"[$e]")) {
            key.chop(4);
            value = expandEnvironment(value);
        } else if (key.endsWith(u']')) {
            continue;
        }
        groups[group][key] = value;
    }
    return groups;
}

std::optional<QString> keyFileFolder(const Groups& groups, const QString& group,
                                     const QString& key) {
    const auto found = groups.constFind(group);
    if (found == groups.constEnd())
        return std::nullopt;
    const auto value = found->constFind(key);
    if (value == found->constEnd())
        return std::nullopt;
    return localFolder(*value);
}

std::optional<Folder> gnomeShell() {
    if (!installed(QStringLiteral("gnome-shell")))
        return std::nullopt;
    // The folder is made by the shell on the first screenshot.
    return Folder{screenshotsFolder(), QStringLiteral("GNOME Shell"), true};
}

std::optional<Folder> gnomeScreenshot() {
    const std::optional<QString> directory = GSettingsValue::string(
        QStringLiteral("org.gnome.gnome-screenshot"), QStringLiteral("auto-save-directory"));
    if (!directory)
        return std::nullopt;
    return Folder{localFolder(*directory).value_or(picturesFolder()),
                  QStringLiteral("GNOME Screenshot"), true};
}

std::optional<Folder> spectacle() {
    const QString rc = configHome() + QStringLiteral("/spectaclerc");
    if (!QFileInfo::exists(rc) && !installed(QStringLiteral("spectacle")))
        return std::nullopt;
    const Groups groups = readKeyFile(rc);
    std::optional<QString> folder =
        keyFileFolder(groups, QStringLiteral("ImageSave"), QStringLiteral("imageSaveLocation"));
    if (!folder)
        folder =
            keyFileFolder(groups, QStringLiteral("Save"), QStringLiteral("defaultSaveLocation"));
    return Folder{folder.value_or(picturesFolder() + QStringLiteral("/Screenshots")),
                  QStringLiteral("Spectacle"), true};
}

std::optional<Folder> xfceScreenshooter() {
    const QString rc = configHome() + QStringLiteral("/xfce4/xfce4-screenshooter");
    if (!QFileInfo::exists(rc) && !installed(QStringLiteral("xfce4-screenshooter")))
        return std::nullopt;
    std::optional<QString> folder;
    const Groups groups = readKeyFile(rc);
    for (auto group = groups.constBegin(); group != groups.constEnd() && !folder; ++group)
        folder = keyFileFolder(groups, group.key(), QStringLiteral("screenshot_dir"));
    return Folder{folder.value_or(picturesFolder()), QStringLiteral("Xfce Screenshooter"), true};
}

std::optional<Folder> mateScreenshot() {
    if (!installed(QStringLiteral("mate-screenshot")))
        return std::nullopt;
    QString desktop = DesktopDirectory::platformPath();
    if (desktop.isEmpty())
        desktop = QDir::homePath() + QStringLiteral("/Desktop");
    return Folder{QDir::cleanPath(desktop), QStringLiteral("MATE Screenshot"), true};
}

std::optional<Folder> flameshot() {
    const QString ini = configHome() + QStringLiteral("/flameshot/flameshot.ini");
    if (!QFileInfo::exists(ini) && !installed(QStringLiteral("flameshot")))
        return std::nullopt;
    // Flameshot writes this file with QSettings, so QSettings reads it exactly (the keys of
    // its [General] group are QSettings' top-level keys).
    const QSettings settings(ini, QSettings::IniFormat);
    const std::optional<QString> folder =
        localFolder(settings.value(QStringLiteral("savePath")).toString());
    return Folder{folder.value_or(picturesFolder()), QStringLiteral("Flameshot"), true};
}

// Folders that hold more than screenshots; a tool saving there does not make every image in
// them a screenshot.
bool isSharedFolder(const QString& path) {
    const QString desktop = DesktopDirectory::platformPath();
    return path == QDir::cleanPath(QDir::homePath()) ||
           path == QDir::cleanPath(QDir::homePath() + QStringLiteral("/Desktop")) ||
           (!desktop.isEmpty() && path == QDir::cleanPath(desktop)) || path == picturesFolder();
}

} // namespace

QString screenshotsFolder() {
    QString name = MessageCatalog::translate(QStringLiteral("gnome-shell"), "Screenshots");
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..")
        name = QStringLiteral("Screenshots");
    return picturesFolder() + u'/' + name;
}

QList<Folder> detect() {
    QList<Folder> folders;
    for (const auto& probe :
         {gnomeShell, gnomeScreenshot, spectacle, xfceScreenshooter, mateScreenshot, flameshot}) {
        if (std::optional<Folder> folder = probe()) {
            folder->everyNewImage = folder->everyNewImage && !isSharedFolder(folder->path);
            folders.append(*folder);
        }
    }
    return folders;
}

} // namespace ScreenshotToolFolders
