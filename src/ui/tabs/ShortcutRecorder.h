#pragma once

#include "UploadSettings.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QKeyEvent;

// The Shortcuts tab's key recorder. While active (the tab is shown) it filters the key
// presses addressed to the application's own windows; while recording it swallows every one
// of them and keeps the last combination that held a modifier and that the global shortcut
// can hold. No key has a meaning of its own while recording: Escape does not cancel, Return
// does not apply. A shifted character is recorded as its key (Shift+1 as Shift and "1", not
// "!"); a key that types no character a key position gives (F5, Return, Space) is refused,
// and refusal() says why.
class ShortcutRecorder : public QObject {
    Q_OBJECT

public:
    explicit ShortcutRecorder(QObject* parent = nullptr);
    ~ShortcutRecorder() override;

    // Installs or removes the key filter on the application.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    bool isRecording() const { return m_recording; }
    // The last captured combination while recording; nothing before the first.
    const std::optional<QString>& recordedKey() const { return m_recordedKey; }
    const QList<UploadSettings::KeyModifier>& recordedModifiers() const {
        return m_recordedModifiers;
    }
    // Why the last combination pressed was not taken; empty when it was, or before the first.
    const QString& refusal() const { return m_refusal; }

    // Starts recording with nothing captured.
    void record();
    // Stops recording and drops the capture.
    void cancel();
    // The captured combination, and recording stopped; nothing (and still recording) when
    // no combination with a modifier has been captured.
    std::optional<UploadSettings::KeyboardShortcut> apply();

    // One key press while recording: `key` and `modifiers` as Qt reports them, and the
    // virtual key code of the physical key pressed when known. Returns true when the press is
    // to be swallowed.
    bool handleKeyPress(int key, Qt::KeyboardModifiers modifiers,
                        std::optional<std::int64_t> physicalKey = std::nullopt);

signals:
    // Recording started or stopped, or a combination was captured.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_active = false;
    bool m_recording = false;
    std::optional<QString> m_recordedKey;
    QList<UploadSettings::KeyModifier> m_recordedModifiers;
    QString m_refusal;
};
