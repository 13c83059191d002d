#include "SettingsCard.h"

#include "SettingsTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int iconSquare = 24;
constexpr int symbolSize = 12;
constexpr int headerSpacing = 10;

// The header's symbol: accent on a square of the accent at 15 %.
class CardIcon : public QWidget {
public:
    CardIcon(const QString& symbol, QWidget* parent)
        : QWidget(parent)
        , m_symbol(symbol) {
        setFixedSize(iconSquare, iconSquare);
        setObjectName(QStringLiteral("cardIcon"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn on the card, so that a dark highlight in a dark theme still shows.
        const QColor accent =
            SettingsTheme::accentOn(palette(), SettingsTheme::cardBackground(palette()));
        QPainterPath square;
        square.addRoundedRect(QRectF(rect()), SettingsTheme::iconSquareRadius,
                              SettingsTheme::iconSquareRadius);
        painter.fillPath(square, SettingsTheme::withOpacity(accent, 0.15));
        const QRectF symbol((iconSquare - symbolSize) / 2.0, (iconSquare - symbolSize) / 2.0,
                            symbolSize, symbolSize);
        SettingsTheme::paintSymbol(painter, symbol, m_symbol, accent);
    }

private:
    QString m_symbol;
};

} // namespace

SettingsCard::SettingsCard(const QString& title, const QString& icon, QWidget* content,
                           QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_content(content) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(SettingsTheme::cardPadding, SettingsTheme::cardPadding,
                               SettingsTheme::cardPadding, SettingsTheme::cardPadding);
    layout->setSpacing(SettingsTheme::cardSpacing);

    auto* header = new QHBoxLayout;
    header->setSpacing(headerSpacing);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(new CardIcon(icon, this), 0, Qt::AlignVCenter);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setFont(SettingsTheme::font(12, QFont::DemiBold));
    header->addWidget(titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    layout->addLayout(header);

    if (m_content) {
        m_content->setParent(this);
        layout->addWidget(m_content);
    }
}

void SettingsCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(bounds, SettingsTheme::cardRadius, SettingsTheme::cardRadius);
    painter.fillPath(shape, SettingsTheme::cardBackground(palette()));
    QPen outline(SettingsTheme::withOpacity(SettingsTheme::borderColor(palette()), 0.5));
    outline.setWidthF(1);
    painter.setPen(outline);
    painter.drawPath(shape);
}
