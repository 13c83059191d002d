#pragma once

#include <QList>
#include <QWidget>

class AppState;
class QAbstractButton;
class KeyboardShortcutView;
class QLabel;
class QPushButton;
class SettingsDraft;
class ShortcutRecorder;
class ShortcutSuggestion;

// The Shortcuts tab: the clipboard shortcut, recorded from the keyboard or picked from three
// suggestions. While the tab is shown its recorder filters the keys of the program's own
// windows; while it records, every key press goes to it alone.
class ShortcutsSettingsContent : public QWidget {
    Q_OBJECT

public:
    ShortcutsSettingsContent(AppState& appState, SettingsDraft& draft, QWidget* parent = nullptr);

    ShortcutRecorder* recorder() const { return m_recorder; }
    QLabel* caption() const { return m_caption; }
    KeyboardShortcutView* shortcutView() const { return m_shortcutView; }
    QWidget* placeholder() const { return m_placeholder; }
    QWidget* recordingHint() const { return m_hint; }
    // The hint's text: what to do, or why the last combination was refused.
    QLabel* recordingHintText() const { return m_hintText; }
    // Shown while the saved shortcut is not held, saying why.
    QLabel* hotkeyFailureLine() const { return m_hotkeyFailure; }
    QPushButton* recordButton() const { return m_record; }
    QPushButton* cancelButton() const { return m_cancel; }
    QAbstractButton* applyButton() const { return m_apply; }
    // Who holds the shortcut, where the desktop does or nobody can; hidden under X11.
    QLabel* desktopNote() const { return m_desktopNote; }
    const QList<ShortcutSuggestion*>& suggestions() const { return m_suggestions; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Shows the recorder's state and the draft's shortcut.
    void showState();
    void showRoute();

    // Shows whether the saved shortcut is held.
    void showHotkeyState();

    AppState& m_appState;
    SettingsDraft& m_draft;
    ShortcutRecorder* m_recorder;
    QLabel* m_caption;
    KeyboardShortcutView* m_shortcutView;
    QWidget* m_placeholder;
    QWidget* m_hint;
    QLabel* m_hintText;
    QLabel* m_hotkeyFailure;
    QPushButton* m_record;
    QPushButton* m_cancel;
    QAbstractButton* m_apply;
    QLabel* m_desktopNote;
    QList<ShortcutSuggestion*> m_suggestions;
};
