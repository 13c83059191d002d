#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QStringList>

// The server password's item as other Secret Service clients see it, through secret-tool.
namespace SecretToolItem {

inline const QStringList attributes{QStringLiteral("service"),
                                    QStringLiteral("org.pellidor.Pellidor"),
                                    QStringLiteral("account"), QStringLiteral("serverPassword")};

inline bool store(const QByteArray& secret) {
    return TestSupport::runProgram(QStringLiteral("secret-tool"),
                                   QStringList{QStringLiteral("store"), QStringLiteral("--label"),
                                               QStringLiteral("stored by secret-tool")} +
                                       attributes,
                                   nullptr, nullptr, secret) == 0;
}

// The secret, or a null QByteArray when secret-tool finds nothing.
inline QByteArray lookup() {
    QByteArray out;
    if (TestSupport::runProgram(QStringLiteral("secret-tool"),
                                QStringList{QStringLiteral("lookup")} + attributes, &out) != 0)
        return {};
    return out.isNull() ? QByteArray("") : out;
}

inline void clear() {
    TestSupport::runProgram(QStringLiteral("secret-tool"),
                            QStringList{QStringLiteral("clear")} + attributes);
}

// How many items carry the attributes.
inline int count() {
    QByteArray out;
    TestSupport::runProgram(
        QStringLiteral("secret-tool"),
        QStringList{QStringLiteral("search"), QStringLiteral("--all")} + attributes, &out);
    int items = 0;
    for (const QByteArray& line : out.split('\n'))
        items += line.startsWith('[') ? 1 : 0;
    return items;
}

} // namespace SecretToolItem
