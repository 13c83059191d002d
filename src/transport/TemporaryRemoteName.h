#pragma once

#include <QString>

// A fresh name, unique on any server, under which a file is transferred before it is renamed
// to its own: "pellidor-<UUID>.part". It needs no quoting anywhere (letters, digits, "-" and
// "."), is always of the same length, and is not hidden, since some servers refuse names
// that begin with ".".
QString temporaryRemoteName();
