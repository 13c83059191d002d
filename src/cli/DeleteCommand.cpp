#include "DeleteCommand.h"

#include "AppState.h"
#include "Log.h"
#include "RunningInstance.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <chrono>

namespace {

// A deletion through the running Pellidor may wait for its password and its transfer
// programs; this bounds the wait well beyond both.
constexpr std::chrono::milliseconds deleteLimit{std::chrono::seconds(150)};

} // namespace

QString DeleteCommand::summary() const {
    return QCoreApplication::translate(
        "DeleteCommand", "Delete an earlier upload from its server, named by its address");
}

QCoro::Task<int> DeleteCommand::run(QStringList arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    parser.addPositionalArgument(
        QStringLiteral("url"),
        QCoreApplication::translate("DeleteCommand",
                                    "The upload's address, as `pellidor history` prints it."),
        QStringLiteral("URL"));
    if (const std::optional<int> status = parse(parser, arguments))
        co_return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        printError(
            positional.isEmpty()
                ? QCoreApplication::translate("DeleteCommand", "pellidor delete: no address given")
                : QCoreApplication::translate("DeleteCommand",
                                              "pellidor delete: one address at a time"));
        printError(QCoreApplication::translate("DeleteCommand", "Try 'pellidor delete --help'."));
        co_return usage;
    }
    const QString url = positional.constFirst();

    using Kind = RunningInstance::Answer::Kind;
    const RunningInstance::Answer answer = co_await RunningInstance::deleteUpload(url, deleteLimit);
    if (answer.kind == Kind::answered) {
        printLine(answer.value.toString());
        co_return success;
    }
    if (answer.kind == Kind::failed) {
        printError(QStringLiteral("%1: %2").arg(url, answer.error));
        co_return failure;
    }
    if (answer.kind == Kind::noAnswer) {
        printError(QStringLiteral("%1: %2").arg(
            url,
            QCoreApplication::translate("DeleteCommand", "No answer from the running Pellidor")));
        co_return failure;
    }
    // None runs: this process deletes it, with a controller of its own.
    Log::setEnabled(false);
    AppState alone(nullptr, TransferLimits{}, RetryPolicy::Schedule{}, AppState::Role::command);
    const AppState::Deletion deletion = co_await alone.deleteUpload(url);
    if (!deletion.deleted) {
        printError(QStringLiteral("%1: %2").arg(url, deletion.text));
        co_return failure;
    }
    printLine(deletion.text);
    co_return success;
}
