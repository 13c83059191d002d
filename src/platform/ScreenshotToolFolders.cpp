#include "ScreenshotToolFolders.h"

#include "DesktopDirectory.h"
#include "GSettingsValue.h"
#include "MessageCatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace ScreenshotToolFolders {

namespace {

// What the tools add to a name already taken: "_1", "-2" or " (3)".
QString counterSuffix() {
    return QStringLiteral("(?:[_-]\\d+| \\(\\d+\\))?");
}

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

std::optional<QString> keyFileValue(const Groups& groups, const QString& group,
                                    const QString& key) {
    const auto found = groups.constFind(group);
    if (found == groups.constEnd())
        return std::nullopt;
    const auto value = found->constFind(key);
    if (value == found->constEnd())
        return std::nullopt;
    return *value;
}

std::optional<QString> keyFileFolder(const Groups& groups, const QString& group,
                                     const QString& key) {
    const std::optional<QString> value = keyFileValue(groups, group, key);
    return value ? localFolder(*value) : std::nullopt;
}

// The last path component of a pattern: a pattern with folders in it saves below the folder
// watched, where only its last part names the file.
QStringView fileNamePart(QStringView pattern) {
    const qsizetype slash = pattern.lastIndexOf(u'/');
    return slash < 0 ? pattern : pattern.mid(slash + 1);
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
    QString names;
    if (const auto template6 = keyFileValue(groups, QStringLiteral("ImageSave"),
                                            QStringLiteral("imageFilenameTemplate")))
        names = namePattern(fileNamePart(*template6), PatternSyntax::spectacleNew);
    else if (const auto format5 =
                 keyFileValue(groups, QStringLiteral("Save"), QStringLiteral("saveFilenameFormat")))
        names = namePattern(fileNamePart(*format5), PatternSyntax::spectacleOld);
    else
        names = namePattern(u"Screenshot_<yyyy><MM><dd>_<hh><mm><ss>", PatternSyntax::spectacleNew);
    return Folder{folder.value_or(picturesFolder() + QStringLiteral("/Screenshots")),
                  QStringLiteral("Spectacle"), true, names};
}

std::optional<Folder> xfceScreenshooter() {
    const QString rc = configHome() + QStringLiteral("/xfce4/xfce4-screenshooter");
    if (!QFileInfo::exists(rc) && !installed(QStringLiteral("xfce4-screenshooter")))
        return std::nullopt;
    std::optional<QString> folder;
    std::optional<QString> title;
    std::optional<QString> timestamp;
    const Groups groups = readKeyFile(rc);
    for (auto group = groups.constBegin(); group != groups.constEnd(); ++group) {
        if (!folder)
            folder = keyFileFolder(groups, group.key(), QStringLiteral("screenshot_dir"));
        if (!title)
            title = keyFileValue(groups, group.key(), QStringLiteral("title"));
        if (!timestamp)
            timestamp = keyFileValue(groups, group.key(), QStringLiteral("timestamp"));
    }
    // The tool names a file "<title>_<time>", or "<title>" alone with its time stamp off; the
    // title is literal text (a '%' in it is no field).
    QString name = title.value_or(QString());
    if (name.isEmpty())
        name = MessageCatalog::translate(QStringLiteral("xfce4-screenshooter"), "Screenshot");
    QString names = QRegularExpression::escape(name);
    if (timestamp.value_or(QString()).trimmed().toLower() != u"false")
        names = namePattern(QString(name).replace(u'%', QStringLiteral("%%")) +
                                QStringLiteral("_%Y-%m-%d_%H-%M-%S"),
                            PatternSyntax::strftime);
    else if (!name.isEmpty())
        names += counterSuffix();
    else
        names.clear();
    return Folder{folder.value_or(picturesFolder()), QStringLiteral("Xfce Screenshooter"), true,
                  names};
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
    QString pattern = settings.value(QStringLiteral("filenamePattern")).toString();
    if (pattern.trimmed().isEmpty())
        pattern = QStringLiteral("%F_%H-%M");
    return Folder{folder.value_or(picturesFolder()), QStringLiteral("Flameshot"), true,
                  namePattern(fileNamePart(pattern), PatternSyntax::strftime)};
}

// Folders that hold more than screenshots; a tool saving there does not make every image in
// them a screenshot.
bool isSharedFolder(const QString& path) {
    const QString desktop = DesktopDirectory::platformPath();
    return path == QDir::cleanPath(QDir::homePath()) ||
           path == QDir::cleanPath(QDir::homePath() + QStringLiteral("/Desktop")) ||
           (!desktop.isEmpty() && path == QDir::cleanPath(desktop)) || path == picturesFolder();
}

// The expression for one field of a pattern and whether it pins the name down (digits do,
// words and titles do not).
struct Field {
    QString expression;
    bool fixed = false;
};

const QString someText = QStringLiteral(".+?");

Field digits(int count) {
    return {QStringLiteral("\\d{%1}").arg(count), true};
}

std::optional<Field> strftimeField(QChar code) {
    switch (code.unicode()) {
    case 'Y':
    case 'G':
        return digits(4);
    case 'C':
    case 'y':
    case 'g':
    case 'm':
    case 'd':
    case 'H':
    case 'I':
    case 'M':
    case 'S':
    case 'U':
    case 'V':
    case 'W':
        return digits(2);
    case 'e':
    case 'k':
    case 'l':
        return Field{QStringLiteral("[ \\d]\\d"), true};
    case 'j':
        return digits(3);
    case 'u':
    case 'w':
        return digits(1);
    case 'F':
        return Field{QStringLiteral("\\d{4}-\\d{2}-\\d{2}"), true};
    case 'T':
        return Field{QStringLiteral("\\d{2}:\\d{2}:\\d{2}"), true};
    case 'R':
        return Field{QStringLiteral("\\d{2}:\\d{2}"), true};
    case 's':
        return Field{QStringLiteral("\\d+"), true};
    case '%':
        return Field{QStringLiteral("%"), true};
    case 'n':
    case 't':
        return Field{QStringLiteral("\\s"), true};
    default:
        return std::nullopt; // names, time zones, locale forms: some text
    }
}

std::optional<Field> spectacleOldField(QChar code) {
    switch (code.unicode()) {
    case 'Y':
        return digits(4);
    case 'y':
    case 'M':
    case 'D':
    case 'H':
    case 'm':
    case 'S':
        return digits(2);
    case 'd':
        return Field{QStringLiteral("\\d+"), true};
    case '%':
        return Field{QStringLiteral("%"), true};
    default:
        return std::nullopt; // %n %N month names, %T the window's title
    }
}

Field spectacleNewField(QStringView token) {
    static const QHash<QString, int> fixedWidth{
        {QStringLiteral("yyyy"), 4}, {QStringLiteral("yy"), 2}, {QStringLiteral("MM"), 2},
        {QStringLiteral("dd"), 2},   {QStringLiteral("hh"), 2}, {QStringLiteral("HH"), 2},
        {QStringLiteral("mm"), 2},   {QStringLiteral("ss"), 2}, {QStringLiteral("zzz"), 3}};
    if (const auto width = fixedWidth.constFind(token.toString()); width != fixedWidth.constEnd())
        return digits(*width);
    static const QStringList shortNumbers{QStringLiteral("M"), QStringLiteral("d"),
                                          QStringLiteral("h"), QStringLiteral("H"),
                                          QStringLiteral("m"), QStringLiteral("s")};
    if (shortNumbers.contains(token.toString()))
        return {QStringLiteral("\\d{1,2}"), true};
    if (token == u"UnixTime" || (!token.isEmpty() && token.count(u'#') == token.size()))
        return {QStringLiteral("\\d+"), true};
    return {someText, false};
}

} // namespace

QString namePattern(QStringView pattern, PatternSyntax syntax) {
    QString expression;
    bool fixed = false;
    const auto append = [&](const Field& field) {
        expression += field.expression;
        fixed = fixed || field.fixed;
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (syntax == PatternSyntax::spectacleNew && c == u'<') {
            const qsizetype close = pattern.indexOf(u'>', i + 1);
            if (close > i) {
                append(spectacleNewField(pattern.mid(i + 1, close - i - 1)));
                i = close;
                continue;
            }
        } else if (syntax != PatternSyntax::spectacleNew && c == u'%' && i + 1 < pattern.size()) {
            qsizetype code = i + 1;
            // strftime's flags and widths, and Spectacle's padded counter ("%3d").
            while (code + 1 < pattern.size() &&
                   (pattern[code].isDigit() || QStringView(u"_-0^#EO").contains(pattern[code])))
                ++code;
            const std::optional<Field> field = syntax == PatternSyntax::strftime
                                                   ? strftimeField(pattern[code])
                                                   : spectacleOldField(pattern[code]);
            append(field.value_or(Field{someText, false}));
            i = code;
            continue;
        }
        append({QRegularExpression::escape(QString(c)), true});
    }
    if (!fixed)
        return {};
    return expression + counterSuffix();
}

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
