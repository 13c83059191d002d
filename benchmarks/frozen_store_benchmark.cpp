// The longest pause of the interface thread while the secret store takes calls and never
// answers: start-up with an older record whose password is still to be moved, a password
// typed, watching started and a screenshot to upload (which fails on a closed port once its
// password read has timed out). Several rounds, each with a fresh controller; the gap is
// measured by a precise 1 ms timer. Run by benchmarks/frozen_store.sh on a private session bus
// without a keyring (the frozen service takes the Secret Service's name) and an X server.
// Figures go to standard error; standard output carries the program's log.
#include "AppState.h"
#include "AwaitTask.h"
#include "EventLoopGapMeter.h"
#include "FrozenSecretService.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 7;
constexpr int limitMs = 60000;

void report(const QString& line) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

// An older record, complete, that still holds its password: FTP to a port where nothing
// listens.
void writeLegacyRecord() {
    UploadSettings settings;
    settings.serverType = UploadSettings::ServerType::ftp;
    settings.hostname = QStringLiteral("127.0.0.1");
    settings.port = 1;
    settings.username = QStringLiteral("me");
    settings.publicURLBase = QStringLiteral("https://files.example.org/");
    QJsonObject legacy = QJsonDocument::fromJson(settings.toJson()).object();
    legacy[QStringLiteral("password")] = QStringLiteral("from the older layout");
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") +
                  QStringLiteral("/org.pellidor.Pellidor.settings.conf"));
    QSettings file(qEnvironmentVariable("XDG_CONFIG_HOME") +
                       QStringLiteral("/org.pellidor.Pellidor.conf"),
                   QSettings::IniFormat);
    file.setValue(QStringLiteral("uploadSettings"),
                  QJsonDocument(legacy).toJson(QJsonDocument::Compact));
}

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::size_t(q * double(values.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString desktop = QDir::homePath() + QStringLiteral("/Desktop");
    QDir().mkpath(desktop);
    FrozenSecretService frozen;
    if (!frozen.isServing()) {
        report(
            QStringLiteral("skipped: the Secret Service's name is taken (run without a keyring)"));
        return 0;
    }
    report(QStringLiteral("Longest interface-thread pause with a secret store that never answers"));
    report(QStringLiteral("(start-up migration, a typed password, a screenshot upload), %1 rounds")
               .arg(rounds));
    std::vector<double> gaps;
    for (int round = 0; round < rounds; ++round) {
        writeLegacyRecord();
        EventLoopGapMeter meter;
        auto state = std::make_unique<AppState>();
        state->storePassword(QStringLiteral("typed"));
        state->startMonitoring();
        QFile shot(desktop + QStringLiteral("/Screenshot 2026-12-18 at 10.00.%1.png")
                                 .arg(round, 2, 10, QChar(u'0')));
        if (shot.open(QIODevice::WriteOnly))
            shot.write("png");
        shot.close();
        const bool failed = TestSupport::spinUntil(
            [&] { return state->lastUploadStatus().startsWith(QStringLiteral("❌ Upload failed")); },
            limitMs);
        TestSupport::spinUntil([&] { return !state->hasStoredPassword(); }, limitMs);
        const double gap = double(meter.longestGap().count());
        TestSupport::await(state->shutDown());
        state.reset();
        QFile::remove(shot.fileName());
        if (!failed) {
            report(QStringLiteral("round %1: the upload did not end as expected").arg(round + 1));
            return 1;
        }
        gaps.push_back(gap);
        report(QStringLiteral("round %1: longest gap %2 ms").arg(round + 1).arg(gap));
    }
    report(QStringLiteral("longest gap, ms: median %1 [min %2, max %3]; goal under 50")
               .arg(quantile(gaps, 0.5))
               .arg(quantile(gaps, 0))
               .arg(quantile(gaps, 1)));
    return 0;
}
