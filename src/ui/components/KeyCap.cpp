#include "KeyCap.h"

#include "SettingsTheme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int margin = 4;
constexpr int minimumSide = 22;
constexpr int shadowDepth = 1;

QFont capFont() {
    return SettingsTheme::font(12, QFont::Medium);
}
} // namespace

KeyCap::KeyCap(QString key, QWidget* parent)
    : QWidget(parent)
    , m_key(std::move(key)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_key);
}

QSize KeyCap::sizeHint() const {
    const QFontMetrics metrics(capFont());
    const int width = std::max(minimumSide, metrics.horizontalAdvance(m_key) + 2 * margin);
    const int height = std::max(minimumSide, metrics.height() + 2 * margin);
    return {width, height + shadowDepth};
}

void KeyCap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cap = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - shadowDepth);
    // A faint shadow just below the cap.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 31));
    painter.drawRoundedRect(cap.translated(0, shadowDepth), 4, 4);
    painter.setPen(QPen(SettingsTheme::withOpacity(SettingsTheme::primary(palette()), 0.15), 1));
    painter.setBrush(SettingsTheme::cardBackground(palette()));
    painter.drawRoundedRect(cap, 4, 4);
    painter.setFont(capFont());
    painter.setPen(SettingsTheme::primary(palette()));
    painter.drawText(cap, Qt::AlignCenter, m_key);
}
