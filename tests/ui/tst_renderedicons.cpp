// The pictures rendered from the SVGs at build time, which the tray program draws in place of
// the SVGs: one for every tray state at every size the tray item sends, for every shipped
// symbol at 16 pixels on screens of ratio 1 and 2, for the application at the window icon's
// sizes; each the very picture the SVG gives at that size, and the menu's symbols tinted
// alike from either.
#include "SettingsTheme.h"
#include "TrayStatus.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString icons = QStringLiteral(PELLIDOR_ICONS);

// `rendered` drawn at `size` and `ratio` against the SVG at `svg` drawn alike: the very
// same pixels.
void compareWithSvg(const QIcon& rendered, const QString& svg, int size, qreal ratio) {
    QVERIFY2(!rendered.isNull(), qPrintable(svg));
    const QImage drawn = rendered.pixmap(QSize(size, size), ratio).toImage();
    const QImage expected = QIcon(svg).pixmap(QSize(size, size), ratio).toImage();
    QCOMPARE(drawn.size(), QSize(size, size) * ratio);
    QVERIFY2(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             qPrintable(u"%1 at %2 px x%3"_s.arg(svg).arg(size).arg(ratio)));
}

} // namespace

class TestRenderedIcons : public QObject {
    Q_OBJECT

private slots:
    void trayStates_data() {
        QTest::addColumn<TrayStatus::State>("state");
        QTest::addColumn<QString>("name");
        QTest::newRow("idle") << TrayStatus::State::idle << u"idle"_s;
        QTest::newRow("watching") << TrayStatus::State::watching << u"watching"_s;
        QTest::newRow("uploading") << TrayStatus::State::uploading << u"uploading"_s;
        QTest::newRow("failed") << TrayStatus::State::failed << u"failed"_s;
    }
    void trayStates() {
        QFETCH(TrayStatus::State, state);
        QFETCH(QString, name);
        const QIcon icon = TrayStatus::icon(state);
        // Every size the tray item sends is there as it is, none scaled from another.
        QList<QSize> sizes;
        for (const int size : {16, 22, 24, 32, 48, 64})
            sizes << QSize(size, size);
        QList<QSize> available = icon.availableSizes();
        std::sort(available.begin(), available.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(available, sizes);
        for (const QSize& size : sizes)
            compareWithSvg(icon, icons + u"/tray/"_s + name + u".svg"_s, size.width(), 1.0);
    }

    // Every shipped symbol (the menu may show any), at both ratios, plain and tinted as the
    // menu draws it.
    void symbols() {
        const QStringList svgs = QDir(icons + u"/symbols"_s).entryList({u"*.svg"_s});
        QVERIFY(svgs.size() >= 30);
        for (const QString& file : svgs) {
            const QString symbol = file.chopped(4);
            const QIcon rendered = SettingsTheme::renderedIcon(u"symbols/"_s + symbol);
            const QString svg = icons + u"/symbols/"_s + file;
            for (const qreal ratio : {1.0, 2.0}) {
                compareWithSvg(rendered, svg, 16, ratio);
                const QColor ink(0x33, 0x66, 0x99);
                QCOMPARE(SettingsTheme::tinted(rendered, 16, ink, ratio).toImage(),
                         SettingsTheme::tinted(QIcon(svg), 16, ink, ratio).toImage());
            }
        }
    }

    void application() {
        const QIcon rendered = SettingsTheme::renderedIcon(u"app/org.pellidor.Pellidor"_s);
        for (const int size : {16, 32, 64, 128})
            compareWithSvg(rendered, icons + u"/org.pellidor.Pellidor.svg"_s, size, 1.0);
    }

    void unknownIsNull() { QVERIFY(SettingsTheme::renderedIcon(u"symbols/no.such"_s).isNull()); }
};

QTEST_MAIN(TestRenderedIcons)
#include "tst_renderedicons.moc"
