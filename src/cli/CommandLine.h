#pragma once

// The command line beside the tray program: `pellidor COMMAND …`, and --help and --version,
// which need no display. Usage errors end with status 2 and never start the tray.
namespace CommandLine {

// True when `argv` asks for the program in the tray: nothing at all, or `upload` with nothing
// to upload, which is how the desktop's launcher starts the entry whose Exec is
// `pellidor upload %F`.
bool startsTray(int argc, char* argv[]);

// Runs the command `argv` names; returns the exit status.
int run(int argc, char* argv[]);

} // namespace CommandLine
