#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// One naming style with an example of the names it makes.
class FilenameExampleRow : public QWidget {
    Q_OBJECT

public:
    FilenameExampleRow(const QString& style, const QString& example, QWidget* parent = nullptr);

    void setExample(const QString& example);
    QString example() const;

private:
    QLabel* m_example;
};
