#include "DesktopDirectory.h"

#include <QStandardPaths>

namespace DesktopDirectory {

QString platformPath() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

} // namespace DesktopDirectory
