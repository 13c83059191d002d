#pragma once

#include <QString>

// The folder where the program keeps its own data.
namespace DataDirectory {

// The application's folder in the XDG data home ($XDG_DATA_HOME, otherwise ~/.local/share),
// named by the application identifier; empty when no data home can be named. The folder need
// not exist.
QString platformPath();

} // namespace DataDirectory
