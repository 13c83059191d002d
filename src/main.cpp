#include "AppState.h"

#include <QApplication>
#include <QCoro/QCoroTask>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellidor"));
    QApplication::setDesktopFileName(QStringLiteral("org.pellidor.Pellidor"));
    QApplication::setQuitOnLastWindowClosed(false);

    AppState state;
    const int status = QApplication::exec();
    // Uploads under way finish first, so that no transfer program or temporary file is left.
    QCoro::waitFor(state.shutDown());
    return status;
}
