#include "CommandLine.h"

#include "BuildInfo.h"
#include "DeleteCommand.h"
#include "DisplayAvailability.h"
#include "HistoryCommand.h"
#include "Translations.h"
#include "UploadCommand.h"
#include "WatchCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <memory>

namespace {

QString overview(const std::array<std::unique_ptr<Command>, 4>& commands) {
    QString text = QCoreApplication::translate(
        "CommandLine",
        "Usage: pellidor [COMMAND [ARGUMENTS...]]\n"
        "Without a command, starts Pellidor in the tray, or opens the settings of the one "
        "running.\n\nCommands:\n");
    for (const auto& command : commands)
        text += QStringLiteral("  %1  %2\n").arg(command->name(), -8).arg(command->summary());
    text += QCoreApplication::translate("CommandLine",
                                        "\nOptions:\n"
                                        "  -h, --help     Displays help on the command line.\n"
                                        "  -v, --version  Displays version information.\n\n"
                                        "'pellidor COMMAND --help' tells more about each "
                                        "command.\n");
    return text;
}

} // namespace

bool CommandLine::startsTray(int argc, char* argv[]) {
    return argc <= 1 || (argc == 2 && qstrcmp(argv[1], "upload") == 0);
}

int CommandLine::run(int argc, char* argv[]) {
    const std::array<std::unique_ptr<Command>, 4> commands{
        std::make_unique<UploadCommand>(), std::make_unique<WatchCommand>(),
        std::make_unique<HistoryCommand>(), std::make_unique<DeleteCommand>()};
    // Only an upload may read the clipboard, and only where a display answers; everything
    // else runs without one.
    std::unique_ptr<QCoreApplication> application;
    if (argc > 1 && qstrcmp(argv[1], "upload") == 0 && !DisplayAvailability::prepare())
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pellidor"));
    QCoreApplication::setApplicationVersion(BuildInfo::version());
    Translations::install(*application);

    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Displays help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Displays version information."));
    parser.addOptions({help, version});
    parser.addPositionalArgument(QStringLiteral("command"), QString());
    // What follows the command's name is the command's to read.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments)) {
        std::fputs(
            QCoreApplication::translate("CommandLine", "pellidor: %1\nTry 'pellidor --help'.\n")
                .arg(parser.errorText())
                .toUtf8()
                .constData(),
            stderr);
        return Command::usage;
    }
    if (parser.isSet(help)) {
        std::fputs(overview(commands).toUtf8().constData(), stdout);
        return Command::success;
    }
    if (parser.isSet(version)) {
        std::printf("pellidor %s (build %s)\n", BuildInfo::version().toUtf8().constData(),
                    BuildInfo::buildNumber().toUtf8().constData());
        return Command::success;
    }
    const QStringList positional = parser.positionalArguments();
    const QString name = positional.value(0);
    for (const auto& command : commands) {
        if (command->name() != name)
            continue;
        QStringList rest = positional.mid(1);
        rest.prepend(arguments.constFirst());
        return QCoro::waitFor(command->run(rest));
    }
    std::fputs(QCoreApplication::translate(
                   "CommandLine", "pellidor: unknown command '%1'\nTry 'pellidor --help'.\n")
                   .arg(name)
                   .toUtf8()
                   .constData(),
               stderr);
    return Command::usage;
}
