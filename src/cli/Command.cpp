#include "Command.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

std::optional<int> Command::parse(QCommandLineParser& parser, const QStringList& arguments) const {
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        printError(QStringLiteral("pellidor %1: %2").arg(name(), parser.errorText()));
        printError(QCoreApplication::translate("Command", "Try 'pellidor %1 --help'.").arg(name()));
        return usage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QString help = parser.helpText();
        // Qt names the program as it was started (in its own words for "Usage:", translated
        // with Qt's texts); the usage line names the command too.
        static constexpr char qtContext[] = "QCommandLineParser", qtUsage[] = "Usage: %1";
        const QString usageLine = QCoreApplication::translate(qtContext, qtUsage);
        const QString started = usageLine.arg(arguments.value(0));
        if (help.startsWith(started))
            help.replace(0, started.size(), usageLine.arg(QStringLiteral("pellidor ") + name()));
        std::fputs(help.toUtf8().constData(), stdout);
        return success;
    }
    return std::nullopt;
}

namespace {
void writeLine(std::FILE* stream, const QString& line) {
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

void printLine(const QString& line) {
    writeLine(stdout, line);
}

void printError(const QString& line) {
    writeLine(stderr, line);
}
