#pragma once

#include <QString>

#include <memory>
#include <optional>

class SecretStore;

// The part of the platform layer that stands on GLib's objects: the secret store through
// libsecret and GSettings through GIO. It is a module of its own, pellidor-glib.so (glib/),
// loaded on first use, so that a program that never needs either maps neither libsecret, GIO
// nor what they pull in (libgobject, libmount, libblkid, libselinux...).
//
// The module is taken from one place only, never from a path given by the environment or
// the current folder: for a program inside the build tree (the tray program, the command line,
// the tests and benchmarks run from build/), the module built there; for any other, the
// installed one at the path from the program's folder to the module's folder of the same
// prefix (bin/../lib/pellidor/modules/ as installed), so that an installed tree works wherever
// it is unpacked.
namespace GlibModule {

// What the module offers; its one C entry point, `pellidor_glib_module`, returns it.
struct Interface {
    // Set to `interfaceVersion` and the program's version by the module; one built for
    // another layout or another version is not used.
    int version = 0;
    const char* programVersion = nullptr;
    // A secret store on the freedesktop Secret Service (see glib/LibsecretStore.h).
    std::unique_ptr<SecretStore> (*newSecretStore)() = nullptr;
    // GSettingsValue::string, read through GIO.
    std::optional<QString> (*settingsString)(const QString& schema, const QString& key) = nullptr;
};

constexpr int interfaceVersion = 1;
constexpr const char* entryPoint = "pellidor_glib_module";
using EntryPoint = const Interface* (*)();

// The module, loaded by the first call of the process (from any thread; a second caller
// waits for the first's load); nothing when it cannot be loaded or is not ours, the reason
// logged once and kept in `problem`.
const Interface* load(QString* problem = nullptr);

// Where a program in `programFolder` outside the build tree finds the module.
QString installedPath(const QString& programFolder);

// A secret store of its own, not the one SecretStore::system() shares (for benchmarks of
// a cold connection); nothing when the module cannot be loaded.
std::unique_ptr<SecretStore> newSecretStore();

} // namespace GlibModule
