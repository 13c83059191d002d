#pragma once

#include "Command.h"

// `pellidor upload FILE...` and `pellidor upload --clipboard`: through the running Pellidor,
// or, when none runs, by this process alone with the same settings, password and history.
// One address per line on standard output, in the order asked; one line per failure on
// standard error.
class UploadCommand : public Command {
public:
    QString name() const override { return QStringLiteral("upload"); }
    QString summary() const override;
    QCoro::Task<int> run(QStringList arguments) override;
};
