#include "StartupWatching.h"

#include "Log.h"
#include "PreferenceDomain.h"

#include <QByteArray>
#include <QString>

namespace {

const QString enabledKey = QStringLiteral("startWatchingAtLaunch");

} // namespace

namespace StartupWatching {

bool isEnabled() {
    return PreferenceDomain::settingsSuite().data(enabledKey) == QByteArrayLiteral("true");
}

bool setEnabled(bool enabled) {
    QString error;
    if (!PreferenceDomain::settingsSuite().setData(
            enabledKey, enabled ? QByteArrayLiteral("true") : QByteArrayLiteral("false"), &error)) {
        Log::write(QStringLiteral("❌ Failed to save whether to watch at start: ") + error);
        return false;
    }
    return true;
}

} // namespace StartupWatching
