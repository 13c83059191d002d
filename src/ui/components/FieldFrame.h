#pragma once

#include <QWidget>

class QLineEdit;

// The look the settings fields share: a borderless line edit inside a rounded box on the
// input fill, outlined by the border colour (the accent while it has the focus).
class FieldFrame : public QWidget {
    Q_OBJECT

public:
    FieldFrame(QLineEdit* editor, QWidget* parent = nullptr);

    QLineEdit* editor() const { return m_editor; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_editor;
};
