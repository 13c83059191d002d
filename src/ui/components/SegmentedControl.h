#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QAbstractButton;

// A row of text segments on the input fill, outlined, with a 16-pixel divider between each
// two; the selected segment is semibold white on the accent colour. A click shows the clicked
// segment as selected and reports its index through selected(), also when it was selected
// already. The protocol picker and the naming-style picker are made of it.
class SegmentedControl : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedControl(const QStringList& texts, QWidget* parent = nullptr);

    int selection() const { return m_selection; }
    // Shows segment `index` as selected; not a click.
    void setSelection(int index);

    QList<QAbstractButton*> segments() const { return m_segments; }

signals:
    void selected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_selection = -1;
    QList<QAbstractButton*> m_segments;
};
