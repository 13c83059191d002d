#include "ShortcutRecorder.h"

#include "AppState.h"
#include "GlobalKeyGrab.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <array>
#include <utility>

namespace {

// The desktop's modifier of each stored modifier, in the order they are stored.
constexpr std::array<std::pair<UploadSettings::KeyModifier, Qt::KeyboardModifier>, 4> modifierKeys{{
    {UploadSettings::KeyModifier::command, Qt::MetaModifier},
    {UploadSettings::KeyModifier::shift, Qt::ShiftModifier},
    {UploadSettings::KeyModifier::option, Qt::AltModifier},
    {UploadSettings::KeyModifier::control, Qt::ControlModifier},
}};

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// The key's text without modifiers other than Shift: Qt's key code is the character itself
// for every key that types one (upper case for letters); other keys go by their name.
QString keyText(int key) {
    if (key < Qt::Key_Escape) {
        const auto character = char32_t(key);
        return QString::fromUcs4(&character, 1);
    }
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

} // namespace

ShortcutRecorder::ShortcutRecorder(QObject* parent)
    : QObject(parent) {}

ShortcutRecorder::~ShortcutRecorder() {
    setActive(false);
}

void ShortcutRecorder::setActive(bool active) {
    if (active == m_active || !QCoreApplication::instance())
        return;
    m_active = active;
    if (active)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

void ShortcutRecorder::record() {
    m_recording = true;
    m_recordedKey.reset();
    m_recordedModifiers.clear();
    m_refusal.clear();
    emit changed();
}

void ShortcutRecorder::cancel() {
    m_recording = false;
    m_recordedKey.reset();
    m_recordedModifiers.clear();
    m_refusal.clear();
    emit changed();
}

std::optional<UploadSettings::KeyboardShortcut> ShortcutRecorder::apply() {
    if (!m_recordedKey || m_recordedModifiers.isEmpty())
        return std::nullopt;
    const UploadSettings::KeyboardShortcut shortcut{*m_recordedKey, m_recordedModifiers};
    cancel();
    return shortcut;
}

bool ShortcutRecorder::handleKeyPress(int key, Qt::KeyboardModifiers modifiers,
                                      std::optional<std::int64_t> physicalKey) {
    if (!m_recording)
        return false;
    QList<UploadSettings::KeyModifier> held;
    for (const auto& [modifier, qtModifier] : modifierKeys)
        if (modifiers.testFlag(qtModifier))
            held.append(modifier);
    if (held.isEmpty() || isModifierKey(key))
        return true;
    // Shift+Tab arrives as a key of its own; it is Tab with Shift.
    if (key == Qt::Key_Backtab)
        key = Qt::Key_Tab;
    // QString::toLower follows the full Unicode case mapping.
    const QString typed = keyText(key).toLower();
    if (typed.isEmpty())
        return true;
    std::optional<QString> text;
    if (AppState::charToKeyCode(typed))
        text = typed;
    else if (physicalKey)
        // A shifted character ("!" for Shift+1): the shortcut holds the key that typed it.
        text = AppState::keyCodeToChar(*physicalKey);
    if (text) {
        m_recordedModifiers = held;
        m_recordedKey = *text;
        m_refusal.clear();
    } else {
        m_refusal = tr("%1 cannot be a global shortcut: use a letter, digit or "
                       "punctuation key")
                        .arg(QKeySequence(key).toString(QKeySequence::NativeText));
    }
    emit changed();
    return true;
}

bool ShortcutRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (!m_recording)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so that no menu or window shortcut takes the press before it arrives.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        // Swallowed at its first receiver, so it never travels on to a widget.
        const auto* const keyEvent = static_cast<const QKeyEvent*>(event);
        return handleKeyPress(keyEvent->key(), keyEvent->modifiers(),
                              GlobalKeyGrab::virtualKeyCode(*keyEvent));
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
