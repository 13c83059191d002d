#pragma once

#include <QAbstractButton>
#include <QString>

// A suggested shortcut as a flat, click-to-set button.
class ShortcutSuggestion : public QAbstractButton {
    Q_OBJECT

public:
    explicit ShortcutSuggestion(const QString& keys, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
