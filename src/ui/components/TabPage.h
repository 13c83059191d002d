#pragma once

class QVBoxLayout;
class QWidget;

// The body every settings tab shares: a vertically scrolling area over the tab, holding a
// column of cards 12 pixels apart with a 16-pixel margin on every side.
namespace TabPage {

// Fills `tab` with the scrolling area and returns the column the cards go into.
QVBoxLayout* make(QWidget* tab);

} // namespace TabPage
