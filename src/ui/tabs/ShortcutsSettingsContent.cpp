#include "ShortcutsSettingsContent.h"

#include "AppState.h"
#include "FooterButton.h"
#include "KeyNames.h"
#include "KeyboardShortcutView.h"
#include "SettingsCard.h"
#include "SettingsDraft.h"
#include "SettingsTheme.h"
#include "ShortcutRecorder.h"
#include "ShortcutSuggestion.h"
#include "TabPage.h"
#include "TintedBox.h"
#include "TipRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using S = UploadSettings;
using Modifier = S::KeyModifier;

// The suggested combinations, each with the key "u".
const QList<QList<Modifier>> suggestedModifiers{
    {Modifier::command, Modifier::shift},
    {Modifier::command, Modifier::option},
    {Modifier::control, Modifier::shift},
};

TintedBox* orangeBox(QWidget* parent) {
    return new TintedBox(
        [](const QPalette&) { return SettingsTheme::withOpacity(SettingsTheme::orange(), 0.1); }, 6,
        parent);
}

} // namespace

ShortcutsSettingsContent::ShortcutsSettingsContent(AppState& appState, SettingsDraft& draft,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_draft(draft)
    , m_recorder(new ShortcutRecorder(this)) {
    QVBoxLayout* cards = TabPage::make(this);

    // Upload shortcut.
    auto* upload = new QWidget;
    auto* uploadLayout = new QVBoxLayout(upload);
    uploadLayout->setContentsMargins(0, 0, 0, 0);
    uploadLayout->setSpacing(14);
    uploadLayout->addWidget(
        SettingsTheme::makeLabel(tr("Trigger upload from clipboard anywhere on the desktop"), 11,
                                 upload, SettingsTheme::secondary(palette())));

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* shown = new QVBoxLayout;
    shown->setSpacing(4);
    m_caption = SettingsTheme::makeLabel(QString(), 9, upload, QColor(), QFont::Medium);
    shown->addWidget(m_caption, 0, Qt::AlignLeft);
    m_shortcutView =
        new KeyboardShortcutView(m_draft.settings().uploadClipboardShortcut, false, upload);
    shown->addWidget(m_shortcutView, 0, Qt::AlignLeft);
    m_placeholder = orangeBox(upload);
    auto* placeholderLayout = new QHBoxLayout(m_placeholder);
    placeholderLayout->setContentsMargins(12, 8, 12, 8);
    placeholderLayout->addWidget(SettingsTheme::makeLabel(tr("Press keys..."), 11, m_placeholder,
                                                          SettingsTheme::secondary(palette())));
    shown->addWidget(m_placeholder, 0, Qt::AlignLeft);
    row->addLayout(shown);
    row->addStretch(1);
    m_record = SettingsTheme::makeButton(tr("Record"), 11, upload, QFont::Medium);
    m_record->setIcon(SettingsTheme::tinted(SettingsTheme::icon(u"record.circle"), 12,
                                            SettingsTheme::primary(palette()),
                                            devicePixelRatioF()));
    m_cancel = SettingsTheme::makeButton(tr("Cancel"), 11, upload);
    // Prominent: white on the accent, with the contrast its text needs; disabled it looks
    // like any disabled button.
    m_apply = new FooterButton(FooterButton::Kind::prominent, QStringLiteral("checkmark"),
                               tr("Apply"), upload);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(m_record);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    row->addLayout(buttons);
    uploadLayout->addLayout(row);

    m_hint = orangeBox(upload);
    auto* hintLayout = new QHBoxLayout(m_hint);
    hintLayout->setContentsMargins(10, 10, 10, 10);
    hintLayout->addWidget(
        SettingsTheme::makeSymbol(u"info.circle", 10, SettingsTheme::orange(), 12, m_hint));
    m_hintText = SettingsTheme::makeLabel(QString(), 10, m_hint, SettingsTheme::orange());
    m_hintText->setWordWrap(true);
    hintLayout->addWidget(m_hintText, 1);
    uploadLayout->addWidget(m_hint);
    m_desktopNote =
        SettingsTheme::makeLabel(QString(), 10, upload, SettingsTheme::secondary(palette()));
    m_desktopNote->setWordWrap(true);
    m_desktopNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    uploadLayout->addWidget(m_desktopNote);

    m_hotkeyFailure = SettingsTheme::makeLabel(QString(), 10, upload, SettingsTheme::red());
    m_hotkeyFailure->setWordWrap(true);
    uploadLayout->addWidget(m_hotkeyFailure);
    cards->addWidget(new SettingsCard(tr("Upload Shortcut"), QStringLiteral("command"), upload));

    // Quick set.
    auto* quick = new QWidget;
    auto* quickLayout = new QHBoxLayout(quick);
    quickLayout->setContentsMargins(0, 0, 0, 0);
    quickLayout->setSpacing(8);
    for (const QList<Modifier>& modifiers : suggestedModifiers) {
        const S::KeyboardShortcut shortcut{QStringLiteral("u"), modifiers};
        auto* suggestion = new ShortcutSuggestion(KeyNames::shortcutText(shortcut), quick);
        quickLayout->addWidget(suggestion);
        m_suggestions.append(suggestion);
        // Set at once, whatever the recorder is doing; a later Apply overwrites it.
        connect(suggestion, &QAbstractButton::clicked, this, [this, shortcut] {
            m_draft.edit([&](S& s) { s.uploadClipboardShortcut = shortcut; });
        });
    }
    quickLayout->addStretch(1);
    cards->addWidget(new SettingsCard(tr("Quick Set"), QStringLiteral("star"), quick));

    // Tips.
    auto* tips = new QWidget;
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->setContentsMargins(0, 0, 0, 0);
    tipsLayout->setSpacing(8);
    tipsLayout->addWidget(
        new TipRow(QStringLiteral("command"), tr("Include at least one modifier key"), tips));
    tipsLayout->addWidget(new TipRow(QStringLiteral("exclamationmark.triangle"),
                                     tr("Avoid system shortcuts (Ctrl+Q, Ctrl+W)"), tips));
    tipsLayout->addWidget(
        new TipRow(QStringLiteral("hand.raised"), tr("Needs an X11 session (or XWayland)"), tips));
    cards->addWidget(new SettingsCard(tr("Tips"), QStringLiteral("lightbulb"), tips));
    cards->addStretch(1);

    connect(m_record, &QPushButton::clicked, m_recorder, &ShortcutRecorder::record);
    connect(m_cancel, &QPushButton::clicked, m_recorder, &ShortcutRecorder::cancel);
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (const std::optional<S::KeyboardShortcut> shortcut = m_recorder->apply())
            m_draft.edit([&](S& s) { s.uploadClipboardShortcut = *shortcut; });
    });
    connect(m_recorder, &ShortcutRecorder::changed, this, &ShortcutsSettingsContent::showState);
    connect(&m_appState, &AppState::hotkeyChanged, this,
            &ShortcutsSettingsContent::showHotkeyState);
    connect(&m_draft, &SettingsDraft::edited, this, &ShortcutsSettingsContent::showState);
    // A fresh showing of the window starts idle, whatever was left recording when it closed.
    connect(&m_draft, &SettingsDraft::reloaded, this, [this] {
        if (m_recorder->isRecording())
            m_recorder->cancel();
        showState();
    });
    connect(&m_appState, &AppState::shortcutRouteChanged, this,
            &ShortcutsSettingsContent::showRoute);
    showState();
    showRoute();
    showHotkeyState();
}

void ShortcutsSettingsContent::showRoute() {
    using Route = AppState::ShortcutRoute;
    const QString command = tr("Bind the command “pellidor upload --clipboard” as a "
                               "custom shortcut in the desktop's keyboard settings.");
    QString note;
    switch (m_appState.shortcutRoute()) {
    case Route::x11Grab:
        break;
    case Route::desktopAsked:
        note = tr("Asking the desktop for the shortcut...");
        break;
    case Route::desktop:
        note = tr("Assigned by the desktop: %1\nThe desktop manages this shortcut; "
                  "change it in its keyboard settings.")
                   .arg(m_appState.assignedShortcut());
        break;
    case Route::declined:
        note = tr("The desktop declined the shortcut. ") + command;
        break;
    case Route::failed:
        note = tr("The desktop could not register the shortcut. ") + command;
        break;
    case Route::noAnswer:
        note = tr("No answer from the desktop about the shortcut. ") + command;
        break;
    case Route::none:
        note = tr("This desktop offers no global shortcuts to applications. ") + command;
        break;
    case Route::trayUnknown:
        note = tr("Pellidor in the tray did not answer: whether it holds the shortcut is not "
                  "known.");
        break;
    }
    m_desktopNote->setText(note);
    m_desktopNote->setVisible(!note.isEmpty());
}

void ShortcutsSettingsContent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_recorder->setActive(true);
}

void ShortcutsSettingsContent::hideEvent(QHideEvent* event) {
    m_recorder->setActive(false);
    QWidget::hideEvent(event);
}

void ShortcutsSettingsContent::showState() {
    const bool recording = m_recorder->isRecording();
    const std::optional<QString>& key = m_recorder->recordedKey();
    m_caption->setText(recording ? tr("NEW") : tr("CURRENT"));
    QPalette captionPalette = m_caption->palette();
    captionPalette.setColor(QPalette::WindowText, recording ? SettingsTheme::orange()
                                                            : SettingsTheme::secondary(palette()));
    m_caption->setPalette(captionPalette);

    if (!recording)
        m_shortcutView->setShortcut(m_draft.settings().uploadClipboardShortcut, false);
    else if (key)
        m_shortcutView->setShortcut({*key, m_recorder->recordedModifiers()}, true);
    m_shortcutView->setVisible(!recording || key);
    m_placeholder->setVisible(recording && !key);

    m_record->setVisible(!recording);
    m_cancel->setVisible(recording);
    m_apply->setVisible(recording);
    m_apply->setEnabled(key.has_value());
    m_hint->setVisible(recording);
    m_hintText->setText(m_recorder->refusal().isEmpty() ? tr("Press your desired key combination")
                                                        : m_recorder->refusal());
}

void ShortcutsSettingsContent::showHotkeyState() {
    const QString& failure = m_appState.hotkeyFailure();
    m_hotkeyFailure->setText(
        failure.isEmpty()
            ? QString()
            : tr("The saved shortcut %1 is not registered: %2.")
                  .arg(KeyNames::shortcutText(m_appState.settings().uploadClipboardShortcut),
                       failure));
    m_hotkeyFailure->setVisible(!failure.isEmpty());
}
