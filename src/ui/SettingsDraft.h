#pragma once

#include "UploadSettings.h"

#include <QObject>

// The settings window's own copy of the record, with the two flags its tabs share. The tabs
// read it and write through it; each write that changes something emits edited(). reload()
// replaces everything with what the controller holds and emits reloaded(): the tabs then show
// the new values without treating them as an edit (no automatic rule fires on a reload).
class SettingsDraft : public QObject {
    Q_OBJECT

public:
    explicit SettingsDraft(QObject* parent = nullptr);

    const UploadSettings& settings() const { return m_settings; }
    void setSettings(const UploadSettings& settings);
    // Changes the copy through `change`, which receives a modifiable record.
    template <typename Change> void edit(Change&& change) {
        UploadSettings next = m_settings;
        change(next);
        setSettings(next);
    }

    // The port was changed by hand while the Server tab was shown.
    bool hasManuallyEditedPort() const { return m_hasManuallyEditedPort; }
    void setHasManuallyEditedPort(bool edited);

    // Whether the program starts at login, as last read or switched by the General tab.
    bool launchAtLogin() const { return m_launchAtLogin; }
    void setLaunchAtLogin(bool enabled);

    // The window's content is shown: the controller's settings, the port flag cleared, the
    // login registration read again.
    void reload(const UploadSettings& saved, bool launchAtLogin);

signals:
    void edited();
    void reloaded();

private:
    UploadSettings m_settings;
    bool m_hasManuallyEditedPort = false;
    bool m_launchAtLogin = false;
};
