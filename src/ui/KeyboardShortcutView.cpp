#include "KeyboardShortcutView.h"

#include "KeyCap.h"
#include "SettingsTheme.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace {

// TEMPORARY until the shared key names land.
QString modifierName(UploadSettings::KeyModifier modifier) {
    switch (modifier) {
    case UploadSettings::KeyModifier::command:
        return QStringLiteral("Super");
    case UploadSettings::KeyModifier::shift:
        return QStringLiteral("Shift");
    case UploadSettings::KeyModifier::option:
        return QStringLiteral("Alt");
    case UploadSettings::KeyModifier::control:
        break;
    }
    return QStringLiteral("Ctrl");
}

} // namespace

QStringList KeyboardShortcutView::keyCaps(const UploadSettings::KeyboardShortcut& shortcut) {
    // Sorted as their symbols sort (⇧ ⌃ ⌘ ⌥): Shift, Ctrl, Super, Alt.
    QList<UploadSettings::KeyModifier> modifiers = shortcut.modifiers;
    std::sort(modifiers.begin(), modifiers.end(),
              [](auto a, auto b) { return rawValue(a) < rawValue(b); });
    QStringList caps;
    for (const UploadSettings::KeyModifier modifier : modifiers)
        caps << modifierName(modifier);
    // QString::toUpper follows the full Unicode case mapping ("ß" becomes "SS").
    return caps << shortcut.key.toUpper();
}

KeyboardShortcutView::KeyboardShortcutView(const UploadSettings::KeyboardShortcut& shortcut,
                                           bool isHighlighted, QWidget* parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this)) {
    m_row->setContentsMargins(6, 6, 6, 6);
    m_row->setSpacing(3);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setShortcut(shortcut, isHighlighted);
}

void KeyboardShortcutView::setShortcut(const UploadSettings::KeyboardShortcut& shortcut,
                                       bool isHighlighted) {
    m_highlighted = isHighlighted;
    while (QLayoutItem* item = m_row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& cap : keyCaps(shortcut))
        m_row->addWidget(new KeyCap(cap, this));
    setAccessibleName(keyCaps(shortcut).join(u'+'));
    update();
}

QStringList KeyboardShortcutView::capTexts() const {
    QStringList texts;
    for (int i = 0; i < m_row->count(); ++i)
        if (const auto* cap = qobject_cast<const KeyCap*>(m_row->itemAt(i)->widget()))
            texts << cap->key();
    return texts;
}

void KeyboardShortcutView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_highlighted) {
        painter.setPen(QPen(SettingsTheme::withOpacity(SettingsTheme::green(), 0.4), 1));
        painter.setBrush(SettingsTheme::withOpacity(SettingsTheme::green(), 0.12));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SettingsTheme::withOpacity(SettingsTheme::primary(palette()), 0.04));
    }
    painter.drawRoundedRect(box, 6, 6);
}
