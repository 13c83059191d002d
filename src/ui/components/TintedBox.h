#pragma once

#include <QColor>
#include <QMargins>
#include <QPalette>
#include <QWidget>

#include <functional>

// A rounded box filled with a colour taken from the palette each time it is painted (so it
// follows light and dark themes), holding whatever layout its owner gives it.
class TintedBox : public QWidget {
    Q_OBJECT

public:
    using Fill = std::function<QColor(const QPalette&)>;

    TintedBox(Fill fill, qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fill m_fill;
    qreal m_radius;
};
