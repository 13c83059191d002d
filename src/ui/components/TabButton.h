#pragma once

#include <QAbstractButton>
#include <QString>

#include <functional>

// One button of the settings window's tab bar: a symbol and a title, white on the accent
// colour when selected, muted on nothing otherwise. A click only calls `action`; whether the
// button shows as selected is what its owner sets.
class TabButton : public QAbstractButton {
    Q_OBJECT

public:
    TabButton(const QString& title, const QString& icon, bool isSelected,
              std::function<void()> action, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_icon;
    bool m_isSelected;
};
