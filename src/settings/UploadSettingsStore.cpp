// The settings store: the record as JSON bytes under one key in two preference domains, the
// settings suite (read first) and the standard domain (an older layout, read only when the
// suite holds nothing, and written on every save).
#include "KeychainHelper.h"
#include "Log.h"
#include "PasswordQueue.h"
#include "PreferenceDomain.h"
#include "UploadSettings.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

const QString settingsKey = QStringLiteral("uploadSettings");

void logSummary(const QString& headline, const UploadSettings& settings) {
    Log::write(headline);
    Log::write(QStringLiteral("   - Hostname: ") + settings.hostname);
    Log::write(QStringLiteral("   - Protocol: ") + rawValue(settings.serverType));
    Log::write(QStringLiteral("   - Port: ") + QString::number(settings.port));
}

// The password of the older layout, which kept it in the clear inside the JSON object.
std::optional<QString> legacyPassword(const QByteArray& json) {
    const QJsonValue password = QJsonDocument::fromJson(json).object().value(u"password");
    if (!password.isString())
        return std::nullopt;
    return password.toString();
}

enum class PasswordMove { moved, kept, refused };

// On the password's worker thread. A password already in the secret store is newer than the
// old record's (it can only have come from the user since), so it stays.
PasswordMove movePassword(const QString& legacy) {
    if (const std::optional<QString> stored = KeychainHelper::loadPassword();
        stored && !stored->isEmpty())
        return PasswordMove::kept;
    return KeychainHelper::savePassword(legacy) ? PasswordMove::moved : PasswordMove::refused;
}

// Back on the event loop once the secret store has the password (or has refused it).
void finishMigration(PasswordMove move, const UploadSettings& settings,
                     const QByteArray& legacyRecord) {
    if (move == PasswordMove::refused) {
        // Rewriting the record would drop the only copy of the password: everything stays as
        // it is, to be migrated on a later start.
        Log::write(QStringLiteral("⚠️ Could not move the server password to the secret store; "
                                  "settings not migrated"));
        return;
    }
    // Settings saved meanwhile are newer than the old record, and already migrated it.
    if (PreferenceDomain::settingsSuite().data(settingsKey) ||
        PreferenceDomain::standard().data(settingsKey) != legacyRecord)
        return;
    static_cast<void>(settings.save());
}

// Moves the old record's password to the secret store without waiting for it, then writes
// the record anew, without the password, on the event loop of the main thread.
void migrateLegacyPassword(const QString& password, const UploadSettings& settings,
                           const QByteArray& legacyRecord) {
    // Until then the file holds the password in the clear: for the user's eyes only.
    PreferenceDomain::standard().restrictToOwner();
    const auto move = std::make_shared<PasswordMove>(PasswordMove::refused);
    const QFuture<void> moved =
        PasswordQueue::run([move, password] { *move = movePassword(password); });
    PasswordQueue::whenDone(QCoreApplication::instance(), moved, [move, settings, legacyRecord] {
        finishMigration(*move, settings, legacyRecord);
    });
}

} // namespace

UploadSettings UploadSettings::load() {
    const PreferenceDomain suite = PreferenceDomain::settingsSuite();
    if (const std::optional<QByteArray> data = suite.data(settingsKey)) {
        QString error;
        if (std::optional<UploadSettings> settings = fromJson(*data, &error)) {
            logSummary(QStringLiteral("✅ Successfully loaded settings:"), *settings);
            return *settings;
        }
        // The stored bytes stay as they are until the next save replaces them.
        Log::write(QStringLiteral("❌ Failed to decode settings: ") + error);
        return {};
    }

    Log::write(QStringLiteral("No saved settings found, using defaults"));
    const std::optional<QByteArray> legacy = PreferenceDomain::standard().data(settingsKey);
    if (!legacy)
        return {};
    Log::write(QStringLiteral("Found settings in standard UserDefaults, migrating..."));
    const std::optional<UploadSettings> settings = fromJson(*legacy);
    if (!settings)
        return {};
    if (const std::optional<QString> password = legacyPassword(*legacy)) {
        // Rewriting the record drops the password from the standard domain, so that waits
        // until the secret store holds it.
        migrateLegacyPassword(*password, *settings, *legacy);
        return *settings;
    }
    static_cast<void>(settings->save());
    return *settings;
}

bool UploadSettings::save(QString* reason) const {
    const QByteArray json = toJson();
    QString error;
    // The suite first: if it cannot be written, the standard domain is left alone too.
    if (!PreferenceDomain::settingsSuite().setData(settingsKey, json, &error) ||
        !PreferenceDomain::standard().setData(settingsKey, json, &error)) {
        Log::write(QStringLiteral("❌ Failed to save settings: ") + error);
        // Short enough for the window's badge; the log line has the file and the cause.
        if (reason)
            *reason = QCoreApplication::translate("UploadSettings", "file not writable");
        return false;
    }
    logSummary(QStringLiteral("✅ Settings saved successfully:"), *this);
    return true;
}
