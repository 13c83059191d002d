#include "SettingsTheme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

// The shipped icons live in this static library's resources, which a program linking it
// has to register once.
static void registerShippedIcons() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(pellidor);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace SettingsTheme {

namespace {

// Each symbol the program draws, with the freedesktop icon name that stands for it in a
// desktop theme. Every one of them also ships as :/symbols/<symbol>.svg.
constexpr std::array<std::pair<const char16_t*, const char*>, 33> symbolThemeNames{{
    {u"play.circle", "media-playback-start-symbolic"},
    {u"stop.circle", "media-playback-stop-symbolic"},
    {u"doc.on.clipboard", "edit-paste-symbolic"},
    {u"checkmark.circle.fill", "emblem-ok-symbolic"},
    {u"circle", ""},
    {u"server.rack", "network-server-symbolic"},
    {u"doc.text", "text-x-generic-symbolic"},
    {u"keyboard", "input-keyboard-symbolic"},
    {u"gearshape", "emblem-system-symbolic"},
    {u"network", "network-workgroup-symbolic"},
    {u"checkmark", "object-select-symbolic"},
    {u"xmark.circle.fill", "window-close-symbolic"},
    {u"exclamationmark.triangle.fill", "dialog-warning-symbolic"},
    {u"gear", "preferences-system-symbolic"},
    {u"power", "application-exit-symbolic"},
    {u"link", "insert-link-symbolic"},
    {u"person.badge.key", "dialog-password-symbolic"},
    {u"folder", "folder-symbolic"},
    {u"lock.shield", "security-high-symbolic"},
    {u"textformat", "font-x-generic-symbolic"},
    {u"dice", ""},
    {u"eye", "view-reveal-symbolic"},
    {u"list.bullet", "view-list-bullet-symbolic"},
    {u"command", ""},
    {u"star", "starred-symbolic"},
    {u"lightbulb", ""},
    {u"info.circle", "dialog-information-symbolic"},
    {u"hand.raised", ""},
    {u"bell", "preferences-system-notifications-symbolic"},
    {u"doc.fill", "text-x-generic-symbolic"},
    {u"arrow.right", "go-next-symbolic"},
    {u"record.circle", "media-record-symbolic"},
    {u"exclamationmark.triangle", "dialog-warning-symbolic"},
}};

// Mixes `top` over `bottom` by `amount` (0 gives bottom, 1 gives top).
QColor mix(const QColor& bottom, const QColor& top, qreal amount) {
    return QColor::fromRgbF(float(bottom.redF() + (top.redF() - bottom.redF()) * amount),
                            float(bottom.greenF() + (top.greenF() - bottom.greenF()) * amount),
                            float(bottom.blueF() + (top.blueF() - bottom.blueF()) * amount));
}

// The pictures of one folder of rendered ones (<size>.rgba each: raw premultiplied pixels,
// R, G, B, A), read when a size is first drawn and then kept in the pixmap cache, which lets go of
// what is not drawn for a while: an icon made for a window or a tray keeps no pixels of the sizes
// never asked for.
class RenderedIconEngine : public QIconEngine {
public:
    // `sizes` in ascending order, not empty.
    RenderedIconEngine(QString folder, QList<int> sizes)
        : m_folder(std::move(folder))
        , m_sizes(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap picture = read(fitting(size));
        if (picture.isNull())
            return picture;
        // Larger than asked (no picture of that size): scaled down, as Qt's own icons are.
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return picture;
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = fitting(size);
        return QSize(side, side).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : m_sizes)
            sizes << QSize(side, side);
        return sizes;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QIconEngine* clone() const override { return new RenderedIconEngine(*this); }
    QString key() const override { return QStringLiteral("pellidor-rendered"); }
    bool isNull() override { return m_sizes.isEmpty(); }

private:
    // The smallest picture at least as large as `size`, else the largest.
    int fitting(const QSize& size) const {
        const int wanted = std::max(size.width(), size.height());
        for (const int side : m_sizes) {
            if (side >= wanted)
                return side;
        }
        return m_sizes.last();
    }

    QPixmap read(int side) const {
        const QString path = m_folder + u'/' + QString::number(side) + QStringLiteral(".rgba");
        QPixmap picture;
        if (QPixmapCache::find(path, &picture))
            return picture;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return picture;
        const QByteArray pixels = file.readAll();
        if (pixels.size() != qsizetype(side) * side * 4)
            return picture;
        picture =
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()), side,
                                      side, side * 4, QImage::Format_RGBA8888_Premultiplied)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QPixmapCache::insert(path, picture);
        return picture;
    }

    QString m_folder;
    QList<int> m_sizes;
};

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

} // namespace

QColor cardBackground(const QPalette& palette) {
    // A little lifted from the window, the way a grouped box sits on it in either theme.
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    return isDark(palette) ? mix(window, palette.color(QPalette::Text), 0.05)
                           : mix(window, base, 0.7);
}

QColor inputBackground(const QPalette& palette) {
    return palette.color(QPalette::Base);
}

QColor borderColor(const QPalette& palette) {
    return mix(palette.color(QPalette::Window), palette.color(QPalette::Text), 0.2);
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

qreal contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& color) {
        const auto channel = [](qreal c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
               0.0722 * channel(color.blueF());
    };
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor prominentFill(const QPalette& palette) {
    QColor fill = accent(palette);
    for (int step = 0; step < 40 && contrastRatio(fill, Qt::white) < 4.5; ++step)
        fill = fill.darker(105);
    return fill;
}

QColor accentOn(const QPalette& palette, const QColor& background) {
    QColor color = accent(palette);
    const bool darkGround = background.lightnessF() < 0.5;
    for (int step = 0; step < 40 && contrastRatio(color, background) < 3.0; ++step)
        color = darkGround ? color.lighter(110) : color.darker(110);
    return color;
}

QColor primary(const QPalette& palette) {
    return palette.color(QPalette::WindowText);
}

QColor secondary(const QPalette& palette) {
    return mix(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.6);
}

QColor windowBackground(const QPalette& palette) {
    return palette.color(QPalette::Window);
}

QColor green() {
    return QColor(0x34, 0xc7, 0x59);
}

QColor red() {
    return QColor(0xff, 0x3b, 0x30);
}

QColor orange() {
    return QColor(0xff, 0x95, 0x00);
}

QColor withOpacity(QColor color, qreal opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QFont font(int pixelSize, QFont::Weight weight, bool monospaced) {
    QFont f =
        monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font();
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

QFont captionFont() {
    QFont f = font(11, QFont::Medium);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return f;
}

QLabel* makeCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text.toUpper(), parent);
    label->setFont(captionFont());
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, secondary(pal));
    label->setPalette(pal);
    return label;
}

bool showsFocusRing(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

QIcon icon(QStringView symbol) {
    registerShippedIcons();
    for (const auto& [name, themeName] : symbolThemeNames) {
        if (symbol != QStringView(name))
            continue;
        const QIcon shipped(QStringLiteral(":/symbols/%1.svg").arg(symbol));
        if (*themeName == '\0')
            return shipped;
        return QIcon::fromTheme(QString::fromLatin1(themeName), shipped);
    }
    const QString resource = QStringLiteral(":/symbols/%1.svg").arg(symbol);
    return QFile::exists(resource) ? QIcon(resource) : QIcon();
}

QIcon smallIcon(QStringView symbol) {
    const QIcon rendered = renderedIcon(QStringLiteral("symbols/%1").arg(symbol));
    if (rendered.isNull())
        return icon(symbol);
    for (const auto& [name, themeName] : symbolThemeNames) {
        if (symbol == QStringView(name) && *themeName != '\0')
            return QIcon::fromTheme(QString::fromLatin1(themeName), rendered);
    }
    return rendered;
}

QIcon renderedIcon(QStringView path) {
    const QString folder = QStringLiteral(":/rendered/%1").arg(path);
    QList<int> sizes;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        bool ok = false;
        const int size = file.baseName().toInt(&ok);
        if (ok && size > 0)
            sizes << size;
    }
    if (sizes.isEmpty())
        return {};
    std::sort(sizes.begin(), sizes.end());
    return QIcon(new RenderedIconEngine(folder, sizes));
}

QPixmap tinted(const QIcon& source, int size, const QColor& color, qreal devicePixelRatio) {
    QPixmap pixmap = source.pixmap(QSize(size, size), devicePixelRatio);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()), color);
    return pixmap;
}

void paintSymbol(QPainter& painter, const QRectF& rect, QStringView symbol, const QColor& color) {
    const int size = int(std::min(rect.width(), rect.height()));
    const QPixmap pixmap = tinted(icon(symbol), size, color, painter.device()->devicePixelRatioF());
    if (pixmap.isNull())
        return;
    const QSizeF drawn = pixmap.deviceIndependentSize();
    painter.drawPixmap(
        QPointF(rect.center().x() - drawn.width() / 2, rect.center().y() - drawn.height() / 2),
        pixmap);
}

void paintSpinner(QPainter& painter, const QRectF& rect, qreal phase, const QColor& color) {
    // Twelve spokes, fading behind the leading one.
    constexpr int spokes = 12;
    const qreal side = std::min(rect.width(), rect.height());
    const QPointF centre = rect.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    QPen pen(color);
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidthF(std::max(1.0, side / 9));
    const int lead = int(phase * spokes) % spokes;
    for (int i = 0; i < spokes; ++i) {
        const int behind = (lead - i + spokes) % spokes;
        pen.setColor(withOpacity(color, 1.0 - 0.75 * behind / (spokes - 1)));
        painter.setPen(pen);
        painter.save();
        painter.rotate(i * 360.0 / spokes);
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.45));
        painter.restore();
    }
    painter.restore();
}

} // namespace SettingsTheme

namespace SettingsTheme {

QLabel* makeLabel(const QString& text, int pixelSize, QWidget* parent, const QColor& color,
                  QFont::Weight weight, bool monospaced) {
    auto* label = new QLabel(text, parent);
    label->setFont(font(pixelSize, weight, monospaced));
    if (color.isValid()) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, color);
        label->setPalette(pal);
    }
    return label;
}

QPushButton* makeButton(const QString& text, int pixelSize, QWidget* parent, QFont::Weight weight) {
    auto* button = new QPushButton(text, parent);
    button->setFont(font(pixelSize, weight));
    const QSize natural = button->sizeHint();
    button->setMinimumHeight(std::max(natural.height(), pixelSize * 2 + 4));
    return button;
}

QLabel* makeSymbol(QStringView symbol, int size, const QColor& color, int slotWidth,
                   QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(tinted(icon(symbol), size, color, label->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(slotWidth);
    return label;
}

} // namespace SettingsTheme
