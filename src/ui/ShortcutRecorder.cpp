#include "ShortcutRecorder.h"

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
    emit changed();
}

void ShortcutRecorder::cancel() {
    m_recording = false;
    m_recordedKey.reset();
    m_recordedModifiers.clear();
    emit changed();
}

std::optional<UploadSettings::KeyboardShortcut> ShortcutRecorder::apply() {
    if (!m_recordedKey || m_recordedModifiers.isEmpty())
        return std::nullopt;
    const UploadSettings::KeyboardShortcut shortcut{*m_recordedKey, m_recordedModifiers};
    cancel();
    return shortcut;
}

bool ShortcutRecorder::handleKeyPress(int key, Qt::KeyboardModifiers modifiers) {
    if (!m_recording)
        return false;
    QList<UploadSettings::KeyModifier> held;
    for (const auto& [modifier, qtModifier] : modifierKeys)
        if (modifiers.testFlag(qtModifier))
            held.append(modifier);
    if (!held.isEmpty() && !isModifierKey(key)) {
        // QString::toLower follows the full Unicode case mapping.
        const QString text = keyText(key).toLower();
        if (!text.isEmpty()) {
            m_recordedModifiers = held;
            m_recordedKey = text;
            emit changed();
        }
    }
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
        return handleKeyPress(keyEvent->key(), keyEvent->modifiers());
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
