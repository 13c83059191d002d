#include "UploadHistory.h"

#include "AtomicFile.h"
#include "DataDirectory.h"
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString entriesKey = QStringLiteral("entries");
const QString urlKey = QStringLiteral("url");
const QString displayNameKey = QStringLiteral("displayName");
const QString protocolKey = QStringLiteral("protocol");
const QString timeKey = QStringLiteral("time");
const QString serverKey = QStringLiteral("server");
const QString hostKey = QStringLiteral("host");
const QString portKey = QStringLiteral("port");
const QString userKey = QStringLiteral("user");
const QString folderKey = QStringLiteral("folder");
const QString nameKey = QStringLiteral("name");

QJsonObject locationToJson(const RemoteLocation& location) {
    return {
        {protocolKey, rawValue(location.protocol)},
        {hostKey, location.hostname},
        {portKey, static_cast<qint64>(location.port)},
        {userKey, location.username},
        {folderKey, location.remotePath},
        {nameKey, location.remoteFileName},
    };
}

// A location needs every member, the port a whole number in range, the name not empty.
std::optional<RemoteLocation> locationFrom(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue protocol = object.value(protocolKey);
    const QJsonValue host = object.value(hostKey);
    const QJsonValue port = object.value(portKey);
    const QJsonValue user = object.value(userKey);
    const QJsonValue folder = object.value(folderKey);
    const QJsonValue name = object.value(nameKey);
    if (!protocol.isString() || !host.isString() || !port.isDouble() || !user.isString() ||
        !folder.isString() || !name.isString() || name.toString().isEmpty())
        return std::nullopt;
    const auto serverType = fromRawValue<UploadSettings::ServerType>(protocol.toString());
    const double number = port.toDouble();
    if (!serverType || number < 1 || number > 65535 || number != static_cast<int>(number))
        return std::nullopt;
    return RemoteLocation{*serverType,     host.toString(),   static_cast<int>(number),
                          user.toString(), folder.toString(), name.toString()};
}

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
    std::optional<RemoteLocation> location;
    if (object.contains(serverKey)) {
        // A location that is there but unreadable makes the entry unreadable: guessing where
        // the file lies could remove another one.
        location = locationFrom(object.value(serverKey));
        if (!location)
            return std::nullopt;
    }
    return UploadHistory::Entry{url.toString(), displayName.toString(), *serverType, when.toUTC(),
                                std::move(location)};
}

// A free name for a history that could not be read: history.json.bad, then
// history.json-2.bad and on, so that an earlier one is never replaced.
bool setAside(const QString& path, QString* aside) {
    for (int number = 1; number <= 1000; ++number) {
        *aside = FileNaming::numbered(path + QStringLiteral(".bad"), number);
        // QFile::rename never replaces an existing file.
        if (QFile::rename(path, *aside))
            return true;
        if (!QFileInfo::exists(*aside) && !QFileInfo(*aside).isSymLink())
            return false;
    }
    return false;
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
    QList<qsizetype> skipped;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            problem = file.errorString();
        else if (std::optional<QList<Entry>> entries = fromJson(bytes, &problem, &skipped))
            m_entries = std::move(*entries);
        file.close();
    }
    if (!skipped.isEmpty()) {
        // The first few numbers are enough to find them in the file.
        QStringList numbers;
        for (const qsizetype number : skipped.first(std::min<qsizetype>(skipped.size(), 10)))
            numbers.append(QString::number(number));
        if (skipped.size() > 10)
            numbers.append(QStringLiteral("…"));
        Log::write(QStringLiteral("⚠️ Left out %1 unreadable entries of the upload history "
                                  "(entry %2); kept the other %3")
                       .arg(skipped.size())
                       .arg(numbers.join(QStringLiteral(", ")))
                       .arg(m_entries.size()));
    }
    if (problem.isEmpty())
        return;

    // Kept for the user to look at; the history starts afresh beside it.
    QString aside;
    if (setAside(m_filePath, &aside)) {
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

std::optional<UploadHistory::Entry> UploadHistory::find(const QString& url) const {
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                    [&url](const Entry& entry) { return entry.url == url; });
    if (found == m_entries.cend())
        return std::nullopt;
    return *found;
}

bool UploadHistory::remove(const QString& url) {
    const qsizetype removed =
        m_entries.removeIf([&url](const Entry& entry) { return entry.url == url; });
    if (removed == 0) {
        Log::write(QStringLiteral("⚠️ No upload with the address %1 in the history").arg(url));
        return false;
    }
    return save();
}

bool UploadHistory::clear() {
    m_entries.clear();
    return save();
}

std::optional<QList<UploadHistory::Entry>>
UploadHistory::fromJson(const QByteArray& bytes, QString* problem, QList<qsizetype>* skipped) {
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
    QList<Entry> result;
    qsizetype number = 0;
    for (const QJsonValue& value : entries.toArray()) {
        ++number;
        const std::optional<Entry> entry = entryFrom(value);
        if (!entry)
            skipped->append(number);
        else if (result.size() < maxEntries)
            result.append(*entry);
    }
    return result;
}

QByteArray UploadHistory::toJson(const QList<Entry>& entries) {
    QJsonArray list;
    for (const Entry& entry : entries) {
        QJsonObject object{
            {urlKey, entry.url},
            {displayNameKey, entry.displayName},
            {protocolKey, rawValue(entry.protocol)},
            {timeKey, entry.time.toUTC().toString(Qt::ISODateWithMs)},
        };
        if (entry.location)
            object.insert(serverKey, locationToJson(*entry.location));
        list.append(object);
    }
    return QJsonDocument(QJsonObject{{entriesKey, list}}).toJson();
}

bool UploadHistory::save() const {
    if (!m_writable)
        return false;
    const QString error = AtomicFile::write(m_filePath, toJson(m_entries));
    if (error.isEmpty())
        return true;
    Log::write(
        QStringLiteral("❌ Could not save the upload history to %1: %2").arg(m_filePath, error));
    return false;
}
