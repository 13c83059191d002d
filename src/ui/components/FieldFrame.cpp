#include "FieldFrame.h"

#include "SettingsTheme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

FieldFrame::FieldFrame(QLineEdit* editor, QWidget* parent)
    : QWidget(parent)
    , m_editor(editor) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(SettingsTheme::fieldPaddingX, SettingsTheme::fieldPaddingY,
                               SettingsTheme::fieldPaddingX, SettingsTheme::fieldPaddingY);
    m_editor->setParent(this);
    m_editor->setFrame(false);
    m_editor->setPlaceholderText(QString());
    m_editor->setTextMargins(0, 0, 0, 0);
    // The frame draws the fill; the editor itself stays transparent on it.
    QPalette pal = m_editor->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(pal);
    m_editor->setAutoFillBackground(false);
    m_editor->installEventFilter(this);
    layout->addWidget(m_editor);
    setFocusProxy(m_editor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FieldFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(bounds, SettingsTheme::fieldRadius, SettingsTheme::fieldRadius);
    painter.fillPath(shape, SettingsTheme::inputBackground(palette()));
    QPen outline(m_editor->hasFocus() ? SettingsTheme::accent(palette())
                                      : SettingsTheme::borderColor(palette()));
    outline.setWidthF(1);
    painter.setPen(outline);
    painter.drawPath(shape);
}

bool FieldFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}
