#pragma once

#include "Command.h"

// `pellidor watch on|off|status`: starts or stops watching in the running Pellidor, or says
// whether it watches ("on" or "off"). Without a running Pellidor there is nothing to watch.
class WatchCommand : public Command {
public:
    QString name() const override { return QStringLiteral("watch"); }
    QString summary() const override;
    QCoro::Task<int> run(QStringList arguments) override;
};
