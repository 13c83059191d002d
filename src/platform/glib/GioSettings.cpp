// GIO's headers use names that Qt defines as macros; this module is compiled with
// QT_NO_KEYWORDS (see CMakeLists.txt).
#include "GioSettings.h"

#include <gio/gio.h>

#include <memory>

namespace GioSettings {

namespace {

// The release function is a template argument, so the deleter holds no state and the pointer stays
// the size of a raw one.
template <typename T, void (*Free)(T*)> struct Unref {
    void operator()(T* object) const { Free(object); }
};
using Schema = std::unique_ptr<GSettingsSchema, Unref<GSettingsSchema, g_settings_schema_unref>>;
using SchemaKey =
    std::unique_ptr<GSettingsSchemaKey, Unref<GSettingsSchemaKey, g_settings_schema_key_unref>>;
// g_object_unref takes an untyped gpointer, which doesn't fit the `void (*)(T*)` parameter of
// Unref; this gives it the typed signature.
void unrefObject(GSettings* settings) {
    g_object_unref(settings);
}
using Settings = std::unique_ptr<GSettings, Unref<GSettings, unrefObject>>;
using Variant = std::unique_ptr<GVariant, Unref<GVariant, g_variant_unref>>;

} // namespace

std::optional<QString> string(const QString& schema, const QString& key) {
    // Owned by GIO, not by the caller.
    GSettingsSchemaSource* const source = g_settings_schema_source_get_default();
    if (!source)
        return std::nullopt;
    // TRUE also searches the parent sources, so a schema in a later data directory is found too.
    const Schema found(g_settings_schema_source_lookup(source, schema.toUtf8().constData(), TRUE));
    const QByteArray keyName = key.toUtf8();
    // Must come before the key is fetched: GIO aborts the process on an unknown key instead of
    // reporting an error.
    if (!found || !g_settings_schema_has_key(found.get(), keyName.constData()))
        return std::nullopt;
    const SchemaKey schemaKey(g_settings_schema_get_key(found.get(), keyName.constData()));
    if (!g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey.get()),
                              G_VARIANT_TYPE_STRING))
        return std::nullopt;
    const Settings settings(g_settings_new_full(found.get(), nullptr, nullptr));
    // A key the user never set yields the schema's default.
    const Variant value(g_settings_get_value(settings.get(), keyName.constData()));
    // The characters belong to `value`; fromUtf8 copies them before it is released.
    return QString::fromUtf8(g_variant_get_string(value.get(), nullptr));
}

} // namespace GioSettings
