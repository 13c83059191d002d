#include "HistoryCommand.h"

#include "RunningInstance.h"
#include "UploadHistory.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

using Row = SessionInstance::HistoryRow;
using Kind = RunningInstance::Answer::Kind;

QList<Row> fromFile() {
    QList<Row> rows;
    const UploadHistory history(UploadHistory::defaultFilePath());
    for (const UploadHistory::Entry& entry : history.entries())
        rows.append({entry.time, entry.displayName, entry.url, rawValue(entry.protocol)});
    return rows;
}

// A name as one field of a line: tabs and line breaks in it would split the line.
QString field(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return text;
}

} // namespace

QString HistoryCommand::summary() const {
    return QCoreApplication::translate("HistoryCommand", "List the recent uploads, newest first");
}

QCoro::Task<int> HistoryCommand::run(QStringList arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("HistoryCommand", "Print a JSON array of {time, name, url, "
                                                      "protocol}, the time in ISO 8601 UTC."));
    parser.addOption(json);
    if (const std::optional<int> status = parse(parser, arguments))
        co_return *status;
    if (!parser.positionalArguments().isEmpty()) {
        printError(
            QCoreApplication::translate("HistoryCommand", "pellidor history: takes no arguments"));
        co_return usage;
    }

    const RunningInstance::History asked = co_await RunningInstance::history();
    QList<Row> rows;
    if (asked.answer.kind == Kind::answered) {
        rows = asked.rows;
    } else if (asked.answer.kind == Kind::notRunning) {
        rows = fromFile();
    } else {
        printError(
            asked.answer.kind == Kind::noAnswer
                ? QCoreApplication::translate(
                      "HistoryCommand", "pellidor history: no answer from the running Pellidor")
                : QStringLiteral("pellidor history: ") + asked.answer.error);
        co_return failure;
    }

    if (parser.isSet(json)) {
        QJsonArray array;
        for (const Row& row : rows)
            array.append(
                QJsonObject{{QStringLiteral("time"), row.time.toUTC().toString(Qt::ISODate)},
                            {QStringLiteral("name"), row.name},
                            {QStringLiteral("url"), row.url},
                            {QStringLiteral("protocol"), row.protocol}});
        std::fputs(QJsonDocument(array).toJson(QJsonDocument::Indented).constData(), stdout);
        co_return success;
    }
    for (const Row& row : rows)
        printLine(QStringLiteral("%1\t%2\t%3")
                      .arg(row.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                           field(row.name), field(row.url)));
    co_return success;
}
