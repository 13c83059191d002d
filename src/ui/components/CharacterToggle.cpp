#include "CharacterToggle.h"

#include "SettingsTheme.h"

#include <QPainter>

namespace {
QFont toggleFont(bool on) {
    return SettingsTheme::font(11, on ? QFont::DemiBold : QFont::Normal, true);
}
} // namespace

CharacterToggle::CharacterToggle(const QString& label, QWidget* parent)
    : QAbstractButton(parent) {
    setText(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CharacterToggle::sizeHint() const {
    const QFontMetrics metrics(toggleFont(true));
    return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 12};
}

void CharacterToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool on = isChecked();
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SettingsTheme::accent(palette()));
    } else {
        painter.setPen(QPen(SettingsTheme::borderColor(palette()), 1));
        painter.setBrush(SettingsTheme::withOpacity(SettingsTheme::primary(palette()), 0.05));
    }
    painter.drawRoundedRect(box, 6, 6);
    painter.setFont(toggleFont(on));
    painter.setPen(on ? QColor(Qt::white) : SettingsTheme::primary(palette()));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
