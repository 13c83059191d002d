#include "MetadataRemoval.h"

#include "Log.h"
#include "PreferenceDomain.h"

#include <QByteArray>
#include <QString>

namespace {

const QString enabledKey = QStringLiteral("removeMetadataBeforeUpload");

} // namespace

namespace MetadataRemoval {

bool isEnabled() {
    return PreferenceDomain::settingsSuite().data(enabledKey) != QByteArrayLiteral("false");
}

bool setEnabled(bool enabled) {
    QString error;
    if (!PreferenceDomain::settingsSuite().setData(
            enabledKey, enabled ? QByteArrayLiteral("true") : QByteArrayLiteral("false"), &error)) {
        Log::write(QStringLiteral("❌ Failed to save whether to remove image metadata: ") + error);
        return false;
    }
    return true;
}

} // namespace MetadataRemoval
