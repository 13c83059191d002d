#pragma once

#include "Command.h"

// `pellidor history [--json] [--search TEXT] [--limit N]`: the uploads, newest first, one per
// line (local time, name, address, separated by tabs) or as a JSON array; only those whose
// address or name holds TEXT in any case, at most N of them. From the running Pellidor, or
// from the history's store when none runs.
class HistoryCommand : public Command {
public:
    QString name() const override { return QStringLiteral("history"); }
    QString summary() const override;
    QCoro::Task<int> run(QStringList arguments) override;
};
