#include "StatusBadge.h"

#include "SettingsTheme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

constexpr int paddingX = 10;
constexpr int paddingY = 6;
constexpr int spacing = 6;
constexpr int indicatorSize = 12;
constexpr int messagePixelSize = 11;
constexpr int spinnerSteps = 12;

QFont messageFont() {
    return SettingsTheme::font(messagePixelSize);
}

} // namespace

StatusBadge::StatusBadge(Status status, const QString& message, QWidget* parent)
    : QWidget(parent)
    , m_status(status)
    , m_message(message)
    , m_spinnerTimer(new QTimer(this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_spinnerTimer->setInterval(80);
    connect(m_spinnerTimer, &QTimer::timeout, this, [this] {
        m_spinnerStep = (m_spinnerStep + 1) % spinnerSteps;
        update();
    });
}

void StatusBadge::setStatus(Status status) {
    if (status == m_status)
        return;
    m_status = status;
    updateSpinner();
    update();
}

void StatusBadge::setMessage(const QString& message) {
    if (message == m_message)
        return;
    m_message = message;
    updateGeometry();
    update();
}

QColor StatusBadge::indicatorColor() const {
    switch (m_status) {
    case Status::success:
        return SettingsTheme::green();
    case Status::error:
        return SettingsTheme::red();
    case Status::loading:
        return SettingsTheme::secondary(palette());
    case Status::warning:
        return SettingsTheme::orange();
    }
    return SettingsTheme::primary(palette());
}

QColor StatusBadge::fillColor() const {
    // The loading spinner keeps the palette's own colour; its fill is the secondary colour.
    return m_status == Status::loading ? SettingsTheme::secondary(palette()) : indicatorColor();
}

QColor StatusBadge::messageColor() const {
    return m_status == Status::error ? SettingsTheme::red() : SettingsTheme::primary(palette());
}

QString StatusBadge::shownMessage() const {
    const int room = width() - 2 * paddingX - indicatorSize - spacing;
    const QFontMetrics metrics(messageFont());
    if (metrics.horizontalAdvance(m_message) <= room)
        return m_message;
    return metrics.elidedText(m_message, Qt::ElideRight, std::max(room, 0));
}

QSize StatusBadge::sizeHint() const {
    const QFontMetrics metrics(messageFont());
    const int height = std::max(indicatorSize, metrics.height()) + 2 * paddingY;
    return {2 * paddingX + indicatorSize + spacing + metrics.horizontalAdvance(m_message), height};
}

QSize StatusBadge::minimumSizeHint() const {
    const QFontMetrics metrics(messageFont());
    return {2 * paddingX + indicatorSize + spacing + metrics.horizontalAdvance(QStringLiteral("…")),
            sizeHint().height()};
}

void StatusBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath pill;
    pill.addRoundedRect(bounds, SettingsTheme::badgeRadius, SettingsTheme::badgeRadius);
    painter.fillPath(pill, SettingsTheme::withOpacity(fillColor(), 0.1));

    const QRectF indicator(paddingX, (bounds.height() - indicatorSize) / 2, indicatorSize,
                           indicatorSize);
    switch (m_status) {
    case Status::success:
        SettingsTheme::paintSymbol(painter, indicator, u"checkmark.circle.fill", indicatorColor());
        break;
    case Status::error:
        SettingsTheme::paintSymbol(painter, indicator, u"xmark.circle.fill", indicatorColor());
        break;
    case Status::warning:
        SettingsTheme::paintSymbol(painter, indicator, u"exclamationmark.triangle.fill",
                                   indicatorColor());
        break;
    case Status::loading:
        SettingsTheme::paintSpinner(painter, indicator, qreal(m_spinnerStep) / spinnerSteps,
                                    indicatorColor());
        break;
    }

    painter.setFont(messageFont());
    painter.setPen(messageColor());
    const QRectF text(indicator.right() + spacing, 0,
                      bounds.width() - indicator.right() - spacing - paddingX, bounds.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownMessage());
}

void StatusBadge::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateSpinner();
}

void StatusBadge::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    updateSpinner();
}

// The spinner turns only while it is seen; otherwise nothing ticks.
void StatusBadge::updateSpinner() {
    if (m_status == Status::loading && isVisible())
        m_spinnerTimer->start();
    else
        m_spinnerTimer->stop();
}
