#pragma once

#include <QString>

// The program's log: one line per event on standard output, no time stamp or level.
// Each line is written and flushed as a whole, so readers on the other end of a pipe never
// see half a line or two lines run together.
namespace Log {
void write(const QString& line);
// Off for a command of the command line, whose standard output is its answer; on by default.
void setEnabled(bool enabled);
} // namespace Log
