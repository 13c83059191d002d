#include "SettingsWindow.h"

// The settings window's own program, started by the program in the tray.
int main(int argc, char* argv[]) {
    return SettingsWindow::run(argc, argv);
}
