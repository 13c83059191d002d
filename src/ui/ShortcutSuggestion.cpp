#include "ShortcutSuggestion.h"

#include <QFontDatabase>
#include <QPainter>

namespace {
QFont suggestionFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    return font;
}
} // namespace

ShortcutSuggestion::ShortcutSuggestion(const QString& keys, QWidget* parent)
    : QAbstractButton(parent) {
    setText(keys);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ShortcutSuggestion::sizeHint() const {
    const QFontMetrics metrics(suggestionFont());
    return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 12};
}

void ShortcutSuggestion::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = palette().color(QPalette::Text);
    QColor fill = text;
    fill.setAlphaF(isDown() ? 0.14f : underMouse() ? 0.09f : 0.05f);
    QColor outline = text;
    outline.setAlphaF(0.1f);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setFont(suggestionFont());
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter, this->text());
}
