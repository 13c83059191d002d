#include "FilenameExampleRow.h"

#include "SettingsTheme.h"
#include "TintedBox.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

FilenameExampleRow::FilenameExampleRow(const QString& style, const QString& example,
                                       QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_style = SettingsTheme::makeLabel(style, 11, this, SettingsTheme::secondary(palette()),
                                       QFont::Medium);
    m_style->setFixedWidth(styleWidth());
    layout->addWidget(m_style);
    layout->addWidget(SettingsTheme::makeSymbol(
        QStringLiteral("arrow.right"), 9,
        SettingsTheme::withOpacity(SettingsTheme::secondary(palette()), 0.6), 9, this));

    auto* box = new TintedBox(
        [](const QPalette& palette) {
            return SettingsTheme::withOpacity(SettingsTheme::primary(palette), 0.05);
        },
        4, this);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(6, 3, 6, 3);
    m_example = new QLabel(example, box);
    m_example->setFont(SettingsTheme::font(10, QFont::Normal, true));
    m_example->setTextInteractionFlags(Qt::TextSelectableByMouse);
    boxLayout->addWidget(m_example);
    layout->addWidget(box);
    layout->addStretch(1);
}

void FilenameExampleRow::setExample(const QString& example) {
    m_example->setText(example);
}

QString FilenameExampleRow::example() const {
    return m_example->text();
}

int FilenameExampleRow::styleWidth() const {
    return std::max(65, m_style->sizeHint().width());
}

void FilenameExampleRow::setStyleWidth(int width) {
    m_style->setFixedWidth(width);
}

void FilenameExampleRow::alignStyles(const QList<FilenameExampleRow*>& rows) {
    int widest = 0;
    for (const FilenameExampleRow* row : rows)
        widest = std::max(widest, row->styleWidth());
    for (FilenameExampleRow* row : rows)
        row->setStyleWidth(widest);
}
