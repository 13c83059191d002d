#pragma once

#include <QLabel>
#include <QString>

// A one-line label that never asks for more width than it is given: a text too long for it is
// shortened in the middle with an ellipsis, and the whole text is in the tool tip.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole text; text() is what is shown.
    const QString& fullText() const { return m_fullText; }
    void setFullText(const QString& text);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString m_fullText;
};
