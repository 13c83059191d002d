// Runs one secret-store operation in a process of its own, so that a test can point it at
// another session bus or run it from another folder: "keychain_probe save TEXT",
// "keychain_probe load" or "keychain_probe read". Prints the result (for load, the password or
// "<none>"; for read, "found TEXT", "none" or "unavailable: PROBLEM") as its last line, after
// the program's log, and exits 0 when the operation succeeded.
#include "KeychainHelper.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() == 3 && arguments.at(1) == u"save") {
        const bool saved = KeychainHelper::savePassword(arguments.at(2));
        out << (saved ? "saved" : "failed") << Qt::endl;
        return saved ? 0 : 1;
    }
    if (arguments.size() == 2 && arguments.at(1) == u"load") {
        const std::optional<QString> password = KeychainHelper::loadPassword();
        out << password.value_or(QStringLiteral("<none>")) << Qt::endl;
        return password ? 0 : 1;
    }
    if (arguments.size() == 2 && arguments.at(1) == u"read") {
        const KeychainHelper::PasswordRead read = KeychainHelper::readPassword();
        if (read.password)
            out << "found " << *read.password << Qt::endl;
        else if (read.problem.isEmpty())
            out << "none" << Qt::endl;
        else
            out << "unavailable: " << read.problem << Qt::endl;
        return read.password ? 0 : 1;
    }
    out << "usage: keychain_probe save TEXT | load | read" << Qt::endl;
    return 2;
}
