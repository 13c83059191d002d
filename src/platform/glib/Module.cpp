// The GLib module's one entry point (see GlibModule.h): everything else in it is hidden.
#include "GioSettings.h"
#include "GlibModule.h"
#include "LibsecretStore.h"

namespace {

std::unique_ptr<SecretStore> newSecretStore() {
    return std::make_unique<LibsecretStore>();
}

} // namespace

extern "C" __attribute__((visibility("default"))) const GlibModule::Interface*
pellidor_glib_module() {
    static const GlibModule::Interface module{GlibModule::interfaceVersion,
                                              PELLIDOR_PROGRAM_VERSION, &newSecretStore,
                                              &GioSettings::string};
    return &module;
}
