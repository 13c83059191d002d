#pragma once

#include <QList>
#include <QString>

// Where the desktop's own screenshot tools save, read from their settings the way each tool
// reads them. A tool counts as present when its settings file exists or its program is on the
// search path (GNOME Shell: the program; GNOME Screenshot: its settings schema).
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
namespace ScreenshotToolFolders {

struct Folder {
    QString path; // absolute, cleaned; it need not exist yet
    QString tool; // the tool's name as the user knows it
    // True when the folder is the tool's own: every new image in it is a screenshot. False
    // when the tool saves into a folder that holds other files too (the home folder, the
    // Desktop, Pictures itself): there only screenshot names count.
    bool everyNewImage = false;

    bool operator==(const Folder&) const = default;
};

// The folders of the tools present, in the order of the table above; one entry per tool.
QList<Folder> detect();

// Pictures/"Screenshots" with the folder's name in the user's language, as GNOME Shell names
// it; Spectacle and many screenshot scripts save there too.
QString screenshotsFolder();

} // namespace ScreenshotToolFolders
