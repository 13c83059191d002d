#include "ShortcutSuggestion.h"

#include "SettingsTheme.h"

#include <QPainter>

namespace {
QFont suggestionFont() {
    return SettingsTheme::font(12, QFont::Medium, true);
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
    const QColor text = SettingsTheme::primary(palette());
    painter.setPen(QPen(SettingsTheme::withOpacity(text, 0.1), 1));
    painter.setBrush(SettingsTheme::withOpacity(text, isDown()       ? 0.14
                                                      : underMouse() ? 0.09
                                                                     : 0.05));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setFont(suggestionFont());
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter, this->text());
}
