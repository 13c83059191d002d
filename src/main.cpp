#include "CommandLine.h"
#include "PellidorApp.h"

// The program in the tray, or one command of the command line.
int main(int argc, char* argv[]) {
    return CommandLine::startsTray(argc, argv) ? PellidorApp::run(1, argv)
                                               : CommandLine::run(argc, argv);
}
