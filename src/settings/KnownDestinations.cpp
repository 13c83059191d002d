#include "KnownDestinations.h"

#include "Log.h"
#include "PreferenceDomain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

const QString placesKey = QStringLiteral("knownDestinations");

} // namespace

namespace KnownDestinations {

QString placeOf(const QString& publicURLBase) {
    QString text = publicURLBase.trimmed();
    while (text.endsWith(u'/'))
        text.chop(1);
    const QUrl url(text);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return text;
    // QUrl keeps the scheme and host in lower case.
    return url.toString(QUrl::FullyEncoded);
}

QSet<QString> load() {
    const std::optional<QByteArray> data = PreferenceDomain::settingsSuite().data(placesKey);
    if (!data)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*data);
    if (!document.isArray()) {
        Log::write(
            QStringLiteral("⚠️ Could not read the servers uploaded to: not a JSON array"));
        return {};
    }
    QSet<QString> places;
    for (const QJsonValue& entry : document.array())
        if (entry.isString() && !entry.toString().isEmpty())
            places.insert(entry.toString());
    return places;
}

bool remember(const QString& place) {
    QSet<QString> places = load();
    places.insert(place);
    QStringList sorted(places.begin(), places.end());
    std::sort(sorted.begin(), sorted.end());
    const QByteArray json =
        QJsonDocument(QJsonArray::fromStringList(sorted)).toJson(QJsonDocument::Compact);
    QString error;
    if (!PreferenceDomain::settingsSuite().setData(placesKey, json, &error)) {
        Log::write(QStringLiteral("❌ Failed to save the servers uploaded to: ") + error);
        return false;
    }
    return true;
}

} // namespace KnownDestinations
