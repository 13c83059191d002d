#include "DataDirectory.h"

#include "ApplicationIdentity.h"

#include <QDir>
#include <QStandardPaths>

namespace DataDirectory {

QString platformPath() {
    // Named by the identifier rather than by the application's display name, so that the folder
    // stays where it is whatever the program calls itself.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataHome.isEmpty() ? QString()
                              : QDir(dataHome).filePath(ApplicationIdentity::identifier);
}

} // namespace DataDirectory
