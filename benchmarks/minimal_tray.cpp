// The floor the tray program is measured against: a Qt program with nothing but a tray icon and
// a menu of plain actions.
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QMenu menu;
    menu.addAction(QStringLiteral("Status"))->setEnabled(false);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Start"));
    menu.addAction(QStringLiteral("Upload"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Settings..."));
    menu.addAction(QStringLiteral("Quit"), &app, &QCoreApplication::quit);
    QSystemTrayIcon icon(app.style()->standardIcon(QStyle::SP_ArrowUp));
    icon.setContextMenu(&menu);
    icon.show();
    return QApplication::exec();
}
