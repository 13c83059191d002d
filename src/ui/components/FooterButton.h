#pragma once

#include <QAbstractButton>
#include <QString>

class QTimer;

// A button of the settings window's footer: a symbol (or, while busy, a small spinner) and a
// text, 4 pixels apart, at 11 pixels. Bordered: the desktop's button fill with an outline.
// Prominent: semibold white on the accent colour (darkened where white would not read on
// it); disabled, it looks like a disabled bordered button.
class FooterButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Kind { bordered, prominent };

    FooterButton(Kind kind, const QString& symbol, const QString& text, QWidget* parent = nullptr);

    bool isBusy() const { return m_busy; }
    // Shows the spinner in place of the symbol; the text stays.
    void setBusy(bool busy);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    Kind m_kind;
    QString m_symbol;
    bool m_busy = false;
    int m_spinnerStep = 0;
    QTimer* m_spinnerTimer;
};
