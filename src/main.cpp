#include "UploadSettings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const UploadSettings settings = UploadSettings::load();
    Q_UNUSED(settings);
    return QApplication::exec();
}
