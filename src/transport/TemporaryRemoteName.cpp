#include "TemporaryRemoteName.h"

#include <QUuid>

QString temporaryRemoteName() {
    return QStringLiteral("pellidor-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
           QStringLiteral(".part");
}
