// Where the screenshot tools save, read from small settings files, message catalogues and
// programs made in the test's own folders. The search path, the XDG folders and the language
// are set for each case, so nothing of the machine's own desktop is seen.
#include "ScreenshotToolFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <utility>

using Folder = ScreenshotToolFolders::Folder;
using Files = QList<std::pair<QString, QString>>; // path under the case's folder, contents
using Variables = QList<std::pair<QByteArray, QString>>;

Q_DECLARE_METATYPE(Files)
Q_DECLARE_METATYPE(Variables)

namespace {

QString home() {
    return QDir::homePath();
}

// "$HOME" in a fixture stands for the test's home folder.
QString withHome(QString text) {
    return text.replace(QStringLiteral("$HOME"), home());
}

// A German catalogue of gnome-shell with the folder's name in it, as .po text for msgfmt.
QString shellCatalogue(const QString& translation) {
    return QStringLiteral("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                          "msgid \"Screenshot\"\nmsgstr \"Bildschirmfoto\"\n\n"
                          "msgid \"Screenshots\"\nmsgstr \"%1\"\n")
        .arg(translation);
}

const QString shellCatalogueFile = QStringLiteral("data/locale/de/LC_MESSAGES/gnome-shell.po");

} // namespace

class TestScreenshotToolFolders : public QObject {
    Q_OBJECT

    QString m_case; // this case's folder: config, data, bin
    QByteArray m_path;

private slots:
    void initTestCase() {
        m_path = qgetenv("PATH");
        // No system schemas or catalogues: the GSettings schema list is read once per process.
        const QString empty = home() + QStringLiteral("/no-data");
        QVERIFY(QDir().mkpath(empty));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(empty));
        qputenv("XDG_DATA_HOME", QFile::encodeName(empty));
        qunsetenv("GSETTINGS_SCHEMA_DIR");
    }

    void cleanup() {
        qputenv("PATH", m_path);
        for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            qunsetenv(variable);
        QDir(m_case).removeRecursively();
    }

    void detectsEachTool_data() {
        QTest::addColumn<Files>("files");        // under the case folder; bin/ ones are programs
        QTest::addColumn<Variables>("language"); // LANG, LANGUAGE...
        QTest::addColumn<QList<Folder>>("expected");

        const QString pictures = home() + QStringLiteral("/Pictures");
        const auto program = [](const QString& name) {
            return std::pair{QStringLiteral("bin/") + name, QStringLiteral("#!/bin/sh\n")};
        };
        const auto config = [](const QString& name, const QString& text) {
            return std::pair{QStringLiteral("config/") + name, text};
        };
        const auto shell = [&](const QString& name) {
            return QList<Folder>{{pictures + u'/' + name, QStringLiteral("GNOME Shell"), true}};
        };
        const Variables german{{"LANG", QStringLiteral("de_DE.UTF-8")}};

        QTest::newRow("nothing present") << Files{} << Variables{} << QList<Folder>{};
        QTest::newRow("GNOME Shell, no catalogue")
            << Files{program(QStringLiteral("gnome-shell"))} << german
            << shell(QStringLiteral("Screenshots"));
        QTest::newRow("GNOME Shell, German catalogue")
            << Files{program(QStringLiteral("gnome-shell")),
                     {shellCatalogueFile, shellCatalogue(QStringLiteral("Bildschirmfotos"))}}
            << german << shell(QStringLiteral("Bildschirmfotos"));
        QTest::newRow("GNOME Shell, LANGUAGE list falls through to German")
            << Files{program(QStringLiteral("gnome-shell")),
                     {shellCatalogueFile, shellCatalogue(QStringLiteral("Bildschirmfotos"))}}
            << Variables{{"LANG", QStringLiteral("fr_FR.UTF-8")},
                         {"LANGUAGE", QStringLiteral("fr_CA:de_AT")}}
            << shell(QStringLiteral("Bildschirmfotos"));
        QTest::newRow("GNOME Shell, LC_ALL before LANG")
            << Files{program(QStringLiteral("gnome-shell")),
                     {shellCatalogueFile, shellCatalogue(QStringLiteral("Bildschirmfotos"))}}
            << Variables{{"LANG", QStringLiteral("fr_FR.UTF-8")},
                         {"LC_ALL", QStringLiteral("de_CH.UTF-8@euro")}}
            << shell(QStringLiteral("Bildschirmfotos"));
        QTest::newRow("GNOME Shell, C locale ignores LANGUAGE")
            << Files{program(QStringLiteral("gnome-shell")),
                     {shellCatalogueFile, shellCatalogue(QStringLiteral("Bildschirmfotos"))}}
            << Variables{{"LANG", QStringLiteral("C.UTF-8")}, {"LANGUAGE", QStringLiteral("de")}}
            << shell(QStringLiteral("Screenshots"));
        QTest::newRow("GNOME Shell, a translation that is a path is not used")
            << Files{program(QStringLiteral("gnome-shell")),
                     {shellCatalogueFile, shellCatalogue(QStringLiteral("../../.ssh"))}}
            << german << shell(QStringLiteral("Screenshots"));
        QTest::newRow("GNOME Shell, Pictures named in user-dirs.dirs")
            << Files{program(QStringLiteral("gnome-shell")),
                     config(QStringLiteral("user-dirs.dirs"),
                            QStringLiteral("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"))}
            << Variables{}
            << QList<Folder>{{home() + QStringLiteral("/Bilder/Screenshots"),
                              QStringLiteral("GNOME Shell"), true}};

        const auto spectacle = [&](const QString& path, bool every = true) {
            return QList<Folder>{{path, QStringLiteral("Spectacle"), every}};
        };
        QTest::newRow("Spectacle, Plasma 6")
            << Files{config(QStringLiteral("spectaclerc"),
                            QStringLiteral("[General]\nlaunchAction=DoNotTakeScreenshot\n\n"
                                           "[ImageSave]\nimageFilenameTemplate=<title>\n"
                                           "imageSaveLocation=file://$HOME/Shots/\n"))}
            << Variables{} << spectacle(home() + QStringLiteral("/Shots"));
        QTest::newRow("Spectacle, Plasma 5")
            << Files{config(QStringLiteral("spectaclerc"),
                            QStringLiteral("[Save]\ndefaultSaveLocation=file://$HOME/Old%20Shots\n"
                                           "saveFilenameFormat=Screenshot_%Y%M%D_%H%m%S\n"))}
            << Variables{} << spectacle(home() + QStringLiteral("/Old Shots"));
        QTest::newRow("Spectacle, Plasma 6 wins over the old key, $e expanded")
            << Files{config(QStringLiteral("spectaclerc"),
                            QStringLiteral("[ImageSave]\nimageSaveLocation[$e]=$HOME/New\n"
                                           "[Save]\ndefaultSaveLocation=file://$HOME/Old\n"))}
            << Variables{} << spectacle(home() + QStringLiteral("/New"));
        QTest::newRow("Spectacle, program only")
            << Files{program(QStringLiteral("spectacle"))} << Variables{}
            << spectacle(pictures + QStringLiteral("/Screenshots"));
        QTest::newRow("Spectacle, saving into Pictures: names decide")
            << Files{config(
                   QStringLiteral("spectaclerc"),
                   QStringLiteral("[ImageSave]\nimageSaveLocation=file://$HOME/Pictures\n"))}
            << Variables{} << spectacle(pictures, false);

        QTest::newRow("Xfce Screenshooter")
            << Files{config(QStringLiteral("xfce4/xfce4-screenshooter"),
                            QStringLiteral("app=\nlast_user=\nscreenshot_dir=file://$HOME/Xfce\n"
                                           "action=1\n"))}
            << Variables{}
            << QList<Folder>{
                   {home() + QStringLiteral("/Xfce"), QStringLiteral("Xfce Screenshooter"), true}};
        QTest::newRow("Xfce Screenshooter, program only")
            << Files{program(QStringLiteral("xfce4-screenshooter"))} << Variables{}
            << QList<Folder>{{pictures, QStringLiteral("Xfce Screenshooter"), false}};
        QTest::newRow("MATE Screenshot")
            << Files{program(QStringLiteral("mate-screenshot"))} << Variables{}
            << QList<Folder>{
                   {home() + QStringLiteral("/Desktop"), QStringLiteral("MATE Screenshot"), false}};

        const auto flameshot = [&](const QString& path, bool every) {
            return QList<Folder>{{path, QStringLiteral("Flameshot"), every}};
        };
        QTest::newRow("Flameshot")
            << Files{config(
                   QStringLiteral("flameshot/flameshot.ini"),
                   QStringLiteral("[General]\ncontrastOpacity=188\n"
                                  "savePath=\"$HOME/Flame, shots\"\nsavePathFixed=true\n"))}
            << Variables{} << flameshot(home() + QStringLiteral("/Flame, shots"), true);
        QTest::newRow("Flameshot, no savePath")
            << Files{config(QStringLiteral("flameshot/flameshot.ini"),
                            QStringLiteral("[General]\nshowHelp=false\n"))}
            << Variables{} << flameshot(pictures, false);
        QTest::newRow("Flameshot, a relative savePath names nothing")
            << Files{config(QStringLiteral("flameshot/flameshot.ini"),
                            QStringLiteral("[General]\nsavePath=shots\n"))}
            << Variables{} << flameshot(pictures, false);

        QTest::newRow("several tools, in table order")
            << Files{program(QStringLiteral("flameshot")), program(QStringLiteral("spectacle")),
                     program(QStringLiteral("gnome-shell"))}
            << Variables{}
            << QList<Folder>{
                   {pictures + QStringLiteral("/Screenshots"), QStringLiteral("GNOME Shell"), true},
                   {pictures + QStringLiteral("/Screenshots"), QStringLiteral("Spectacle"), true},
                   {pictures, QStringLiteral("Flameshot"), false}};
    }

    void detectsEachTool() {
        QFETCH(Files, files);
        QFETCH(Variables, language);
        QFETCH(QList<Folder>, expected);

        m_case = home() + QStringLiteral("/case");
        QDir(m_case).removeRecursively();
        for (const char* folder : {"bin", "config", "data"})
            QVERIFY(QDir().mkpath(m_case + u'/' + QLatin1String(folder)));
        for (const auto& [name, contents] : files) {
            const QString path = m_case + u'/' + name;
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(withHome(contents).toUtf8());
            file.close();
            if (name.startsWith(u"bin/"))
                QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
            if (name.endsWith(u".po")) {
                QString mo = path;
                mo.replace(QStringLiteral(".po"), QStringLiteral(".mo"));
                QCOMPARE(QProcess::execute(QStringLiteral("/usr/bin/msgfmt"),
                                           {QStringLiteral("-o"), mo, path}),
                         0);
            }
        }
        qputenv("PATH", QFile::encodeName(m_case + QStringLiteral("/bin")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_case + QStringLiteral("/config")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_case + QStringLiteral("/data")));
        for (const auto& [variable, value] : language)
            qputenv(variable.constData(), value.toUtf8());

        QList<Folder> detected = ScreenshotToolFolders::detect();
        QStringList shown;
        for (Folder& folder : detected) {
            folder.ownNames.clear(); // the names are the next test's

            shown.append(QStringLiteral("%1: %2 (%3)")
                             .arg(folder.tool, folder.path)
                             .arg(folder.everyNewImage ? "every image" : "names"));
        }
        QVERIFY2(detected == expected, qPrintable(shown.join(u"; ")));
    }

    // The names each tool gives its files, by default and as configured: the names the tool
    // would write match, the user's other images beside them do not.
    void ownNamesOfEachTool_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("matching"); // file names without their extension
        QTest::addColumn<QStringList>("notMatching");

        const auto program = [](const QString& name) {
            return Files{{QStringLiteral("bin/") + name, QStringLiteral("#!/bin/sh\n")}};
        };
        const auto config = [](const QString& name, const QString& text) {
            return Files{{QStringLiteral("config/") + name, text}};
        };
        const QString flameshot = QStringLiteral("Flameshot");
        const QString spectacle = QStringLiteral("Spectacle");
        const QString xfce = QStringLiteral("Xfce Screenshooter");
        const QStringList everyday{QStringLiteral("holiday"), QStringLiteral("IMG_2041"),
                                   QStringLiteral("2026-12-18"), QStringLiteral("scan 12")};

        QTest::newRow("Flameshot, default")
            << program(QStringLiteral("flameshot")) << flameshot
            << QStringList{QStringLiteral("2026-12-18_22-06"), QStringLiteral("2026-12-18_22-06_1")}
            << everyday + QStringList{QStringLiteral("2026-12-18_22-06 copy"),
                                      QStringLiteral("x2026-12-18_22-06")};
        QTest::newRow("Flameshot, configured pattern with a folder and a name field")
            << config(QStringLiteral("flameshot/flameshot.ini"),
                      QStringLiteral("[General]\nfilenamePattern=shots/%Y/cap-%a-%H%M%S\n"))
            << flameshot
            << QStringList{QStringLiteral("cap-Fri-220601"), QStringLiteral("cap-Fr.-220601")}
            << everyday +
                   QStringList{QStringLiteral("2026-12-18_22-06"), QStringLiteral("cap-Fri-2206")};
        QTest::newRow("Flameshot, a pattern of names alone counts nothing more")
            << config(QStringLiteral("flameshot/flameshot.ini"),
                      QStringLiteral("[General]\nfilenamePattern=%A\n"))
            << flameshot << QStringList{} << everyday;

        QTest::newRow("Spectacle, default")
            << program(QStringLiteral("spectacle")) << spectacle
            << QStringList{QStringLiteral("Screenshot_20261218_220601")}
            << everyday + QStringList{QStringLiteral("Screenshot_2026")};
        QTest::newRow("Spectacle, Plasma 6 template")
            << config(QStringLiteral("spectaclerc"),
                      QStringLiteral("[ImageSave]\nimageFilenameTemplate=<title> "
                                     "<yyyy>-<MM>-<dd> <#>\n"))
            << spectacle
            << QStringList{QStringLiteral("Konsole 2026-12-18 1"),
                           QStringLiteral("a b 2026-12-18 0012")}
            << everyday + QStringList{QStringLiteral("Konsole 2026-12 1")};
        QTest::newRow("Spectacle, Plasma 5 format")
            << config(QStringLiteral("spectaclerc"),
                      QStringLiteral("[Save]\nsaveFilenameFormat=Shot_%Y%M%D-%H%m%S\n"))
            << spectacle << QStringList{QStringLiteral("Shot_20261218-220601")}
            << everyday + QStringList{QStringLiteral("Shot_2026-12-18")};

        QTest::newRow("Xfce Screenshooter, default")
            << program(QStringLiteral("xfce4-screenshooter")) << xfce
            << QStringList{QStringLiteral("Screenshot_2026-12-18_22-06-01")}
            << everyday + QStringList{QStringLiteral("Screenshot_2026-12-18")};
        QTest::newRow("Xfce Screenshooter, own title, a % in it literal")
            << config(QStringLiteral("xfce4/xfce4-screenshooter"),
                      QStringLiteral("title=Desk 100%d\ntimestamp=true\n"))
            << xfce << QStringList{QStringLiteral("Desk 100%d_2026-12-18_22-06-01")}
            << everyday + QStringList{QStringLiteral("Desk 10018_2026-12-18_22-06-01")};
        QTest::newRow("Xfce Screenshooter, no time stamp")
            << config(QStringLiteral("xfce4/xfce4-screenshooter"),
                      QStringLiteral("title=Capture\ntimestamp=false\n"))
            << xfce << QStringList{QStringLiteral("Capture"), QStringLiteral("Capture-2")}
            << everyday + QStringList{QStringLiteral("Capture 2026")};
    }

    void ownNamesOfEachTool() {
        QFETCH(Files, files);
        QFETCH(QString, tool);
        QFETCH(QStringList, matching);
        QFETCH(QStringList, notMatching);

        m_case = home() + QStringLiteral("/case");
        QDir(m_case).removeRecursively();
        for (const char* folder : {"bin", "config", "data"})
            QVERIFY(QDir().mkpath(m_case + u'/' + QLatin1String(folder)));
        for (const auto& [name, contents] : files) {
            const QString path = m_case + u'/' + name;
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents.toUtf8());
            file.close();
            if (name.startsWith(u"bin/"))
                QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
        }
        qputenv("PATH", QFile::encodeName(m_case + QStringLiteral("/bin")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_case + QStringLiteral("/config")));

        const QList<Folder> detected = ScreenshotToolFolders::detect();
        const auto found = std::find_if(detected.begin(), detected.end(),
                                        [&](const Folder& folder) { return folder.tool == tool; });
        QVERIFY(found != detected.end());
        if (matching.isEmpty()) {
            QCOMPARE(found->ownNames, QString());
            return;
        }
        const QRegularExpression names(QRegularExpression::anchoredPattern(found->ownNames));
        QVERIFY2(names.isValid(), qPrintable(found->ownNames));
        for (const QString& name : matching)
            QVERIFY2(names.match(name).hasMatch(),
                     qPrintable(name + QStringLiteral(" ~ ") + found->ownNames));
        for (const QString& name : notMatching)
            QVERIFY2(!names.match(name).hasMatch(),
                     qPrintable(name + QStringLiteral(" ~ ") + found->ownNames));
    }
};

QTEST_GUILESS_MAIN(TestScreenshotToolFolders)
#include "tst_screenshottoolfolders.moc"
