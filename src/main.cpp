#include "CommandLine.h"
#include "PellidorApp.h"

// With a command or an option, the command line; without, the program in the tray.
int main(int argc, char* argv[]) {
    return argc > 1 ? CommandLine::run(argc, argv) : PellidorApp::run(argc, argv);
}
