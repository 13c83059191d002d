#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// A titled card grouping the rows of one topic: a header with the symbol in a tinted square
// and the title, then the caller's content, on the card fill with a faint rounded outline.
// The card takes ownership of `content`.
class SettingsCard : public QWidget {
    Q_OBJECT

public:
    SettingsCard(const QString& title, const QString& icon, QWidget* content,
                 QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    QWidget* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QWidget* m_content;
};
