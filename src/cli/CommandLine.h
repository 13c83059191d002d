#pragma once

// The command line beside the tray program: `pellidor COMMAND …`, and --help and --version,
// which need no display. Usage errors end with status 2 and never start the tray.
namespace CommandLine {

// Runs the command `argv` names; returns the exit status.
int run(int argc, char* argv[]);

} // namespace CommandLine
