#include "UploadCommand.h"

#include "AppState.h"
#include "Clipboard.h"
#include "Log.h"
#include "RunningInstance.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>
#include <memory>

namespace {

// An upload through the running Pellidor may wait for its password and its transfer program;
// this bounds the wait well beyond both.
constexpr std::chrono::milliseconds uploadLimit{std::chrono::seconds(150)};

// What one upload asked for: a file (its absolute path and the name it was given as) or the
// clipboard.
struct Item {
    QString path;
    QString given;
    bool clipboard = false;
};

// The uploads this process makes itself while no Pellidor runs: a controller without a
// shortcut or notifications, made on first use.
class Alone {
public:
    QCoro::Task<AppState::Outcome> upload(const Item& item) {
        if (!m_appState) {
            Log::setEnabled(false);
            m_appState = std::make_unique<AppState>(
                nullptr, TransferLimits{}, RetryPolicy::Schedule{}, AppState::Role::command);
        }
        if (item.clipboard)
            co_return co_await m_appState->uploadClipboardContent();
        co_return co_await m_appState->uploadLocalFile(item.path);
    }
    bool used() const { return m_appState != nullptr; }

private:
    std::unique_ptr<AppState> m_appState;
};

// The file named on the command line, checked before anything is uploaded: it must be there
// and be a regular file (a link is followed to one). The text of the problem otherwise.
std::optional<QString> checkFile(const QString& given, Item& item) {
    const QFileInfo info(given);
    if (!info.exists())
        return QCoreApplication::translate("UploadCommand", "%1: No such file").arg(given);
    const QString target = info.canonicalFilePath();
    if (!QFileInfo(target).isFile())
        return QCoreApplication::translate("UploadCommand", "%1: Not a regular file").arg(given);
    item = Item{target, given, false};
    return std::nullopt;
}

} // namespace

QString UploadCommand::summary() const {
    return QCoreApplication::translate(
        "UploadCommand", "Upload files, or what the clipboard holds, and print their addresses");
}

QCoro::Task<int> UploadCommand::run(QStringList arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    const QCommandLineOption clipboard(
        QStringLiteral("clipboard"),
        QCoreApplication::translate("UploadCommand", "Upload what the clipboard holds, as the "
                                                     "shortcut does."));
    parser.addOption(clipboard);
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("UploadCommand", "The files to upload."),
        QStringLiteral("[FILE...]"));
    if (const std::optional<int> status = parse(parser, arguments))
        co_return *status;

    const QStringList files = parser.positionalArguments();
    const bool fromClipboard = parser.isSet(clipboard);
    if (files.isEmpty() == !fromClipboard) {
        printError(
            fromClipboard
                ? QCoreApplication::translate("UploadCommand",
                                              "pellidor upload: --clipboard takes no files")
                : QCoreApplication::translate("UploadCommand", "pellidor upload: no file given"));
        printError(QCoreApplication::translate("UploadCommand", "Try 'pellidor upload --help'."));
        co_return usage;
    }
    QList<Item> items;
    if (fromClipboard)
        items.append(Item{{}, QStringLiteral("clipboard"), true});
    for (const QString& file : files) {
        Item item;
        if (const std::optional<QString> problem = checkFile(file, item)) {
            printError(QStringLiteral("pellidor upload: ") + *problem);
            co_return usage;
        }
        items.append(item);
    }

    Alone alone;
    bool running = true;
    int status = success;
    std::optional<QString> lastUrl;
    for (const Item& item : items) {
        std::optional<QString> url;
        QString problem;
        if (running) {
            const RunningInstance::Answer answer =
                item.clipboard ? co_await RunningInstance::uploadClipboard(uploadLimit)
                               : co_await RunningInstance::uploadFile(item.path, uploadLimit);
            using Kind = RunningInstance::Answer::Kind;
            if (answer.kind == Kind::answered)
                url = answer.value.toString();
            else if (answer.kind == Kind::failed)
                problem = answer.error;
            else if (answer.kind == Kind::noAnswer)
                problem = QCoreApplication::translate("UploadCommand",
                                                      "No answer from the running Pellidor");
            else
                running = false;
        }
        if (!running) {
            const AppState::Outcome outcome = co_await alone.upload(item);
            url = outcome.url;
            problem = outcome.failure;
        }
        if (url) {
            printLine(*url);
            lastUrl = url;
        } else {
            printError(QStringLiteral("%1: %2").arg(item.given, problem));
            status = failure;
        }
    }
    // The running Pellidor has put the last address on the clipboard; a process of our own
    // ends now and leaves it to a program that stays.
    if (alone.used() && lastUrl && !co_await Clipboard::handOver(*lastUrl))
        printError(QCoreApplication::translate(
            "UploadCommand", "pellidor upload: the address could not be left on the "
                             "clipboard (it needs xclip, or wl-copy in a Wayland session)"));
    co_return status;
}
