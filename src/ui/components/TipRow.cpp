#include "TipRow.h"

#include "SettingsTheme.h"

#include <QHBoxLayout>
#include <QLabel>

TipRow::TipRow(const QString& icon, const QString& text, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        SettingsTheme::makeSymbol(icon, 10, SettingsTheme::secondary(palette()), 14, this));
    layout->addWidget(SettingsTheme::makeLabel(text, 11, this, SettingsTheme::secondary(palette())),
                      1);
}
