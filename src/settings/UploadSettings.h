#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <cstdint>
#include <optional>

// Everything the user configures, as one plain value. The live copy belongs to the
// controller; the settings window edits a copy of its own and every upload works on a
// snapshot taken when it starts. The server password is not a field: it lives in the
// secret store and is read through password().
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

        // The joined character sets of the enabled flags; lower case letters when empty.
        QString characterPool() const;
        // `length` characters (grapheme clusters) drawn uniformly from the pool by a
        // cryptographically secure source.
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

    // Host, user, stored password and public URL base all present, tested in that order;
    // the secret store is asked only once host and user pass.
    bool isValid() const;
    // The stored password, or the empty text when there is none. Never cached.
    QString password() const;

    // The stored form: compact UTF-8 JSON with all thirteen members.
    QByteArray toJson() const;
    // Strict reading of the stored form; nothing on any violation, with the reason in *error.
    static std::optional<UploadSettings> fromJson(const QByteArray& json, QString* error = nullptr);

    // The settings store: load never fails (defaults when nothing usable is stored);
    // save writes both preference domains. Both report through the log only.
    static UploadSettings load();
    void save() const;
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
