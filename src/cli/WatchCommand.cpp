#include "WatchCommand.h"

#include "RunningInstance.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

using Kind = RunningInstance::Answer::Kind;

// The status for an answer that is not the one hoped for, with its line printed.
int reportTrouble(const RunningInstance::Answer& answer) {
    if (answer.kind == Kind::notRunning) {
        printError(
            QCoreApplication::translate("WatchCommand", "pellidor watch: Pellidor is not running"));
        return Command::notRunning;
    }
    printError(answer.kind == Kind::noAnswer
                   ? QCoreApplication::translate(
                         "WatchCommand", "pellidor watch: no answer from the running Pellidor")
                   : QStringLiteral("pellidor watch: ") + answer.error);
    return Command::failure;
}

} // namespace

QString WatchCommand::summary() const {
    return QCoreApplication::translate(
        "WatchCommand", "Start or stop watching for screenshots, or say whether it is on");
}

QCoro::Task<int> WatchCommand::run(QStringList arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    parser.addPositionalArgument(
        QStringLiteral("state"),
        QCoreApplication::translate("WatchCommand",
                                    "on, off, or status to print \"on\" or \"off\"."),
        QStringLiteral("on|off|status"));
    if (const std::optional<int> status = parse(parser, arguments))
        co_return *status;
    const QStringList words = parser.positionalArguments();
    const QString word = words.value(0);
    if (words.size() != 1 || (word != u"on" && word != u"off" && word != u"status")) {
        printError(
            QCoreApplication::translate("WatchCommand", "pellidor watch: say on, off or status"));
        printError(QCoreApplication::translate("WatchCommand", "Try 'pellidor watch --help'."));
        co_return usage;
    }

    if (word != u"status") {
        const RunningInstance::Answer set = co_await RunningInstance::setWatching(word == u"on");
        if (set.kind != Kind::answered)
            co_return reportTrouble(set);
    }
    // What it says now, not what was asked for.
    const RunningInstance::Answer state = co_await RunningInstance::watching();
    if (state.kind != Kind::answered)
        co_return reportTrouble(state);
    const bool on = state.value.toBool();
    printLine(on ? QStringLiteral("on") : QStringLiteral("off"));
    co_return word == u"status" || on == (word == u"on") ? success : failure;
}
