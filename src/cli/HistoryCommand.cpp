#include "HistoryCommand.h"

#include "RunningInstance.h"
#include "UploadHistory.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

using Row = SessionInstance::HistoryRow;
using Kind = RunningInstance::Answer::Kind;

QCoro::Task<QList<Row>> fromFile(QString search, qsizetype limit) {
    QList<Row> rows;
    const UploadHistory history(UploadHistory::defaultFilePath());
    for (const UploadHistory::Entry& entry : co_await history.search(search, limit))
        rows.append({entry.time, entry.displayName, entry.url, rawValue(entry.protocol)});
    co_return rows;
}

// The value of --limit: a whole number from 1 on, in digits alone (one beyond what anyone
// keeps is as good as all), or nothing.
std::optional<uint> limitFrom(const QString& text) {
    if (text.isEmpty() ||
        !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u'0')
        ++first;
    const QStringView digits = QStringView(text).mid(first);
    if (digits.isEmpty())
        return std::nullopt;
    if (digits.size() > 9)
        return uint(std::numeric_limits<int>::max());
    return digits.toUInt();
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
    return QCoreApplication::translate("HistoryCommand", "List the uploads, newest first");
}

QCoro::Task<int> HistoryCommand::run(QStringList arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("HistoryCommand", "Print a JSON array of {time, name, url, "
                                                      "protocol}, the time in ISO 8601 UTC."));
    const QCommandLineOption search(
        QStringLiteral("search"),
        QCoreApplication::translate(
            "HistoryCommand",
            "Only the uploads whose address or name contains <text>, in any case."),
        QCoreApplication::translate("HistoryCommand", "text"));
    const QCommandLineOption limit(
        QStringLiteral("limit"),
        QCoreApplication::translate("HistoryCommand", "At most <count> uploads, the newest."),
        QCoreApplication::translate("HistoryCommand", "count"));
    parser.addOptions({json, search, limit});
    if (const std::optional<int> status = parse(parser, arguments))
        co_return *status;
    if (!parser.positionalArguments().isEmpty()) {
        printError(
            QCoreApplication::translate("HistoryCommand", "pellidor history: takes no arguments"));
        co_return usage;
    }
    // 0 asks for all of them.
    uint most = 0;
    if (parser.isSet(limit)) {
        const std::optional<uint> given = limitFrom(parser.value(limit));
        if (!given) {
            printError(QCoreApplication::translate(
                           "HistoryCommand",
                           "pellidor history: --limit takes a whole number from 1 on, not '%1'")
                           .arg(parser.value(limit)));
            printError(
                QCoreApplication::translate("Command", "Try 'pellidor %1 --help'.").arg(name()));
            co_return usage;
        }
        most = *given;
    }
    const QString text = parser.value(search);

    const RunningInstance::History asked = co_await RunningInstance::history(text, most);
    QList<Row> rows;
    if (asked.answer.kind == Kind::answered) {
        rows = asked.rows;
    } else if (asked.answer.kind == Kind::notRunning) {
        rows = co_await fromFile(text, most);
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
