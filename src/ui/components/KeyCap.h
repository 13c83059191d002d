#pragma once

#include <QString>
#include <QWidget>

// One key of a shortcut drawn as a small raised cap.
class KeyCap : public QWidget {
    Q_OBJECT

public:
    explicit KeyCap(QString key, QWidget* parent = nullptr);

    const QString& key() const { return m_key; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_key;
};
