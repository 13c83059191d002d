#include "ProtocolSelector.h"

#include "SettingsTheme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int segmentPaddingX = 14;
constexpr int segmentPaddingY = 6;
constexpr int dividerHeight = 16;

// One segment: its short name, semibold white on the accent colour when selected.
class Segment : public QAbstractButton {
public:
    Segment(const QString& text, QWidget* parent)
        : QAbstractButton(parent) {
        setText(text);
        // Checked is highlighted; the selector sets it after every click.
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
        if (hasFocus()) {
            painter.setPen(SettingsTheme::accent(palette()));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5),
                                    SettingsTheme::pickerRadius - 1,
                                    SettingsTheme::pickerRadius - 1);
        }
    }
};

// The row of segments on the input fill, outlined.
class SegmentRow : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5),
                             SettingsTheme::pickerRadius, SettingsTheme::pickerRadius);
        painter.fillPath(shape, SettingsTheme::inputBackground(palette()));
        QPen outline(SettingsTheme::borderColor(palette()));
        outline.setWidthF(1);
        painter.setPen(outline);
        painter.drawPath(shape);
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

ProtocolSelector::ProtocolSelector(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(SettingsTheme::captionSpacing);
    layout->addWidget(SettingsTheme::makeCaption(QStringLiteral("Protocol"), this));

    auto* row = new SegmentRow(this);
    auto* segments = new QHBoxLayout(row);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    for (const UploadSettings::ServerType type : allCases<UploadSettings::ServerType>()) {
        auto* segment = new Segment(segmentText(type), row);
        segments->addWidget(segment, 0, Qt::AlignVCenter);
        m_segments.append(segment);
        connect(segment, &QAbstractButton::clicked, this, [this, type] {
            setSelection(type);
            emit selected(type);
        });
        if (type != UploadSettings::ServerType::sftp)
            segments->addWidget(new Divider(row), 0, Qt::AlignVCenter);
    }
    layout->addWidget(row, 0, Qt::AlignLeft);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setSelection(m_selection);
}

void ProtocolSelector::setSelection(UploadSettings::ServerType type) {
    m_selection = type;
    const QList<UploadSettings::ServerType> types = allCases<UploadSettings::ServerType>();
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_segments[i]->setChecked(types[i] == type);
}

QString ProtocolSelector::segmentText(UploadSettings::ServerType type) {
    switch (type) {
    case UploadSettings::ServerType::ftp:
        return QStringLiteral("FTP");
    case UploadSettings::ServerType::ftps:
        return QStringLiteral("FTPS");
    case UploadSettings::ServerType::sftp:
        return QStringLiteral("SFTP");
    }
    return {};
}
