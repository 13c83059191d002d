#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

class QLineEdit;

// A labelled integer field, 80 pixels wide, showing the number as the user's locale writes
// it, without group separators. Typed text that the locale's integer format reads is reported
// through edited(); other text leaves the value as it was.
class StyledNumberField : public QWidget {
    Q_OBJECT

public:
    explicit StyledNumberField(const QString& label, QWidget* parent = nullptr);

    std::int64_t value() const { return m_value; }
    // Shows `value`; not an edit. Text the user is typing that already reads as `value`
    // stays as typed.
    void setValue(std::int64_t value);

    QLineEdit* lineEdit() const { return m_editor; }

signals:
    void edited(std::int64_t value);

private:
    void onTextEdited(const QString& text);

    QLineEdit* m_editor;
    std::int64_t m_value = 0;
};
