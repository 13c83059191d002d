#pragma once

#include "UploadSettings.h"

#include <QWidget>

#include <cstdint>

class AppState;
class ProtocolSelector;
class QCheckBox;
class QComboBox;
class SettingsCard;
class SettingsDraft;
class StyledNumberField;
class StyledTextField;

// The Server tab: protocol, host, port, credentials, folders and TLS options. While it is
// shown it keeps the fields consistent: the port follows the protocol until the port has been
// changed, and a host name given as a full address is cut down to its host once it is pasted
// or its edit is finished (never while it is being typed). The password goes to the secret
// store with every edit, without the window's Save.
class ServerSettingsContent : public QWidget {
    Q_OBJECT

public:
    ServerSettingsContent(AppState& appState, SettingsDraft& draft, QWidget* parent = nullptr);

    ProtocolSelector* protocolSelector() const { return m_protocol; }
    StyledTextField* hostnameField() const { return m_hostname; }
    StyledNumberField* portField() const { return m_port; }
    StyledTextField* passwordField() const { return m_password; }
    StyledTextField* publicUrlField() const { return m_publicUrl; }
    QCheckBox* passiveModeToggle() const { return m_passive; }
    SettingsCard* tlsCard() const { return m_tlsCard; }

    // Ends the edit under way as leaving the field would: a host name typed as an address
    // becomes its host. The window calls it before switching tabs, saving and testing.
    void finishEditing();

private:
    void onDraftEdited();
    // Shows the draft's values; nothing here is an edit.
    void showSettings();
    // Shows the stored password once the secret store has answered, unless it was edited
    // meanwhile.
    void showStoredPassword();
    template <typename Change> void edit(Change&& change);

    AppState& m_appState;
    SettingsDraft& m_draft;
    // The values the rules last saw: each edit is judged against them.
    UploadSettings m_seen;
    bool m_applyingRules = false;
    // The host name was edited since it was shown or last finished.
    bool m_hostEdited = false;
    // Counts password edits and reads; an answer older than the latest is dropped.
    std::uint64_t m_passwordGeneration = 0;

    ProtocolSelector* m_protocol;
    StyledTextField* m_hostname;
    StyledNumberField* m_port;
    QCheckBox* m_passive;
    StyledTextField* m_username;
    StyledTextField* m_password;
    StyledTextField* m_remotePath;
    StyledTextField* m_publicUrl;
    SettingsCard* m_tlsCard;
    QCheckBox* m_insecure;
    QComboBox* m_tlsVersion;
};
