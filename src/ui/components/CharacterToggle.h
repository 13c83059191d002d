#pragma once

#include <QAbstractButton>
#include <QString>

// One character set of random names, switched on and off by a click.
class CharacterToggle : public QAbstractButton {
    Q_OBJECT

public:
    explicit CharacterToggle(const QString& label, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
