#include "TabPage.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace TabPage {

QVBoxLayout* make(QWidget* tab) {
    auto* outer = new QVBoxLayout(tab);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tab);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The window's own fill shows through.
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = new QWidget(scroll);
    column->setAutoFillBackground(false);
    auto* cards = new QVBoxLayout(column);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(12);
    scroll->setWidget(column);
    outer->addWidget(scroll);
    return cards;
}

} // namespace TabPage
