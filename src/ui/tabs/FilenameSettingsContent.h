#pragma once

#include <QList>
#include <QWidget>

class AppState;
class CharacterToggle;
class FilenameExampleRow;
class QCheckBox;
class ElidedLabel;
class QLabel;
class QLineEdit;
class QSlider;
class SegmentedControl;
class SettingsCard;
class SettingsDraft;

// The Filenames tab: how uploaded files are named, with a live preview of a sample
// screenshot's remote name and an example of each style.
class FilenameSettingsContent : public QWidget {
    Q_OBJECT

public:
    FilenameSettingsContent(AppState& appState, SettingsDraft& draft, QWidget* parent = nullptr);

    SegmentedControl* styleSelector() const { return m_style; }
    QCheckBox* dateToggle() const { return m_date; }
    SettingsCard* randomCard() const { return m_randomCard; }
    QSlider* lengthSlider() const { return m_length; }
    QLabel* lengthReadout() const { return m_lengthReadout; }
    // "abc", "ABC", "123", "#@$" in that order.
    const QList<CharacterToggle*>& characterToggles() const { return m_characters; }
    QWidget* customSymbolsSection() const { return m_customSection; }
    QLineEdit* customSymbolsField() const { return m_customSymbols; }
    QLabel* poolLabel() const { return m_pool; }
    ElidedLabel* previewLabel() const { return m_preview; }
    FilenameExampleRow* randomExampleRow() const { return m_randomExample; }

private:
    // Shows the draft's values and draws the preview and the random example afresh.
    void showSettings();

    SettingsDraft& m_draft;

    SegmentedControl* m_style;
    QCheckBox* m_date;
    SettingsCard* m_randomCard;
    QSlider* m_length;
    QLabel* m_lengthReadout;
    QList<CharacterToggle*> m_characters;
    QWidget* m_customSection;
    QLineEdit* m_customSymbols;
    QLabel* m_pool;
    ElidedLabel* m_preview;
    FilenameExampleRow* m_randomExample;
};
