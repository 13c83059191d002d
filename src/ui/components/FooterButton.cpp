#include "FooterButton.h"

#include "SettingsTheme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

constexpr int spacing = 4;
constexpr int symbolSize = 11;
constexpr int paddingY = 6;
constexpr int spinnerSteps = 12;

int paddingX(FooterButton::Kind kind) {
    return kind == FooterButton::Kind::prominent ? 16 : 12;
}

} // namespace

FooterButton::FooterButton(Kind kind, const QString& symbol, const QString& text, QWidget* parent)
    : QAbstractButton(parent)
    , m_kind(kind)
    , m_symbol(symbol)
    , m_spinnerTimer(new QTimer(this)) {
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    m_spinnerTimer->setInterval(80);
    connect(m_spinnerTimer, &QTimer::timeout, this, [this] {
        m_spinnerStep = (m_spinnerStep + 1) % spinnerSteps;
        update();
    });
}

void FooterButton::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    // The spinner turns only while busy; otherwise nothing ticks.
    if (busy)
        m_spinnerTimer->start();
    else
        m_spinnerTimer->stop();
    update();
}

QFont FooterButton::labelFont() const {
    return SettingsTheme::font(11, m_kind == Kind::prominent ? QFont::DemiBold : QFont::Medium);
}

QSize FooterButton::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    return {2 * paddingX(m_kind) + symbolSize + spacing + metrics.horizontalAdvance(text()),
            2 * paddingY + std::max(symbolSize, metrics.height())};
}

void FooterButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(bounds, SettingsTheme::buttonRadius, SettingsTheme::buttonRadius);

    QColor foreground;
    if (m_kind == Kind::prominent && isEnabled()) {
        QColor fill = SettingsTheme::prominentFill(pal);
        if (isDown())
            fill = fill.darker(115);
        painter.fillPath(shape, fill);
        foreground = Qt::white;
    } else {
        QColor fill = pal.color(QPalette::Button);
        if (isEnabled() && (isDown() || underMouse()))
            fill = isDown() ? fill.darker(110) : fill.lighter(104);
        painter.fillPath(shape, fill);
        painter.setPen(QPen(SettingsTheme::borderColor(pal), 1));
        painter.drawPath(shape);
        foreground = isEnabled() ? pal.color(QPalette::ButtonText)
                                 : pal.color(QPalette::Disabled, QPalette::ButtonText);
    }
    if (SettingsTheme::showsFocusRing(*this)) {
        painter.setPen(QPen(SettingsTheme::withOpacity(SettingsTheme::accent(pal), 0.6), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), SettingsTheme::buttonRadius,
                                SettingsTheme::buttonRadius);
    }

    const QFontMetrics metrics(labelFont());
    const int contentWidth = symbolSize + spacing + metrics.horizontalAdvance(text());
    const qreal left = (width() - contentWidth) / 2.0;
    const QRectF symbolRect(left, (height() - symbolSize) / 2.0, symbolSize, symbolSize);
    if (m_busy)
        SettingsTheme::paintSpinner(painter, symbolRect.adjusted(-2, -2, 2, 2),
                                    qreal(m_spinnerStep) / spinnerSteps, foreground);
    else
        SettingsTheme::paintSymbol(painter, symbolRect, m_symbol, foreground);
    painter.setFont(labelFont());
    painter.setPen(foreground);
    painter.drawText(QRectF(symbolRect.right() + spacing, 0, width(), height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}
