#pragma once

#include "Command.h"

// `pellidor history [--json]`: the recent uploads, newest first, one per line (local time,
// name, address, separated by tabs) or as a JSON array. From the running Pellidor, or from
// the history file when none runs.
class HistoryCommand : public Command {
public:
    QString name() const override { return QStringLiteral("history"); }
    QString summary() const override;
    QCoro::Task<int> run(QStringList arguments) override;
};
