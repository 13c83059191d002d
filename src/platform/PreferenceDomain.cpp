#include "PreferenceDomain.h"

#include "ApplicationIdentity.h"

#include <QFile>
#include <QMetaType>
#include <QSettings>
#include <QVariant>

#include <memory>

namespace {

std::unique_ptr<QSettings> open(const QString& name) {
    auto settings =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, name);
    settings->setFallbacksEnabled(false);
    return settings;
}

QString describe(QSettings::Status status, const QString& path) {
    switch (status) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        return QStringLiteral("the preferences file %1 could not be written").arg(path);
    case QSettings::FormatError:
        return QStringLiteral("the preferences file %1 is not in a readable format").arg(path);
    }
    return {};
}

} // namespace

PreferenceDomain::PreferenceDomain(QString name)
    : m_name(std::move(name)) {}

PreferenceDomain PreferenceDomain::settingsSuite() {
    return PreferenceDomain(ApplicationIdentity::identifier + QStringLiteral(".settings"));
}

PreferenceDomain PreferenceDomain::standard() {
    return PreferenceDomain(ApplicationIdentity::identifier);
}

QString PreferenceDomain::filePath() const {
    return open(m_name)->fileName();
}

std::optional<QByteArray> PreferenceDomain::data(const QString& key) const {
    const auto settings = open(m_name);
    const QVariant value = settings->value(key);
    if (value.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

bool PreferenceDomain::setData(const QString& key, const QByteArray& bytes, QString* error) const {
    const auto settings = open(m_name);
    if (settings->status() == QSettings::NoError) {
        const QVariant previous = settings->value(key);
        settings->setValue(key, bytes);
        settings->sync();
        if (settings->status() == QSettings::NoError)
            return true;
        // The file was left as it was. Take the change back as well, so that the value
        // that was never written does not linger in QSettings' shared cache and turn up
        // in a later read or a later write of this file.
        if (previous.isValid())
            settings->setValue(key, previous);
        else
            settings->remove(key);
    }
    if (error)
        *error = describe(settings->status(), settings->fileName());
    return false;
}

bool PreferenceDomain::restrictToOwner() const {
    return QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
}
