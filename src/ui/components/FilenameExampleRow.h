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
    // The width of the style's column: at least what its name needs. Rows shown together are
    // given the widest of theirs, so that their arrows line up whatever the language.
    int styleWidth() const;
    void setStyleWidth(int width);
    static void alignStyles(const QList<FilenameExampleRow*>& rows);

private:
    QLabel* m_style;
    QLabel* m_example;
};
