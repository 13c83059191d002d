#include "FilenameSettingsContent.h"

#include "CharacterToggle.h"
#include "ElidedLabel.h"
#include "FieldFrame.h"
#include "FilenameExampleRow.h"
#include "FilenamePreview.h"
#include "SegmentedControl.h"
#include "SettingsCard.h"
#include "SettingsDraft.h"
#include "SettingsTheme.h"
#include "TabPage.h"
#include "TintedBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <array>

namespace {

using S = UploadSettings;
using Config = S::RandomFilenameConfig;

constexpr int minimumLength = 4;
constexpr int maximumLength = 32;

QVBoxLayout* column(QWidget* widget, int spacing) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette pal = line->palette();
    pal.setColor(QPalette::WindowText,
                 SettingsTheme::withOpacity(SettingsTheme::borderColor(pal), 0.6));
    line->setPalette(pal);
    return line;
}

// The four character sets: their toggle's label and their flag in the record.
const std::array<std::pair<const char*, bool Config::*>, 4> characterSets{{
    {"abc", &Config::useLowercase},
    {"ABC", &Config::useUppercase},
    {"123", &Config::useNumbers},
    {"#@$", &Config::useSymbols},
}};

} // namespace

FilenameSettingsContent::FilenameSettingsContent(AppState&, SettingsDraft& draft, QWidget* parent)
    : QWidget(parent)
    , m_draft(draft) {
    QVBoxLayout* cards = TabPage::make(this);

    // Naming style.
    auto* naming = new QWidget;
    QVBoxLayout* namingLayout = column(naming, 14);
    auto* styleColumn = new QVBoxLayout;
    styleColumn->setSpacing(SettingsTheme::captionSpacing);
    styleColumn->addWidget(SettingsTheme::makeCaption(tr("Style"), naming));
    m_style = new SegmentedControl({tr("Original"), tr("Random"), tr("Timestamp")}, naming);
    styleColumn->addWidget(m_style, 0, Qt::AlignLeft);
    namingLayout->addLayout(styleColumn);
    m_date = new QCheckBox(tr("Include date in filename"), naming);
    m_date->setFont(SettingsTheme::font(12));
    namingLayout->addWidget(m_date);
    cards->addWidget(new SettingsCard(tr("Naming Style"), QStringLiteral("textformat"), naming));

    // Random options.
    auto* random = new QWidget;
    QVBoxLayout* randomLayout = column(random, 14);
    auto* lengthColumn = new QVBoxLayout;
    lengthColumn->setSpacing(SettingsTheme::captionSpacing);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(SettingsTheme::makeCaption(tr("Length"), random));
    lengthRow->addStretch(1);
    m_lengthReadout =
        SettingsTheme::makeLabel(QString(), 11, random, SettingsTheme::secondary(palette()));
    lengthRow->addWidget(m_lengthReadout);
    lengthColumn->addLayout(lengthRow);
    m_length = new QSlider(Qt::Horizontal, random);
    m_length->setRange(minimumLength, maximumLength);
    m_length->setSingleStep(1);
    m_length->setPageStep(4);
    m_length->setAccessibleName(tr("Length"));
    lengthColumn->addWidget(m_length);
    randomLayout->addLayout(lengthColumn);
    randomLayout->addWidget(divider(random));

    auto* charactersColumn = new QVBoxLayout;
    charactersColumn->setSpacing(SettingsTheme::captionSpacing);
    charactersColumn->addWidget(SettingsTheme::makeCaption(tr("Characters"), random));
    auto* togglesRow = new QHBoxLayout;
    togglesRow->setSpacing(8);
    for (const auto& [label, flag] : characterSets) {
        auto* toggle = new CharacterToggle(QString::fromLatin1(label), random);
        togglesRow->addWidget(toggle);
        m_characters.append(toggle);
        connect(toggle, &QAbstractButton::clicked, this, [this, flag = flag](bool on) {
            m_draft.edit([&](S& s) { s.randomFilenameConfig.*flag = on; });
        });
    }
    togglesRow->addStretch(1);
    charactersColumn->addLayout(togglesRow);
    randomLayout->addLayout(charactersColumn);

    m_customSection = new QWidget(random);
    QVBoxLayout* customLayout = column(m_customSection, SettingsTheme::captionSpacing);
    customLayout->addWidget(SettingsTheme::makeCaption(tr("Custom Symbols"), m_customSection));
    m_customSymbols = new QLineEdit;
    m_customSymbols->setFont(SettingsTheme::font(13, QFont::Normal, true));
    m_customSymbols->setAccessibleName(tr("Custom Symbols"));
    customLayout->addWidget(new FieldFrame(m_customSymbols, m_customSection));
    customLayout->addWidget(
        SettingsTheme::makeLabel(tr("Characters to include when symbols are enabled"), 10,
                                 m_customSection, SettingsTheme::secondary(palette())));
    randomLayout->addWidget(m_customSection);

    auto* poolColumn = new QVBoxLayout;
    poolColumn->setSpacing(4);
    poolColumn->addWidget(SettingsTheme::makeLabel(tr("Character Pool"), 10, random,
                                                   SettingsTheme::secondary(palette())));
    auto* poolBox = new TintedBox(
        [](const QPalette& pal) {
            return SettingsTheme::withOpacity(SettingsTheme::primary(pal), 0.03);
        },
        4, random);
    auto* poolBoxLayout = new QHBoxLayout(poolBox);
    poolBoxLayout->setContentsMargins(8, 8, 8, 8);
    m_pool = SettingsTheme::makeLabel(QString(), 11, poolBox, QColor(), QFont::Normal, true);
    m_pool->setTextInteractionFlags(Qt::TextSelectableByMouse);
    poolBoxLayout->addWidget(m_pool, 1);
    poolColumn->addWidget(poolBox);
    randomLayout->addLayout(poolColumn);
    m_randomCard = new SettingsCard(tr("Random Options"), QStringLiteral("dice"), random);
    cards->addWidget(m_randomCard);

    // Preview.
    auto* previewBox = new TintedBox(
        [](const QPalette& pal) {
            return SettingsTheme::withOpacity(SettingsTheme::accent(pal), 0.08);
        },
        6);
    auto* previewRow = new QHBoxLayout(previewBox);
    previewRow->setContentsMargins(12, 12, 12, 12);
    previewRow->addWidget(SettingsTheme::makeSymbol(
        QStringLiteral("doc.fill"), 14,
        SettingsTheme::accentOn(palette(), SettingsTheme::cardBackground(palette())), 16,
        previewBox));
    // A long name (32 random characters and the date) is shortened in the middle rather than
    // widening the tab beyond the window.
    m_preview = new ElidedLabel(previewBox);
    m_preview->setFont(SettingsTheme::font(13, QFont::Medium, true));
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    previewRow->addWidget(m_preview, 1);
    cards->addWidget(new SettingsCard(tr("Preview"), QStringLiteral("eye"), previewBox));

    // Examples.
    auto* examples = new QWidget;
    QVBoxLayout* examplesLayout = column(examples, 6);
    auto* originalExample =
        new FilenameExampleRow(tr("Original"), tr("Screenshot 2025-12-01.png"), examples);
    examplesLayout->addWidget(originalExample);
    examplesLayout->addWidget(divider(examples));
    m_randomExample = new FilenameExampleRow(tr("Random"), QString(), examples);
    examplesLayout->addWidget(m_randomExample);
    examplesLayout->addWidget(divider(examples));
    auto* timestampExample =
        new FilenameExampleRow(tr("Timestamp"), QStringLiteral("1733085116.png"), examples);
    examplesLayout->addWidget(timestampExample);
    FilenameExampleRow::alignStyles({originalExample, m_randomExample, timestampExample});
    cards->addWidget(new SettingsCard(tr("Examples"), QStringLiteral("list.bullet"), examples));
    cards->addStretch(1);

    connect(m_style, &SegmentedControl::selected, this, [this](int index) {
        m_draft.edit([&](S& s) { s.filenameStyle = allCases<S::FilenameStyle>().value(index); });
    });
    connect(m_date, &QCheckBox::clicked, this,
            [this](bool on) { m_draft.edit([&](S& s) { s.addDateToFilename = on; }); });
    // Only the user's moves write (dragging, keys, clicks on the groove): a stored length
    // outside the slider's range stays as it is until then.
    connect(m_length, &QSlider::actionTriggered, this, [this] {
        const int length = m_length->sliderPosition();
        m_draft.edit([&](S& s) { s.randomFilenameConfig.length = length; });
    });
    connect(m_customSymbols, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_draft.edit([&](S& s) { s.randomFilenameConfig.customSymbols = text; });
    });
    connect(&m_draft, &SettingsDraft::edited, this, &FilenameSettingsContent::showSettings);
    connect(&m_draft, &SettingsDraft::reloaded, this, &FilenameSettingsContent::showSettings);
    showSettings();
}

void FilenameSettingsContent::showSettings() {
    const S& s = m_draft.settings();
    const Config& config = s.randomFilenameConfig;
    m_style->setSelection(int(allCases<S::FilenameStyle>().indexOf(s.filenameStyle)));
    m_date->setChecked(s.addDateToFilename);
    m_randomCard->setVisible(s.filenameStyle == S::FilenameStyle::random);
    {
        const QSignalBlocker quiet(m_length);
        m_length->setValue(
            int(std::clamp<std::int64_t>(config.length, minimumLength, maximumLength)));
    }
    m_lengthReadout->setText(tr("%n character(s)", nullptr, int(config.length)));
    for (qsizetype i = 0; i < m_characters.size(); ++i)
        m_characters[i]->setChecked(config.*characterSets[size_t(i)].second);
    m_customSection->setVisible(config.useSymbols);
    if (m_customSymbols->text() != config.customSymbols)
        m_customSymbols->setText(config.customSymbols);
    m_pool->setText(FilenamePreview::poolDisplay(config));
    m_preview->setFullText(FilenamePreview::previewName(s));
    m_randomExample->setExample(FilenamePreview::randomExample(config));
}
