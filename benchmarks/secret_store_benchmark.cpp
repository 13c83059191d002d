// Prints what reading and writing the server password costs against the Secret Service of the
// session bus, through the kept connection (KeychainHelper, as uploads use it), against a cold
// call measured in the same run: a store object of its own for every call, which connects and
// opens a new Secret Service session each time, as every call did before the connection was
// kept. First, what the first call after start pays for loading the GLib module (libsecret,
// GIO and what they pull in), in fresh processes of this program: the load alone, and the
// first read of the password (load, connection, session, read) against a read through the
// connection then kept.
//
//   secret_store_benchmark   (run through benchmarks/secret_store.sh, on a private keyring)
//   secret_store_benchmark --first-read   (one fresh process: prints "LOAD_MS FIRST_MS NEXT_MS")
#include "ApplicationIdentity.h"
#include "GlibModule.h"
#include "KeychainHelper.h"
#include "SecretStore.h"

#include <QCoreApplication>
#include <QProcess>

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

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// In a fresh process: the module's load alone, then the first read and the one after it.
int firstRead() {
    auto start = Clock::now();
    if (!GlibModule::load())
        return 1;
    const double loadMs = msSince(start);
    start = Clock::now();
    if (KeychainHelper::loadPassword() != password)
        return 1;
    const double firstMs = msSince(start);
    start = Clock::now();
    if (KeychainHelper::loadPassword() != password)
        return 1;
    std::printf("%.3f %.3f %.3f\n", loadMs, firstMs, msSince(start));
    return 0;
}

void reportSpread(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const std::size_t middle = ms.size() / 2;
    const double median = ms.size() % 2 ? ms[middle] : (ms[middle - 1] + ms[middle]) / 2;
    std::printf("%-34s median %8.3f  (min %.3f, max %.3f)\n", what, median, ms.front(), ms.back());
}

// The first read after start in `runs` fresh processes.
void measureFirstReads(int runs) {
    std::vector<double> loads, firsts, nexts;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-read")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            std::fprintf(stderr, "secret_store_benchmark: a first read failed\n");
            std::exit(1);
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        loads.push_back(figures.value(0).toDouble());
        firsts.push_back(figures.value(1).toDouble());
        nexts.push_back(figures.value(2).toDouble());
    }
    std::printf("The first read after start, ms, in %d fresh processes\n", runs);
    reportSpread("loading the GLib module", loads);
    reportSpread("first read (connect, session)", firsts);
    reportSpread("second read (kept connection)", nexts);
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--first-read")))
        return firstRead();
    const QString& service = ApplicationIdentity::identifier;
    if (!KeychainHelper::savePassword(password)) {
        std::fprintf(stderr, "secret_store_benchmark: no Secret Service to measure\n");
        return 1;
    }
    measureFirstReads(21);

    const auto keptLookup = [] { return KeychainHelper::loadPassword() == password; };
    const auto coldLookup = [&] {
        return GlibModule::newSecretStore()->lookup(service, account) == password.toUtf8();
    };
    const auto keptStore = [] { return KeychainHelper::savePassword(password); };
    const auto coldStore = [&] {
        return GlibModule::newSecretStore()->store(service, account, label, password.toUtf8());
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
