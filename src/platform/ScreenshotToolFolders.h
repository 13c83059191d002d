#pragma once

#include <QList>
#include <QString>

// Where the desktop's own screenshot tools save, read from their settings the way each tool
// reads them. A tool counts as present when its settings file exists or its program is on the
// search path (GNOME Shell: the program; GNOME Screenshot: its settings schema, asked of GIO only
// where the schema's source is installed, see GSettingsValue.h).
//
//   GNOME Shell          Pictures/"Screenshots", the name translated through the gnome-shell
//                        message catalogue for the user's language
//   GNOME Screenshot     GSettings org.gnome.gnome-screenshot auto-save-directory, else Pictures
//   Spectacle            spectaclerc [ImageSave] imageSaveLocation (Plasma 6), else [Save]
//                        defaultSaveLocation (Plasma 5), else Pictures/Screenshots
//   Xfce Screenshooter   xfce4/xfce4-screenshooter screenshot_dir, else Pictures
//   MATE Screenshot      the Desktop
//   Flameshot            flameshot/flameshot.ini [General] savePath, else Pictures
//
// Pictures is the XDG pictures folder, the settings files are in $XDG_CONFIG_HOME.
//
// Three tools also name their files after a pattern the user can change; a file there whose
// name follows it is the tool's screenshot even where only screenshot names count:
//
//   Spectacle            [ImageSave] imageFilenameTemplate ("<yyyy>" fields, Plasma 6), else
//                        [Save] saveFilenameFormat ("%Y%M%D" fields, Plasma 5), else
//                        Screenshot_<yyyy><MM><dd>_<hh><mm><ss>
//   Xfce Screenshooter   title (a translated "Screenshot" when unset), then _%Y-%m-%d_%H-%M-%S
//                        unless timestamp=false
//   Flameshot            [General] filenamePattern (strftime fields), else %F_%H-%M
namespace ScreenshotToolFolders {

struct Folder {
    QString path; // absolute, cleaned; it need not exist yet
    QString tool; // the tool's name as the user knows it
    // True when the folder is the tool's own: every new image in it is a screenshot. False
    // when the tool saves into a folder that holds other files too (the home folder, the
    // Desktop, Pictures itself): there only screenshot names count.
    bool everyNewImage = false;
    // The tool's own file names, as a regular expression a whole name without its extension
    // must match (a counter the tool adds on a clash included); empty when the tool has no
    // pattern or its pattern would match any name.
    QString ownNames = {};

    bool operator==(const Folder&) const = default;
};

// The folders of the tools present, in the order of the table above; one entry per tool.
QList<Folder> detect();

// The field syntaxes of the patterns above.
enum class PatternSyntax {
    strftime,     // %Y %m %d %H %M %S %F %T ..., as strftime(3) expands them
    spectacleOld, // %Y %y %M %D %H %m %S, %n %N month names, %T window title, %d a counter
    spectacleNew, // <yyyy> <MM> <dd> <hh> <mm> <ss> ..., <title>, <#> a counter
};

// A tool's file-name pattern as the regular expression `ownNames` holds: every literal
// character as it is, each numeric field as its digits, each other field as some text. Empty
// when the pattern has neither a literal character nor a numeric field.
QString namePattern(QStringView pattern, PatternSyntax syntax);

// Pictures/"Screenshots" with the folder's name in the user's language, as GNOME Shell names
// it; Spectacle and many screenshot scripts save there too.
QString screenshotsFolder();

} // namespace ScreenshotToolFolders
