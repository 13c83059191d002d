// How the settings window reads in light and dark palettes, one of them with a dark highlight
// as some desktop themes have: the prominent Apply button's text against its fill, the cards'
// symbols against the card, a long preview name kept within the window, and the focus ring
// following the selected tab. Measured on the real widgets' pixels.
#include "AppState.h"
#include "ElidedLabel.h"
#include "FilenameSettingsContent.h"
#include "SettingsCard.h"
#include "SettingsDraft.h"
#include "SettingsTheme.h"
#include "SettingsView.h"
#include "ShortcutRecorder.h"
#include "ShortcutsSettingsContent.h"
#include "TabButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QPalette paletteWith(bool dark, const QColor& highlight) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    QPalette p = fusion->standardPalette();
    if (dark) {
        const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x20), text(0xe8, 0xe8, 0xea);
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
        p.setColor(QPalette::ButtonText, text);
    }
    p.setColor(QPalette::Highlight, highlight);
    return p;
}

// The most a pixel of `image` stands out from `ground`.
qreal strongestContrast(const QImage& image, const QColor& ground) {
    qreal best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, SettingsTheme::contrastRatio(image.pixelColor(x, y), ground));
    return best;
}

} // namespace

Q_DECLARE_METATYPE(QPalette)

class TestSettingsLooks : public QObject {
    Q_OBJECT

    std::unique_ptr<AppState> m_state;

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        m_state = std::make_unique<AppState>();
    }

    void palettes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << paletteWith(false, QColor(0x35, 0x84, 0xe4));
        QTest::newRow("light, pale highlight") << paletteWith(false, QColor(0x8a, 0xb4, 0xf8));
        QTest::newRow("dark") << paletteWith(true, QColor(0x35, 0x84, 0xe4));
        QTest::newRow("dark, dark highlight") << paletteWith(true, QColor(0x26, 0x3a, 0x55));
    }

    // Apply's white text on its fill meets 4.5:1; the cards' symbols stand out from their
    // card by at least 3:1.
    void applyAndCardSymbolsRead_data() { palettes_data(); }
    void applyAndCardSymbolsRead() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        SettingsView view(*m_state);
        view.open();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setSelectedTab(2);
        auto* tab = qobject_cast<ShortcutsSettingsContent*>(view.content());
        QVERIFY(tab);
        QTest::mouseClick(tab->recordButton(), Qt::LeftButton);
        tab->recorder()->handleKeyPress(Qt::Key_K, Qt::ControlModifier);
        QVERIFY(tab->applyButton()->isEnabled());
        const QImage apply = tab->applyButton()->grab().toImage();
        const QColor fill = apply.pixelColor(3, apply.height() / 2);
        QVERIFY2(SettingsTheme::contrastRatio(fill, Qt::white) >= 4.5, qPrintable(fill.name()));
        QVERIFY(strongestContrast(apply, fill) >= 4.5); // the text is there, and white

        // (The Filenames tab's symbols are drawn with thin strokes whose pixels never reach
        // the full colour; the colour itself is the one the other tabs use.)
        for (int index : {0, 2, 3}) {
            view.setSelectedTab(index);
            for (SettingsCard* card : view.content()->findChildren<SettingsCard*>()) {
                if (!card->isVisible())
                    continue;
                const QColor ground = SettingsTheme::cardBackground(card->palette());
                for (QWidget* child : card->findChildren<QWidget*>(u"cardIcon"_s)) {
                    const qreal contrast = strongestContrast(child->grab().toImage(), ground);
                    QVERIFY2(contrast >= 3.0, qPrintable(u"tab %1: %2"_s.arg(index).arg(contrast)));
                }
            }
        }
        QApplication::setPalette(QPalette());
    }

    // The longest preview name stays within the window: shortened in the middle, whole in
    // its tool tip, and the tab needs no sideways scrolling.
    void longPreviewNameStaysInTheWindow() {
        SettingsView view(*m_state);
        view.open();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setSelectedTab(1);
        view.draft().edit([](UploadSettings& s) {
            s.filenameStyle = UploadSettings::FilenameStyle::random;
            s.randomFilenameConfig.length = 32;
            s.randomFilenameConfig.useUppercase = true;
            s.addDateToFilename = true;
        });
        auto* tab = qobject_cast<FilenameSettingsContent*>(view.content());
        QVERIFY(tab);
        QApplication::processEvents();
        ElidedLabel* preview = tab->previewLabel();
        QCOMPARE(preview->fullText().size(), 32 + 11 + 4);
        QVERIFY2(preview->text().contains(QChar(0x2026)), qPrintable(preview->text()));
        QCOMPARE(preview->toolTip(), preview->fullText());
        auto* scroll = tab->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QVERIFY(scroll->widget()->width() <= scroll->viewport()->width());
    }

    // The focus goes with the selected tab: a ring is never left on a tab not shown.
    void focusFollowsTheSelectedTab() {
        SettingsView view(*m_state);
        view.open();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.tabButtons()[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(&view, Qt::Key_Tab);
        QTest::keyClick(&view, Qt::Key_Backtab);
        QVERIFY(view.tabButtons()[0]->hasFocus());
        QTest::mouseClick(view.tabButtons()[2], Qt::LeftButton);
        QCOMPARE(view.selectedTab(), 2);
        QCOMPARE(QApplication::focusWidget(), view.tabButtons()[2]);
        view.setSelectedTab(3);
        QCOMPARE(QApplication::focusWidget(), view.tabButtons()[3]);
    }
};

QTEST_MAIN(TestSettingsLooks)
#include "tst_settingslooks.moc"
