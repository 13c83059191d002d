#include "WatchedFolders.h"

#include "Log.h"
#include "PreferenceDomain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString foldersKey = QStringLiteral("watchedFolders");

} // namespace

QByteArray WatchedFolders::toJson() const {
    QJsonArray array;
    for (const Folder& folder : folders)
        array.append(QJsonObject{{QStringLiteral("path"), folder.path},
                                 {QStringLiteral("everyNewImage"), folder.everyNewImage}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<WatchedFolders> WatchedFolders::fromJson(const QByteArray& json, int* leftOut) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return std::nullopt;
    WatchedFolders result;
    int skipped = 0;
    for (const QJsonValue& entry : document.array()) {
        const QJsonValue path = entry.toObject().value(u"path");
        const QJsonValue every = entry.toObject().value(u"everyNewImage");
        if (!path.isString() || !QDir::isAbsolutePath(path.toString()) ||
            !(every.isBool() || every.isUndefined())) {
            ++skipped;
            continue;
        }
        result.folders.append({QDir::cleanPath(path.toString()), every.toBool()});
    }
    if (leftOut)
        *leftOut = skipped;
    return result;
}

WatchedFolders WatchedFolders::load() {
    const std::optional<QByteArray> data = PreferenceDomain::settingsSuite().data(foldersKey);
    if (!data)
        return {};
    int leftOut = 0;
    std::optional<WatchedFolders> folders = fromJson(*data, &leftOut);
    if (!folders) {
        Log::write(QStringLiteral("❌ Failed to decode watched folders: not a JSON array"));
        return {};
    }
    if (leftOut > 0)
        Log::write(
            QStringLiteral("⚠️ Left out %1 unreadable watched folder entries").arg(leftOut));
    return *folders;
}

bool WatchedFolders::save() const {
    QString error;
    if (!PreferenceDomain::settingsSuite().setData(foldersKey, toJson(), &error)) {
        Log::write(QStringLiteral("❌ Failed to save watched folders: ") + error);
        return false;
    }
    return true;
}
