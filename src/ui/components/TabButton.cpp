#include "TabButton.h"

#include "SettingsTheme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int paddingX = 12;
constexpr int paddingY = 6;
constexpr int spacing = 5;
constexpr int symbolSize = 10;

QFont titleFont() {
    return SettingsTheme::font(11, QFont::Medium);
}

} // namespace

TabButton::TabButton(const QString& title, const QString& icon, bool isSelected,
                     std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
    , m_title(title)
    , m_icon(icon)
    , m_isSelected(isSelected) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

void TabButton::setSelected(bool selected) {
    if (selected == m_isSelected)
        return;
    m_isSelected = selected;
    // The focus goes with the selection within the bar, so that no ring stays on a tab that is
    // no longer the one shown.
    if (selected && parentWidget() && parentWidget()->isAncestorOf(QApplication::focusWidget()) &&
        qobject_cast<TabButton*>(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    update();
}

QSize TabButton::sizeHint() const {
    const QFontMetrics metrics(titleFont());
    return {2 * paddingX + symbolSize + spacing + metrics.horizontalAdvance(m_title),
            2 * paddingY + std::max(symbolSize, metrics.height())};
}

void TabButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    if (m_isSelected) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), SettingsTheme::buttonRadius,
                             SettingsTheme::buttonRadius);
        painter.fillPath(shape, SettingsTheme::accent(pal));
    } else if (underMouse() || isDown()) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), SettingsTheme::buttonRadius,
                             SettingsTheme::buttonRadius);
        painter.fillPath(shape, SettingsTheme::withOpacity(SettingsTheme::primary(pal), 0.06));
    }
    const QColor foreground = m_isSelected ? QColor(Qt::white) : SettingsTheme::secondary(pal);

    // Icon and title centred together.
    const QFontMetrics metrics(titleFont());
    const int contentWidth = symbolSize + spacing + metrics.horizontalAdvance(m_title);
    const qreal left = (width() - contentWidth) / 2.0;
    const QRectF iconRect(left, (height() - symbolSize) / 2.0, symbolSize, symbolSize);
    SettingsTheme::paintSymbol(painter, iconRect, m_icon, foreground);
    painter.setFont(titleFont());
    painter.setPen(foreground);
    painter.drawText(QRectF(iconRect.right() + spacing, 0, width(), height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_title);
    if (SettingsTheme::showsFocusRing(*this)) {
        // On the selected tab's accent fill the ring is drawn in its text colour.
        QPen focus(m_isSelected ? SettingsTheme::withOpacity(Qt::white, 0.8)
                                : SettingsTheme::accent(pal));
        focus.setWidthF(1);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5),
                                SettingsTheme::buttonRadius, SettingsTheme::buttonRadius);
    }
}
