#pragma once

#include <QString>
#include <QWidget>

class QTimer;

// A small pill with a status indicator and a one-line message: green for success, red for an
// error, orange for a warning, and a spinner while something loads. A message too long for
// the room it gets is cut with an ellipsis, never wrapped.
class StatusBadge : public QWidget {
    Q_OBJECT

public:
    enum class Status { success, error, loading, warning };
    Q_ENUM(Status)

    StatusBadge(Status status, const QString& message, QWidget* parent = nullptr);

    Status status() const { return m_status; }
    const QString& message() const { return m_message; }
    void setStatus(Status status);
    void setMessage(const QString& message);

    // The colours the status is drawn with: its indicator, its fill (before the 10 %
    // opacity) and the message text.
    QColor indicatorColor() const;
    QColor fillColor() const;
    QColor messageColor() const;
    // The message as it is drawn at the present width.
    QString shownMessage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateSpinner();

    Status m_status;
    QString m_message;
    QTimer* m_spinnerTimer;
    int m_spinnerStep = 0;
};
