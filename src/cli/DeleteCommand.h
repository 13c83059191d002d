#pragma once

#include "Command.h"

// `pellidor delete URL`: deletes an earlier upload, named by its public address as Recent
// Uploads and `pellidor history` show it, from the server it went to, and forgets it. Through
// the running Pellidor, or, when none runs, by this process alone with the same settings,
// password and history. The status line's text on standard output when done; on standard
// error why not.
class DeleteCommand : public Command {
public:
    QString name() const override { return QStringLiteral("delete"); }
    QString summary() const override;
    QCoro::Task<int> run(QStringList arguments) override;
};
