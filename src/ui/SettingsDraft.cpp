#include "SettingsDraft.h"

SettingsDraft::SettingsDraft(QObject* parent)
    : QObject(parent) {}

void SettingsDraft::setSettings(const UploadSettings& settings) {
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit edited();
}

void SettingsDraft::setHasManuallyEditedPort(bool edited) {
    if (edited == m_hasManuallyEditedPort)
        return;
    m_hasManuallyEditedPort = edited;
    emit this->edited();
}

void SettingsDraft::setLaunchAtLogin(bool enabled) {
    if (enabled == m_launchAtLogin)
        return;
    m_launchAtLogin = enabled;
    emit edited();
}

void SettingsDraft::reload(const UploadSettings& saved, bool launchAtLogin) {
    m_settings = saved;
    m_hasManuallyEditedPort = false;
    m_launchAtLogin = launchAtLogin;
    emit reloaded();
}
