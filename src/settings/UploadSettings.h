#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>

// Everything the user configures, as one plain value. The live copy belongs to the
// controller; the settings window edits a copy of its own and every upload works on a
// snapshot taken when it starts. The server password is not a field: it lives in the
// secret store, reached through KeychainHelper and, from the interface thread, only through
// PasswordQueue; the controller keeps whether one is stored.
struct UploadSettings {
    enum class ServerType { ftp, ftps, sftp };
    // `automatic` stands for the case whose raw value is "Auto" (`auto` is a C++ keyword).
    enum class TLSVersion { v1_0, v1_1, v1_2, v1_3, automatic };
    enum class FilenameStyle { original, random, timestamp };
    enum class KeyModifier { command, shift, option, control };

    struct RandomFilenameConfig {
        std::int64_t length = 8;
        bool useLowercase = true;
        bool useUppercase = false;
        bool useNumbers = true;
        bool useSymbols = false;
        QString customSymbols = QStringLiteral("-_");

        // The joined character sets of the enabled flags (a "/" among the symbols left out);
        // lower case letters when empty.
        QString characterPool() const;
        // `length` characters (grapheme clusters) drawn uniformly from the pool by a
        // cryptographically secure source; the default length when `length` is 0 or below,
        // so the text is never empty.
        QString generateRandomString() const;

        bool operator==(const RandomFilenameConfig&) const = default;
    };

    struct KeyboardShortcut {
        QString key = QStringLiteral("u");
        QList<KeyModifier> modifiers{KeyModifier::command, KeyModifier::shift};

        // Modifier symbols in stored order, then the key upper-cased: "⌘⇧U".
        QString displayString() const;

        bool operator==(const KeyboardShortcut&) const = default;
    };

    ServerType serverType = ServerType::sftp;
    QString hostname;
    std::int64_t port = 22;
    QString username;
    QString remotePath = QStringLiteral("/");
    QString publicURLBase;
    bool usePassiveMode = true;
    bool allowInsecureCertificates = false;
    TLSVersion tlsVersion = TLSVersion::v1_2;
    FilenameStyle filenameStyle = FilenameStyle::original;
    bool addDateToFilename = false;
    RandomFilenameConfig randomFilenameConfig;
    KeyboardShortcut uploadClipboardShortcut;

    bool operator==(const UploadSettings&) const = default;

    // Host, user, a stored password and public URL base all present, tested in that order.
    // Whether a password is stored is the caller's to say (the controller keeps it), so this
    // never asks the secret store and is cheap enough for every redraw.
    bool isValid(bool hasStoredPassword) const;

    // The stored form: compact UTF-8 JSON with all thirteen members.
    QByteArray toJson() const;
    // Strict reading of the stored form; nothing on any violation, with the reason in *error.
    static std::optional<UploadSettings> fromJson(const QByteArray& json, QString* error = nullptr);

    // The settings store: load never fails (defaults when nothing usable is stored) and never
    // waits for the secret store. An older record that still holds the password is returned
    // at once; its password goes to the secret store through PasswordQueue (unless one is
    // stored there already), and the record is written anew without it once that is done, on
    // the application's event loop. Call it on the main thread. save writes both preference
    // domains and is true only when both hold the record; otherwise `reason`, when given,
    // says in a few words that it failed (the log line says where and why).
    static UploadSettings load();
    bool save(QString* reason = nullptr) const;
};

// Raw values: the stored text, the text in log lines and, for TLS versions, the picker labels.
QString rawValue(UploadSettings::ServerType value);
QString rawValue(UploadSettings::TLSVersion value);
QString rawValue(UploadSettings::FilenameStyle value);
QString rawValue(UploadSettings::KeyModifier value);

// Construction from a raw value: exactly one of the texts, case-sensitive, no trimming.
template <typename Enum> std::optional<Enum> fromRawValue(QStringView raw);
// Every case in declared order.
template <typename Enum> QList<Enum> allCases();

// Naming of uploaded files --------------------------------------------------------------

// The remote name of a local file under `style`, without date: the local name unchanged
// (original), or a random string or the current Unix time in seconds followed by the local
// file's extension (random, timestamp).
QString generateFilename(UploadSettings::FilenameStyle style, const QUrl& fileUrl,
                         const UploadSettings::RandomFilenameConfig& config);
// `name` (its last path component) with "_" and today's local date, as yyyy-MM-dd, put
// before its extension.
QString addDate(const QString& name);
QString addDate(const QString& name, QDate date);
// The remote name of a local file under the naming settings of `settings`, date included
// when asked for. This is what every upload is stored under.
QString generateRemoteFilename(const UploadSettings& settings, const QUrl& fileUrl);

// The pieces of the rules above, for the settings window's preview and for tests.
namespace FileNaming {
// The extension of a file name: the text after its last "." when that "." is neither its
// first nor its last character; otherwise empty.
QString extension(const QString& fileName);
// The name without "." and extension when it has one; otherwise the whole name.
QString stem(const QString& fileName);
// The last component of a path ("b" for "a/b" and "a/b/").
QString lastPathComponent(const QString& path);
// The name with "-<number>" before its extension ("shot-2.png", "notes-3"); the name itself
// for 1 and below.
QString numbered(const QString& fileName, int number);
// `fileName`, or when `isTaken` says so the first of its numbered forms (from 2 on) that is
// not taken.
QString firstFree(const QString& fileName, const std::function<bool(const QString&)>& isTaken);
// Seconds since 1970 as "%.0f" writes them: the nearest whole number, halves to even.
QString formatSeconds(double secondsSince1970);
// The longest random name generateRandomString() makes, whatever `length` says.
inline constexpr std::int64_t maximumRandomLength = 4096;
} // namespace FileNaming
