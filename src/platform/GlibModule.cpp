#include "GlibModule.h"

#include "Log.h"
#include "SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <mutex>

// Set by CMake (src/platform/CMakeLists.txt): the build tree, the module built in it, the path
// from the installed program's folder to the installed module's, and the program's version.
#ifndef PELLIDOR_BUILD_TREE
#error "PELLIDOR_BUILD_TREE is not set"
#endif

namespace GlibModule {

namespace {

constexpr const char* moduleName = "pellidor-glib.so";

// The running program as the kernel started it, links resolved; the environment has no say.
QString programFile() {
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

bool insideBuildTree(const QString& program) {
    const QString tree = QFileInfo(QStringLiteral(PELLIDOR_BUILD_TREE)).canonicalFilePath();
    return !tree.isEmpty() && program.startsWith(tree + u'/');
}

// Where this program takes the module from; empty when the program's own path is unknown.
QString modulePath() {
    const QString program = programFile();
    if (program.isEmpty())
        return {};
    if (insideBuildTree(program))
        return QStringLiteral(PELLIDOR_BUILT_GLIB_MODULE);
    return installedPath(QFileInfo(program).path());
}

struct Loaded {
    const Interface* interface = nullptr;
    QString problem;
};

Loaded open() {
    const QString file = modulePath();
    if (file.isEmpty()) {
        Log::write(QStringLiteral("⚠️ Cannot find %1 (the secret store, GSettings): the "
                                  "program's own path is unknown")
                       .arg(QLatin1String(moduleName)));
        return Loaded{nullptr, QStringLiteral("the secret store's module could not be loaded")};
    }
    const auto failed = [&file](const QString& reason) {
        Log::write(QStringLiteral("⚠️ Cannot use %1 (the secret store, GSettings): %2")
                       .arg(file, reason));
        return Loaded{nullptr, QStringLiteral("the secret store's module could not be loaded")};
    };
    // Every symbol bound now, so that a module that does not fit fails here and not at its
    // first call. Never closed: what it makes lives until the program ends.
    void* const handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror() names the file first.
        QString reason = QString::fromLocal8Bit(::dlerror());
        if (reason.startsWith(file + QStringLiteral(": ")))
            reason.remove(0, file.size() + 2);
        return failed(reason);
    }
    // A module that is not used is closed again: nothing of it has been handed out.
    const auto unused = [&](const QString& reason) {
        ::dlclose(handle);
        return failed(reason);
    };
    const auto entry = reinterpret_cast<EntryPoint>(::dlsym(handle, entryPoint));
    if (!entry)
        return unused(QStringLiteral("it has no entry point %1").arg(QLatin1String(entryPoint)));
    const Interface* const interface = entry();
    const QLatin1String ours(PELLIDOR_PROGRAM_VERSION);
    if (!interface || interface->version != interfaceVersion || !interface->programVersion ||
        QLatin1String(interface->programVersion) != ours || !interface->newSecretStore ||
        !interface->settingsString) {
        // Most likely the program was updated while it ran.
        const QString theirs =
            interface && interface->version == interfaceVersion && interface->programVersion
                ? QString::fromLatin1(interface->programVersion)
                : QStringLiteral("unknown");
        return unused(QStringLiteral("it belongs to another version of Pellidor (%1, this "
                                     "program is %2): restart Pellidor after an update")
                          .arg(theirs, ours));
    }
    return Loaded{interface, {}};
}

} // namespace

QString installedPath(const QString& programFolder) {
    return QDir::cleanPath(programFolder + u'/' + QStringLiteral(PELLIDOR_GLIB_MODULE_FROM_BINDIR) +
                           u'/' + QLatin1String(moduleName));
}

const Interface* load(QString* problem) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = open(); });
    if (problem)
        *problem = loaded.problem;
    return loaded.interface;
}

std::unique_ptr<SecretStore> newSecretStore() {
    const Interface* const module = load();
    return module ? module->newSecretStore() : nullptr;
}

} // namespace GlibModule
