#include "CharacterToggle.h"

#include <QFontDatabase>
#include <QPainter>

namespace {
QFont toggleFont(bool on) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    font.setWeight(on ? QFont::DemiBold : QFont::Normal);
    return font;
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
        painter.setBrush(palette().color(QPalette::Highlight));
    } else {
        QColor fill = palette().color(QPalette::Text);
        fill.setAlphaF(0.05f);
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.setBrush(fill);
    }
    painter.drawRoundedRect(box, 6, 6);
    painter.setFont(toggleFont(on));
    painter.setPen(on ? QColor(Qt::white) : palette().color(QPalette::Text));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
