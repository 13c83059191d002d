// Prints what reading and writing the server password costs against the Secret Service of the
// session bus, through the kept connection (KeychainHelper, as uploads use it), against a cold
// call measured in the same run: a store object of its own for every call, which connects and
// opens a new Secret Service session each time, as every call did before the connection was
// kept.
//
//   secret_store_benchmark   (run through benchmarks/secret_store.sh, on a private keyring)
#include "ApplicationIdentity.h"
#include "KeychainHelper.h"
#include "LibsecretStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// KeychainHelper's item.
const QString account = QStringLiteral("serverPassword");
const QString label = QStringLiteral("Pellidor server password");
const QString password = QStringLiteral("benchmark password");

struct Figures {
    double meanMs = 0;
    double medianMs = 0;
};

// Runs `work` `runs` times; exits when it reports failure.
Figures measure(int runs, const std::function<bool()>& work) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        const bool ok = work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!ok) {
            std::fprintf(stderr, "secret_store_benchmark: a call failed\n");
            std::exit(1);
        }
    }
    Figures figures;
    for (const double one : ms)
        figures.meanMs += one;
    figures.meanMs /= static_cast<double>(runs);
    std::sort(ms.begin(), ms.end());
    const std::size_t middle = ms.size() / 2;
    figures.medianMs = ms.size() % 2 ? ms[middle] : (ms[middle - 1] + ms[middle]) / 2;
    return figures;
}

void report(const char* what, int runs, const Figures& kept, const Figures& cold) {
    std::printf("%-10s %5d %12.3f %12.3f %12.3f %12.3f %10.1f\n", what, runs, kept.meanMs,
                kept.medianMs, cold.meanMs, cold.medianMs, cold.medianMs / kept.medianMs);
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QString& service = ApplicationIdentity::identifier;
    if (!KeychainHelper::savePassword(password)) {
        std::fprintf(stderr, "secret_store_benchmark: no Secret Service to measure\n");
        return 1;
    }

    const auto keptLookup = [] { return KeychainHelper::loadPassword() == password; };
    const auto coldLookup = [&] {
        return LibsecretStore().lookup(service, account) == password.toUtf8();
    };
    const auto keptStore = [] { return KeychainHelper::savePassword(password); };
    const auto coldStore = [&] {
        return LibsecretStore().store(service, account, label, password.toUtf8());
    };

    constexpr int lookups = 200;
    constexpr int stores = 50;
    std::printf("Server password in the Secret Service, ms per call (kept connection against "
                "a cold one)\n");
    std::printf("%-10s %5s %12s %12s %12s %12s %10s\n", "call", "runs", "kept mean", "kept median",
                "cold mean", "cold median", "ratio");
    const Figures keptLookups = measure(lookups, keptLookup);
    const Figures coldLookups = measure(lookups, coldLookup);
    report("lookup", lookups, keptLookups, coldLookups);
    const Figures keptStores = measure(stores, keptStore);
    const Figures coldStores = measure(stores, coldStore);
    report("store", stores, keptStores, coldStores);
    std::printf("(ratio: cold median / kept median)\n");
    return 0;
}
