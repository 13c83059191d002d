#include "GSettingsValue.h"

#include "GlibModule.h"

#include <QStandardPaths>

namespace GSettingsValue {

namespace {

// Whether GIO can find `schema`: see the header.
bool mayBeInstalled(const QString& schema) {
    if (!qEnvironmentVariableIsEmpty("GSETTINGS_SCHEMA_DIR"))
        return true;
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("glib-2.0/schemas/%1.gschema.xml").arg(schema))
                .isEmpty();
}

} // namespace

std::optional<QString> string(const QString& schema, const QString& key) {
    if (!mayBeInstalled(schema))
        return std::nullopt;
    const GlibModule::Interface* const module = GlibModule::load();
    if (!module)
        return std::nullopt;
    return module->settingsString(schema, key);
}

} // namespace GSettingsValue
