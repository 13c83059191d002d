#pragma once

#include <QString>

// The application identifier: it names the preference domains and the secret-store item.
namespace ApplicationIdentity {
inline const QString identifier = QStringLiteral("org.pellidor.Pellidor");
}
