#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QStringView>

class QLabel;
class QPainter;
class QPushButton;
class QWidget;

// The look shared by the settings window and its tabs: lengths, fonts, and the colours, all
// taken from the widget's palette when it is painted, so that light and dark desktop themes
// both hold. Lengths are device-independent pixels; font sizes are pixel sizes.
namespace SettingsTheme {

inline constexpr int windowWidth = 480;
inline constexpr int windowHeight = 520;

inline constexpr qreal cardRadius = 10;
inline constexpr qreal fieldRadius = 8;
inline constexpr qreal pickerRadius = 6;
inline constexpr qreal badgeRadius = 6;
inline constexpr qreal buttonRadius = 6;
inline constexpr qreal tabBarRadius = 8;
inline constexpr qreal iconSquareRadius = 6;

inline constexpr int cardPadding = 16;
inline constexpr int cardSpacing = 14;
inline constexpr int captionSpacing = 6;
inline constexpr int fieldPaddingX = 12;
inline constexpr int fieldPaddingY = 10;
inline constexpr int numberFieldWidth = 80;

// Fill of a settings card.
QColor cardBackground(const QPalette& palette);
// Fill of text fields, number fields and the protocol picker.
QColor inputBackground(const QPalette& palette);
// The 1-pixel outlines of fields, picker and cards.
QColor borderColor(const QPalette& palette);
// The user's accent colour (the palette's highlight).
QColor accent(const QPalette& palette);
// The accent as a fill behind white text: darkened where needed until the text has the
// contrast readable text needs (4.5:1).
QColor prominentFill(const QPalette& palette);
// The accent for a symbol drawn on `background`: lightened or darkened where needed until
// it stands out from it as a graphic must (3:1), for themes whose highlight is dark.
QColor accentOn(const QPalette& palette, const QColor& background);
// The contrast ratio of two opaque colours, 1 to 21.
qreal contrastRatio(const QColor& a, const QColor& b);
// Label colours: ordinary text and its muted form.
QColor primary(const QPalette& palette);
QColor secondary(const QPalette& palette);
// The window's own fill.
QColor windowBackground(const QPalette& palette);
// The fixed status colours.
QColor green();
QColor red();
QColor orange();
// `color` with its opacity multiplied by `opacity`.
QColor withOpacity(QColor color, qreal opacity);

// The system font at a pixel size and weight; monospaced when asked.
QFont font(int pixelSize, QFont::Weight weight = QFont::Normal, bool monospaced = false);
// The caption above fields: 11, medium, tracked by half a pixel (shown in upper case).
QFont captionFont();
// The caption label that opens a field: `text` in upper case, caption font, secondary colour.
QLabel* makeCaption(const QString& text, QWidget* parent);

// Whether `widget` draws its focus ring: it has the focus and the user moves the focus with
// the keyboard (a click gives focus without a ring).
bool showsFocusRing(const QWidget& widget);

// The icon for a symbol name (the names the settings window and menu use, such as
// "server.rack" or "checkmark.circle.fill"): the desktop theme's icon when it has one,
// otherwise the one shipped with the program; a null icon for unknown names.
QIcon icon(QStringView symbol);
// The same for the menu, whose symbols are 16 pixels: the theme's icon when it has one,
// otherwise the pictures of the shipped one rendered at build time at 16 pixels for screens
// of ratio 1 and 2 (no SVG is rendered then).
QIcon smallIcon(QStringView symbol);
// A picture rendered from its SVG at build time (tools/render_icons), every size it was
// rendered at, each read when first drawn: `path` is "<group>/<name>", such as "tray/idle"
// or "symbols/gear". A null icon where there is none.
QIcon renderedIcon(QStringView path);
// The icon drawn as a single-colour silhouette in `color`, for symbolic use on fills.
QPixmap tinted(const QIcon& icon, int size, const QColor& color, qreal devicePixelRatio);
// Draws `symbol` centred in `rect`, tinted with `color`.
void paintSymbol(QPainter& painter, const QRectF& rect, QStringView symbol, const QColor& color);
// Draws one frame of an indeterminate spinner in `rect`; `phase` in [0, 1) turns it.
void paintSpinner(QPainter& painter, const QRectF& rect, qreal phase, const QColor& color);

} // namespace SettingsTheme

namespace SettingsTheme {
// A one-line text label in the system font at `pixelSize`, in `color` when one is given.
QLabel* makeLabel(const QString& text, int pixelSize, QWidget* parent,
                  const QColor& color = QColor(), QFont::Weight weight = QFont::Normal,
                  bool monospaced = false);
// A bordered push button in the system font at `pixelSize`, with room around its label.
QPushButton* makeButton(const QString& text, int pixelSize, QWidget* parent,
                        QFont::Weight weight = QFont::Normal);
// A symbol drawn at `size` pixels in `color`, centred in a slot `slotWidth` wide.
QLabel* makeSymbol(QStringView symbol, int size, const QColor& color, int slotWidth,
                   QWidget* parent);
} // namespace SettingsTheme
