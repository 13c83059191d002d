// Stand-ins for the GLib module that do not fit: built once without the entry point and once
// with one that offers another layout.
#include "GlibModule.h"

#ifdef PELLIDOR_STUB_ENTRY
extern "C" __attribute__((visibility("default"))) const GlibModule::Interface*
pellidor_glib_module() {
    static const GlibModule::Interface other{GlibModule::interfaceVersion + 1, "0", nullptr,
                                             nullptr};
    return &other;
}
#else
extern "C" __attribute__((visibility("default"))) int pellidor_glib_something_else() {
    return 0;
}
#endif
