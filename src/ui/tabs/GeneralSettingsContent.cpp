#include "GeneralSettingsContent.h"

#include "AppState.h"
#include "BuildInfo.h"
#include "LaunchAtLogin.h"
#include "SettingsCard.h"
#include "SettingsDraft.h"
#include "SettingsTheme.h"
#include "StartupWatching.h"
#include "SystemSettings.h"
#include "TabPage.h"
#include "WatchedFoldersCard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QVBoxLayout* column(QWidget* widget, int spacing) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A caption on the left and its value on the right.
QLabel* addValueRow(QVBoxLayout* rows, const QString& caption, const QString& value,
                    QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addWidget(
        SettingsTheme::makeLabel(caption, 11, parent, SettingsTheme::secondary(parent->palette())));
    row->addStretch(1);
    QLabel* label = SettingsTheme::makeLabel(value, 11, parent, QColor(), QFont::Normal, true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(label);
    rows->addLayout(row);
    return label;
}

// What the program needs, with the symbol on the left and the reason on the right.
void addNeedRow(QVBoxLayout* rows, const QString& symbol, const QString& need,
                const QString& reason, QWidget* parent) {
    auto* row = new QHBoxLayout;
    const QColor secondary = SettingsTheme::secondary(parent->palette());
    row->addWidget(SettingsTheme::makeSymbol(symbol, 11, secondary, 16, parent));
    row->addWidget(SettingsTheme::makeLabel(need, 11, parent));
    // The reason takes the room that is left and wraps in it: a translation may be longer.
    QLabel* why = SettingsTheme::makeLabel(reason, 10, parent, secondary);
    why->setWordWrap(true);
    why->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(why, 1);
    rows->addLayout(row);
}

} // namespace

GeneralSettingsContent::GeneralSettingsContent(AppState& appState, SettingsDraft& draft,
                                               QWidget* parent)
    : QWidget(parent)
    , m_draft(draft)
    , m_cards(TabPage::make(this)) {
    // Startup.
    auto* startup = new QWidget;
    QVBoxLayout* startupLayout = column(startup, 12);
    m_launchAtLogin = new QCheckBox(tr("Launch at Login"), startup);
    m_launchAtLogin->setFont(SettingsTheme::font(12));
    startupLayout->addWidget(m_launchAtLogin);
    QLabel* launchNote =
        SettingsTheme::makeLabel(tr("Automatically start Pellidor when you log in"), 11, startup,
                                 SettingsTheme::secondary(palette()));
    launchNote->setWordWrap(true);
    startupLayout->addWidget(launchNote);
    m_watchAtStart = new QCheckBox(tr("Start watching when Pellidor starts"), startup);
    m_watchAtStart->setFont(SettingsTheme::font(12));
    m_watchAtStart->setChecked(StartupWatching::isEnabled());
    startupLayout->addWidget(m_watchAtStart);
    QLabel* watchNote = SettingsTheme::makeLabel(
        tr("Watches for screenshots from the start once the server settings are "
           "complete"),
        11, startup, SettingsTheme::secondary(palette()));
    watchNote->setWordWrap(true);
    startupLayout->addWidget(watchNote);
    m_cards->addWidget(new SettingsCard(tr("Startup"), QStringLiteral("power"), startup));

    // What leaves the machine with a picture.
    auto* privacy = new QWidget;
    QVBoxLayout* privacyLayout = column(privacy, 12);
    m_removeMetadata = new QCheckBox(tr("Remove location and camera data before upload"), privacy);
    m_removeMetadata->setFont(SettingsTheme::font(12));
    m_removeMetadata->setChecked(appState.removesMetadata());
    privacyLayout->addWidget(m_removeMetadata);
    QLabel* removeMetadataNote = SettingsTheme::makeLabel(
        tr("Uploads a copy of JPEG and PNG files without GPS position or camera details"), 11,
        privacy, SettingsTheme::secondary(palette()));
    removeMetadataNote->setWordWrap(true);
    privacyLayout->addWidget(removeMetadataNote);
    m_cards->addWidget(new SettingsCard(tr("Privacy"), QStringLiteral("lock.shield"), privacy));

    // Where screenshots are looked for.
    m_cards->addWidget(new WatchedFoldersCard);

    // About.
    auto* about = new QWidget;
    QVBoxLayout* aboutLayout = column(about, 8);
    m_version = addValueRow(aboutLayout, tr("Version"), BuildInfo::version(), about);
    m_build = addValueRow(aboutLayout, tr("Build"), BuildInfo::buildNumber(), about);
    m_cards->addWidget(new SettingsCard(tr("About"), QStringLiteral("info.circle"), about));

    // What the desktop has to offer: explanations only, nothing is checked.
    auto* needs = new QWidget;
    QVBoxLayout* needsLayout = column(needs, 10);
    addNeedRow(needsLayout, QStringLiteral("keyboard"), tr("X11 or XWayland"),
               tr("Required for global shortcuts"), needs);
    addNeedRow(needsLayout, QStringLiteral("bell"), tr("Notification Server"),
               tr("For upload status alerts"), needs);
    needsLayout->addSpacing(4);
    m_systemSettings = SettingsTheme::makeButton(tr("Open System Settings"), 11, needs);
    const std::optional<SystemSettings::Program> program = SystemSettings::find();
    m_systemSettings->setEnabled(program.has_value());
    m_systemSettings->setToolTip(program ? tr("Opens %1").arg(program->path.section(u'/', -1))
                                         : tr("No desktop settings program was found (such as "
                                              "gnome-control-center, systemsettings or "
                                              "xfce4-settings-manager)"));
    needsLayout->addWidget(m_systemSettings, 0, Qt::AlignLeft);
    m_cards->addWidget(new SettingsCard(tr("Requirements"), QStringLiteral("hand.raised"), needs));
    // Cards from addCard() go between these and the closing stretch.
    m_cards->addStretch(1);

    // The switch takes effect at once. A reload shows what the system reports, without
    // switching anything.
    // After a change that could not be made, it shows what the system has.
    connect(m_launchAtLogin, &QCheckBox::clicked, this, [this](bool on) {
        LaunchAtLogin::setEnabled(on);
        m_draft.setLaunchAtLogin(LaunchAtLogin::isEnabled());
        m_launchAtLogin->setChecked(m_draft.launchAtLogin());
    });
    connect(&m_draft, &SettingsDraft::reloaded, this,
            [this] { m_launchAtLogin->setChecked(m_draft.launchAtLogin()); });
    connect(&m_draft, &SettingsDraft::edited, this,
            [this] { m_launchAtLogin->setChecked(m_draft.launchAtLogin()); });
    m_launchAtLogin->setChecked(m_draft.launchAtLogin());
    // Also at once; a write that fails leaves the switch showing what is stored.
    connect(m_watchAtStart, &QCheckBox::clicked, this, [this](bool on) {
        if (!StartupWatching::setEnabled(on))
            m_watchAtStart->setChecked(StartupWatching::isEnabled());
    });
    connect(m_removeMetadata, &QCheckBox::clicked, this, [this, &appState](bool on) {
        if (!appState.setRemovesMetadata(on))
            m_removeMetadata->setChecked(appState.removesMetadata());
    });
    connect(m_systemSettings, &QPushButton::clicked, this, [] { SystemSettings::open(); });
}

void GeneralSettingsContent::addCard(QWidget* card) {
    m_cards->insertWidget(m_cards->count() - 1, card);
}
