#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

class QCommandLineParser;

// One command of the command line (`pellidor upload …`): its name, its line in the overview,
// and its run, which gives the exit status.
class Command {
public:
    // The exit statuses every command keeps to.
    enum Status {
        success = 0,
        failure = 1,    // asked for, not done: an upload failed, no answer
        usage = 2,      // the command line was wrong, or a file it names is missing
        notRunning = 3, // the command needs the running Pellidor and there is none
    };

    virtual ~Command() = default;

    virtual QString name() const = 0;
    virtual QString summary() const = 0;
    // `arguments` starts with the program's name, then what follows the command's name.
    virtual QCoro::Task<int> run(QStringList arguments) = 0;

protected:
    // Parses `arguments` with the help option added. Nothing when the command may go on;
    // otherwise the status to end with, the help or the error already printed.
    std::optional<int> parse(QCommandLineParser& parser, const QStringList& arguments) const;
};

// One line on standard output or standard error, written whole.
void printLine(const QString& line);
void printError(const QString& line);
