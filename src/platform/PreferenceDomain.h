#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One per-user preferences domain, kept as an INI file named after the domain in
// $XDG_CONFIG_HOME (QSettings, native format, user scope, no fallbacks to system files).
// Every call goes to the file; nothing is cached here.
class PreferenceDomain {
public:
    explicit PreferenceDomain(QString name);

    // The application's own domains: the settings suite and the standard domain.
    static PreferenceDomain settingsSuite();
    static PreferenceDomain standard();

    QString name() const { return m_name; }
    // The file that holds the domain.
    QString filePath() const;

    // The byte string stored under `key`; nothing when the key is absent, holds no byte
    // string, or the file cannot be read.
    std::optional<QByteArray> data(const QString& key) const;

    // Stores `bytes` under `key` and writes the file at once. The file is replaced as a
    // whole, so a failed write leaves the previous contents in place; the reason goes to
    // *error.
    bool setData(const QString& key, const QByteArray& bytes, QString* error = nullptr) const;

    // Makes the file readable and writable by its owner only (mode 0600), for a file that
    // holds something secret. True when the file now has that mode.
    bool restrictToOwner() const;

private:
    QString m_name;
};
