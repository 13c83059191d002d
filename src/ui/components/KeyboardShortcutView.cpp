#include "KeyboardShortcutView.h"

#include "KeyCap.h"
#include "KeyNames.h"
#include "SettingsTheme.h"

#include <QHBoxLayout>
#include <QPainter>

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
    for (const QString& cap : KeyNames::keyCaps(shortcut))
        m_row->addWidget(new KeyCap(cap, this));
    setAccessibleName(KeyNames::keyCaps(shortcut).join(u'+'));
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
