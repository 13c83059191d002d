#include "ServerSettingsContent.h"

#include "AppState.h"
#include "PasswordQueue.h"
#include "ProtocolSelector.h"
#include "ServerRules.h"
#include "SettingsCard.h"
#include "SettingsDraft.h"
#include "SettingsTheme.h"
#include "StyledNumberField.h"
#include "StyledTextField.h"
#include "TabPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

using S = UploadSettings;

QString publicUrlHint(const QString& base) {
    return base.isEmpty() ? QCoreApplication::translate("ServerSettingsContent",
                                                        "URL where files will be accessible")
                          : QCoreApplication::translate("ServerSettingsContent", "e.g. %1")
                                .arg(base + QStringLiteral("/file.png"));
}

QCheckBox* makeToggle(const QString& text, QWidget* parent) {
    auto* toggle = new QCheckBox(text, parent);
    toggle->setFont(SettingsTheme::font(12));
    return toggle;
}

} // namespace

ServerSettingsContent::ServerSettingsContent(AppState& appState, SettingsDraft& draft,
                                             QWidget* parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_draft(draft)
    , m_seen(draft.settings()) {
    QVBoxLayout* cards = TabPage::make(this);

    // Connection.
    auto* connection = new QWidget;
    auto* connectionLayout = new QVBoxLayout(connection);
    connectionLayout->setContentsMargins(0, 0, 0, 0);
    connectionLayout->setSpacing(12);
    auto* protocolRow = new QHBoxLayout;
    protocolRow->setSpacing(12);
    m_protocol = new ProtocolSelector(connection);
    protocolRow->addWidget(m_protocol);
    protocolRow->addStretch(1);
    connectionLayout->addLayout(protocolRow);
    auto* hostRow = new QHBoxLayout;
    hostRow->setSpacing(12);
    m_hostname = new StyledTextField(tr("Hostname"), false, std::nullopt, connection);
    m_port = new StyledNumberField(tr("Port"), connection);
    hostRow->addWidget(m_hostname, 1);
    hostRow->addWidget(m_port);
    connectionLayout->addLayout(hostRow);
    m_passive = makeToggle(tr("Passive Mode"), connection);
    connectionLayout->addWidget(m_passive);
    cards->addWidget(new SettingsCard(tr("Connection"), QStringLiteral("link"), connection));

    // Authentication.
    auto* authentication = new QWidget;
    auto* authenticationLayout = new QHBoxLayout(authentication);
    authenticationLayout->setContentsMargins(0, 0, 0, 0);
    authenticationLayout->setSpacing(12);
    m_username = new StyledTextField(tr("Username"), false, std::nullopt, authentication);
    m_password = new StyledTextField(tr("Password"), true, std::nullopt, authentication);
    authenticationLayout->addWidget(m_username, 1);
    authenticationLayout->addWidget(m_password, 1);
    cards->addWidget(
        new SettingsCard(tr("Authentication"), QStringLiteral("person.badge.key"), authentication));

    // Paths.
    auto* paths = new QWidget;
    auto* pathsLayout = new QVBoxLayout(paths);
    pathsLayout->setContentsMargins(0, 0, 0, 0);
    pathsLayout->setSpacing(12);
    m_remotePath =
        new StyledTextField(tr("Remote Path"), false, tr("Server directory for uploads"), paths);
    m_publicUrl =
        new StyledTextField(tr("Public URL Base"), false, publicUrlHint(QString()), paths);
    pathsLayout->addWidget(m_remotePath);
    pathsLayout->addWidget(m_publicUrl);
    cards->addWidget(new SettingsCard(tr("Paths"), QStringLiteral("folder"), paths));

    // TLS options, for FTPS only.
    auto* tls = new QWidget;
    auto* tlsLayout = new QVBoxLayout(tls);
    tlsLayout->setContentsMargins(0, 0, 0, 0);
    tlsLayout->setSpacing(10);
    m_insecure = makeToggle(tr("Allow Self-Signed Certificates"), tls);
    tlsLayout->addWidget(m_insecure);
    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(SettingsTheme::makeLabel(tr("TLS Version"), 12, tls));
    versionRow->addStretch(1);
    m_tlsVersion = new QComboBox(tls);
    m_tlsVersion->setFixedWidth(100);
    m_tlsVersion->setAccessibleName(tr("TLS Version"));
    for (const S::TLSVersion version : allCases<S::TLSVersion>())
        m_tlsVersion->addItem(rawValue(version));
    versionRow->addWidget(m_tlsVersion);
    tlsLayout->addLayout(versionRow);
    m_tlsCard = new SettingsCard(tr("TLS Options"), QStringLiteral("lock.shield"), tls);
    cards->addWidget(m_tlsCard);
    cards->addStretch(1);

    // The user's edits go into the draft.
    connect(m_protocol, &ProtocolSelector::selected, this,
            [this](S::ServerType type) { edit([&](S& s) { s.serverType = type; }); });
    connect(m_hostname, &StyledTextField::edited, this, [this](const QString& text) {
        m_hostEdited = true;
        edit([&](S& s) { s.hostname = text; });
    });
    connect(m_hostname, &StyledTextField::pasted, this, &ServerSettingsContent::finishEditing);
    connect(m_hostname, &StyledTextField::editingFinished, this,
            &ServerSettingsContent::finishEditing);
    connect(m_port, &StyledNumberField::edited, this,
            [this](std::int64_t port) { edit([&](S& s) { s.port = port; }); });
    connect(m_passive, &QCheckBox::clicked, this,
            [this](bool on) { edit([&](S& s) { s.usePassiveMode = on; }); });
    connect(m_username, &StyledTextField::edited, this,
            [this](const QString& text) { edit([&](S& s) { s.username = text; }); });
    connect(m_remotePath, &StyledTextField::edited, this,
            [this](const QString& text) { edit([&](S& s) { s.remotePath = text; }); });
    connect(m_publicUrl, &StyledTextField::edited, this,
            [this](const QString& text) { edit([&](S& s) { s.publicURLBase = text; }); });
    connect(m_insecure, &QCheckBox::clicked, this,
            [this](bool on) { edit([&](S& s) { s.allowInsecureCertificates = on; }); });
    connect(m_tlsVersion, &QComboBox::activated, this, [this](int index) {
        edit([&](S& s) { s.tlsVersion = allCases<S::TLSVersion>().value(index); });
    });
    // Every keystroke reaches the secret store; the write happens off the interface thread.
    connect(m_password, &StyledTextField::edited, this, [this](const QString& text) {
        ++m_passwordGeneration;
        m_appState.storePassword(text);
    });

    connect(&m_draft, &SettingsDraft::edited, this, &ServerSettingsContent::onDraftEdited);
    connect(&m_draft, &SettingsDraft::reloaded, this, [this] {
        m_hostEdited = false;
        m_seen = m_draft.settings();
        showSettings();
        showStoredPassword();
    });
    showSettings();
    showStoredPassword();
}

template <typename Change> void ServerSettingsContent::edit(Change&& change) {
    m_draft.edit(std::forward<Change>(change));
}

void ServerSettingsContent::finishEditing() {
    // Only what was typed while the tab is shown: a loaded value stays as it was stored.
    if (!m_hostEdited || !isVisible())
        return;
    m_hostEdited = false;
    edit([](S& s) { s = ServerRules::applyHostRule(s); });
}

void ServerSettingsContent::onDraftEdited() {
    // The rules' own writes come back here; they are judged once, by the outer call.
    if (m_applyingRules)
        return;
    {
        const QScopedValueRollback applying(m_applyingRules, true);
        if (isVisible()) {
            bool portEdited = m_draft.hasManuallyEditedPort();
            const S adjusted =
                ServerRules::applyChangeRules(m_seen, m_draft.settings(), &portEdited);
            m_draft.setHasManuallyEditedPort(portEdited);
            m_draft.setSettings(adjusted);
        }
        m_seen = m_draft.settings();
    }
    showSettings();
}

void ServerSettingsContent::showSettings() {
    const S& s = m_draft.settings();
    const bool ftpFamily = s.serverType != S::ServerType::sftp;
    m_protocol->setSelection(s.serverType);
    m_hostname->setText(s.hostname);
    m_port->setValue(s.port);
    m_passive->setChecked(s.usePassiveMode);
    m_passive->setVisible(ftpFamily);
    m_username->setText(s.username);
    m_remotePath->setText(s.remotePath);
    m_publicUrl->setText(s.publicURLBase);
    m_publicUrl->hintLabel()->setText(publicUrlHint(s.publicURLBase));
    m_insecure->setChecked(s.allowInsecureCertificates);
    m_tlsVersion->setCurrentIndex(int(allCases<S::TLSVersion>().indexOf(s.tlsVersion)));
    m_tlsCard->setVisible(s.serverType == S::ServerType::ftps);
}

void ServerSettingsContent::showStoredPassword() {
    const std::uint64_t generation = ++m_passwordGeneration;
    // The read queues behind every write asked for before it, so it sees the latest text.
    PasswordQueue::whenDone(this, PasswordQueue::load(),
                            [this, generation](const std::optional<QString>& password) {
                                if (generation == m_passwordGeneration)
                                    m_password->setText(password.value_or(QString()));
                            });
}
