#include "UploadHistory.h"

#include "DataDirectory.h"
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

#include <optional>
#include <utility>

namespace {

const QString entriesKey = QStringLiteral("entries");
const QString urlKey = QStringLiteral("url");
const QString displayNameKey = QStringLiteral("displayName");
const QString protocolKey = QStringLiteral("protocol");
const QString timeKey = QStringLiteral("time");

std::optional<UploadHistory::Entry> entryFrom(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue url = object.value(urlKey);
    const QJsonValue displayName = object.value(displayNameKey);
    const QJsonValue protocol = object.value(protocolKey);
    const QJsonValue time = object.value(timeKey);
    if (!url.isString() || url.toString().isEmpty() || !displayName.isString() ||
        !protocol.isString() || !time.isString())
        return std::nullopt;
    const auto serverType = fromRawValue<UploadSettings::ServerType>(protocol.toString());
    const QDateTime when = QDateTime::fromString(time.toString(), Qt::ISODateWithMs);
    if (!serverType || !when.isValid())
        return std::nullopt;
    return UploadHistory::Entry{url.toString(), displayName.toString(), *serverType, when.toUTC()};
}

// The entries of a stored history, or what is wrong with it.
std::optional<QList<UploadHistory::Entry>> parse(const QByteArray& bytes, QString* problem) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        *problem = error.errorString();
        return std::nullopt;
    }
    const QJsonValue entries =
        document.isObject() ? document.object().value(entriesKey) : QJsonValue();
    if (!entries.isArray()) {
        *problem = QStringLiteral("no list of entries");
        return std::nullopt;
    }
    QList<UploadHistory::Entry> result;
    for (const QJsonValue& value : entries.toArray()) {
        const std::optional<UploadHistory::Entry> entry = entryFrom(value);
        if (!entry) {
            *problem = QStringLiteral("entry %1 is not an upload").arg(result.size() + 1);
            return std::nullopt;
        }
        if (result.size() < UploadHistory::maxEntries)
            result.append(*entry);
    }
    return result;
}

} // namespace

UploadHistory::UploadHistory(QString filePath)
    : m_filePath(std::move(filePath)) {
    if (m_filePath.isEmpty()) {
        m_writable = false;
        Log::write(QStringLiteral("⚠️ No data folder: recent uploads are not kept"));
        return;
    }
    QFile file(m_filePath);
    if (!QFileInfo(m_filePath).exists())
        return;

    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            problem = file.errorString();
        else if (std::optional<QList<Entry>> entries = parse(bytes, &problem))
            m_entries = std::move(*entries);
        file.close();
    }
    if (problem.isEmpty())
        return;

    // Kept for the user to look at; the history starts afresh beside it.
    const QString aside = m_filePath + QStringLiteral(".bad");
    QFile::remove(aside);
    if (QFile::rename(m_filePath, aside)) {
        Log::write(QStringLiteral("⚠️ Could not read the upload history (%1): moved it to %2")
                       .arg(problem, aside));
    } else {
        m_writable = false;
        Log::write(
            QStringLiteral("⚠️ Could not read the upload history (%1) nor move it to %2: "
                           "recent uploads are not kept")
                .arg(problem, aside));
    }
}

QString UploadHistory::defaultFilePath() {
    const QString folder = DataDirectory::platformPath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("history.json"));
}

bool UploadHistory::add(Entry entry) {
    m_entries.prepend(std::move(entry));
    if (m_entries.size() > maxEntries)
        m_entries.resize(maxEntries);
    return save();
}

bool UploadHistory::clear() {
    m_entries.clear();
    return save();
}

bool UploadHistory::save() const {
    if (!m_writable)
        return false;
    QJsonArray entries;
    for (const Entry& entry : m_entries) {
        entries.append(QJsonObject{
            {urlKey, entry.url},
            {displayNameKey, entry.displayName},
            {protocolKey, rawValue(entry.protocol)},
            {timeKey, entry.time.toUTC().toString(Qt::ISODateWithMs)},
        });
    }
    const QByteArray bytes = QJsonDocument(QJsonObject{{entriesKey, entries}}).toJson();

    QString error;
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        error = QStringLiteral("cannot make the folder");
    } else {
        QSaveFile file(m_filePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            error = file.errorString();
    }
    if (error.isEmpty())
        return true;
    Log::write(
        QStringLiteral("❌ Could not save the upload history to %1: %2").arg(m_filePath, error));
    return false;
}
