#pragma once

#include <QString>
#include <QWidget>

// One hint line: a small symbol and a muted text.
class TipRow : public QWidget {
    Q_OBJECT

public:
    TipRow(const QString& icon, const QString& text, QWidget* parent = nullptr);
};
