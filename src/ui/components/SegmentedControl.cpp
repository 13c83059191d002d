#include "SegmentedControl.h"

#include "SettingsTheme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int segmentPaddingX = 14;
constexpr int segmentPaddingY = 6;
constexpr int dividerHeight = 16;

// One segment: its text, semibold white on the accent colour when selected.
class Segment : public QAbstractButton {
public:
    Segment(const QString& text, QWidget* parent)
        : QAbstractButton(parent) {
        setText(text);
        // Checked is highlighted; the control sets it after every click.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(SettingsTheme::font(11, QFont::DemiBold));
        return {metrics.horizontalAdvance(text()) + 2 * segmentPaddingX,
                metrics.height() + 2 * segmentPaddingY};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool selected = isChecked();
        if (selected) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1),
                                 SettingsTheme::pickerRadius - 1, SettingsTheme::pickerRadius - 1);
            painter.fillPath(shape, SettingsTheme::accent(palette()));
        }
        painter.setFont(SettingsTheme::font(11, selected ? QFont::DemiBold : QFont::Normal));
        painter.setPen(selected ? QColor(Qt::white) : SettingsTheme::primary(palette()));
        painter.drawText(rect(), Qt::AlignCenter, text());
        if (SettingsTheme::showsFocusRing(*this)) {
            painter.setPen(SettingsTheme::accent(palette()));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5),
                                    SettingsTheme::pickerRadius - 1,
                                    SettingsTheme::pickerRadius - 1);
        }
    }
};

// A vertical divider of 16 pixels in the border colour.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("divider"));
        setFixedSize(1, dividerHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), SettingsTheme::borderColor(palette()));
    }
};

} // namespace

SegmentedControl::SegmentedControl(const QStringList& texts, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto* segment = new Segment(texts[i], this);
        layout->addWidget(segment, 0, Qt::AlignVCenter);
        m_segments.append(segment);
        const int index = int(i);
        connect(segment, &QAbstractButton::clicked, this, [this, index] {
            setSelection(index);
            emit selected(index);
        });
        if (i + 1 < texts.size())
            layout->addWidget(new Divider(this), 0, Qt::AlignVCenter);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SegmentedControl::setSelection(int index) {
    m_selection = index;
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_segments[i]->setChecked(i == index);
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), SettingsTheme::pickerRadius,
                         SettingsTheme::pickerRadius);
    painter.fillPath(shape, SettingsTheme::inputBackground(palette()));
    QPen outline(SettingsTheme::borderColor(palette()));
    outline.setWidthF(1);
    painter.setPen(outline);
    painter.drawPath(shape);
}
