#include "AppState.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QCoro/QCoroTask>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellidor"));
    QApplication::setDesktopFileName(QStringLiteral("org.pellidor.Pellidor"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Asked to end by a signal, the program quits the same way as from its menu.
    const TerminationSignals termination;
    AppState state;
    const int status = QApplication::exec();
    // Uploads under way finish first, so that no transfer program or temporary file is left.
    QCoro::waitFor(state.shutDown());
    return status;
}
