// The floors the tray program is measured against: a Qt program with nothing but a tray icon
// and a menu of plain actions. Its icon is the style's standard one (which loads the icon
// theme's machinery), or with --bare a plain square drawn in memory (the floor of Qt's tray
// alone).
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QStyle>
#include <QSystemTrayIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool bare = QApplication::arguments().contains(QStringLiteral("--bare"));
    QMenu menu;
    menu.addAction(QStringLiteral("Status"))->setEnabled(false);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Start"));
    menu.addAction(QStringLiteral("Upload"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Settings..."));
    menu.addAction(QStringLiteral("Quit"), &app, &QCoreApplication::quit);
    QPixmap square(22, 22);
    square.fill(Qt::darkCyan);
    QSystemTrayIcon icon(bare ? QIcon(square) : app.style()->standardIcon(QStyle::SP_ArrowUp));
    icon.setContextMenu(&menu);
    icon.show();
    return QApplication::exec();
}
