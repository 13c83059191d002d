// The Filenames tab: the preview of the sample screenshot's remote name per style, with and
// without the date, and the character pool as the tab shows it; then the real tab: the cards
// that come and go with their values kept, the slider's ends, and what the labels show.
#include "AppState.h"
#include "CharacterToggle.h"
#include "ElidedLabel.h"
#include "FilenameExampleRow.h"
#include "FilenamePreview.h"
#include "FilenameSettingsContent.h"
#include "SegmentedControl.h"
#include "SettingsCard.h"
#include "SettingsDraft.h"
#include "StdoutCapture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include <memory>

using S = UploadSettings;
using Style = S::FilenameStyle;

Q_DECLARE_METATYPE(S::RandomFilenameConfig)

namespace {

S::RandomFilenameConfig pool(bool lower, bool upper, bool numbers, bool symbols,
                             const QString& custom = u"-_"_qs) {
    S::RandomFilenameConfig config;
    config.useLowercase = lower;
    config.useUppercase = upper;
    config.useNumbers = numbers;
    config.useSymbols = symbols;
    config.customSymbols = custom;
    return config;
}

const QString lower = u"abcdefghijklmnopqrstuvwxyz"_qs;

} // namespace

class FilenameTabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppState> m_state;
    std::unique_ptr<SettingsDraft> m_draft;
    std::unique_ptr<FilenameSettingsContent> m_tab;

    void showWith(const S& saved) {
        m_draft = std::make_unique<SettingsDraft>();
        m_draft->reload(saved, false);
        m_tab = std::make_unique<FilenameSettingsContent>(*m_state, *m_draft);
        m_tab->resize(480, 900);
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    }

    void clickStyle(Style style) {
        QTest::mouseClick(m_tab->styleSelector()->segments().value(int(style)), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        m_state = std::make_unique<AppState>();
    }

    void cleanup() {
        m_tab.reset();
        m_draft.reset();
    }

    // The preview as a pattern: %D stands for today's date, %T for the seconds of now.
    void previewPerStyle_data() {
        QTest::addColumn<Style>("style");
        QTest::addColumn<bool>("date");
        QTest::addColumn<S::RandomFilenameConfig>("config");
        QTest::addColumn<QString>("pattern");
        const S::RandomFilenameConfig standard;
        QTest::newRow("original") << Style::original << false << standard
                                  << QRegularExpression::escape(
                                         u"Screenshot 2025-12-01 at 21.31.56.png"_qs);
        QTest::newRow("original with date")
            << Style::original << true << standard
            << QRegularExpression::escape(u"Screenshot 2025-12-01 at 21.31.56"_qs) +
                   u"_%D\\.png"_qs;
        QTest::newRow("timestamp") << Style::timestamp << false << standard << u"%T\\.png"_qs;
        QTest::newRow("timestamp with date")
            << Style::timestamp << true << standard << u"%T_%D\\.png"_qs;
        QTest::newRow("random") << Style::random << false << standard << u"[a-z0-9]{8}\\.png"_qs;
        QTest::newRow("random with date")
            << Style::random << true << standard << u"[a-z0-9]{8}_%D\\.png"_qs;
        S::RandomFilenameConfig allOff = pool(false, false, false, false);
        allOff.length = 32;
        QTest::newRow("random, every set off")
            << Style::random << false << allOff << u"[a-z]{32}\\.png"_qs;
        S::RandomFilenameConfig symbols = pool(false, false, false, true, u"#"_qs);
        symbols.length = 4;
        QTest::newRow("random, symbols only")
            << Style::random << false << symbols << u"####\\.png"_qs;
    }

    void previewPerStyle() {
        QFETCH(Style, style);
        QFETCH(bool, date);
        QFETCH(S::RandomFilenameConfig, config);
        QFETCH(QString, pattern);
        S settings;
        settings.filenameStyle = style;
        settings.addDateToFilename = date;
        settings.randomFilenameConfig = config;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const QString name = FilenamePreview::previewName(settings);
        const qint64 after = QDateTime::currentSecsSinceEpoch() + 1;
        pattern.replace(u"%D"_qs, QDate::currentDate().toString(u"yyyy-MM-dd"_qs));
        pattern.replace(u"%T"_qs, u"(\\d{10})"_qs);
        const QRegularExpressionMatch match = QRegularExpression(u'^' + pattern + u'$').match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        if (style == Style::timestamp) {
            const qint64 seconds = match.captured(1).toLongLong();
            QVERIFY(seconds >= before && seconds <= after);
        }
    }

    void randomExample() {
        S::RandomFilenameConfig config = pool(false, true, false, false);
        config.length = 12;
        QVERIFY(QRegularExpression(u"^[A-Z]{12}\\.png$"_qs)
                    .match(FilenamePreview::randomExample(config))
                    .hasMatch());
    }

    // The first 40 user-perceived characters, "..." exactly when there are more.
    void poolDisplay_data() {
        QTest::addColumn<S::RandomFilenameConfig>("config");
        QTest::addColumn<QString>("shown");
        QTest::newRow("defaults") << S::RandomFilenameConfig() << lower + u"0123456789"_qs;
        QTest::newRow("every set, 62")
            << pool(true, true, true, true, {}) << lower + u"ABCDEFGHIJKLMN..."_qs;
        QTest::newRow("all off: lower case") << pool(false, false, false, false) << lower;
        QTest::newRow("symbols on, none given") << pool(false, false, false, true, {}) << lower;
        QTest::newRow("symbols off, custom ignored")
            << pool(true, false, false, false, u"!!"_qs) << lower;
        QTest::newRow("exactly 40")
            << pool(true, false, true, true, u"-_!@"_qs) << lower + u"0123456789-_!@"_qs;
        QTest::newRow("41") << pool(true, false, true, true, u"-_!@#"_qs)
                            << lower + u"0123456789-_!@..."_qs;
        const QString xs(39, u'x');
        QTest::newRow("40 with a cluster of four units last")
            << pool(false, false, false, true, xs + u"👍🏽"_qs) << xs + u"👍🏽"_qs;
        QTest::newRow("cluster not cut")
            << pool(false, false, false, true, xs + u"e\u0301👍🏽"_qs) << xs + u"e\u0301..."_qs;
    }

    void poolDisplay() {
        QFETCH(S::RandomFilenameConfig, config);
        QFETCH(QString, shown);
        QCOMPARE(FilenamePreview::poolDisplay(config), shown);
    }

    // The random card comes with the random style and goes with it, its values kept; the
    // preview and the random example follow each edit.
    void styleAndRandomCard() {
        showWith(S{});
        QVERIFY(!m_tab->randomCard()->isVisible());
        QCOMPARE(m_tab->previewLabel()->fullText(), FilenamePreview::sampleName);
        clickStyle(Style::random);
        QCOMPARE(m_draft->settings().filenameStyle, Style::random);
        QVERIFY(m_tab->randomCard()->isVisible());
        QVERIFY(QRegularExpression(u"^[a-z0-9]{8}\\.png$"_qs)
                    .match(m_tab->previewLabel()->fullText())
                    .hasMatch());

        QTest::mouseClick(m_tab->characterToggles()[1], Qt::LeftButton); // ABC on
        QTest::mouseClick(m_tab->characterToggles()[0], Qt::LeftButton); // abc off
        QTest::mouseClick(m_tab->characterToggles()[2], Qt::LeftButton); // 123 off
        QVERIFY(QRegularExpression(u"^[A-Z]{8}\\.png$"_qs)
                    .match(m_tab->previewLabel()->fullText())
                    .hasMatch());
        QVERIFY(QRegularExpression(u"^[A-Z]{8}\\.png$"_qs)
                    .match(m_tab->randomExampleRow()->example())
                    .hasMatch());
        QCOMPARE(m_tab->poolLabel()->text(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_qs);

        // On the box itself: the toggle is as wide as the card.
        QTest::mouseClick(m_tab->dateToggle(), Qt::LeftButton, {},
                          QPoint(8, m_tab->dateToggle()->height() / 2));
        QVERIFY(m_draft->settings().addDateToFilename);
        clickStyle(Style::timestamp);
        QVERIFY(!m_tab->randomCard()->isVisible());
        QVERIFY(QRegularExpression(u"^\\d{10}_"_qs +
                                   QDate::currentDate().toString(u"yyyy-MM-dd"_qs) + u"\\.png$"_qs)
                    .match(m_tab->previewLabel()->fullText())
                    .hasMatch());
        const S::RandomFilenameConfig& kept = m_draft->settings().randomFilenameConfig;
        QVERIFY(kept.useUppercase && !kept.useLowercase && !kept.useNumbers);
    }

    // "#@$" shows the custom symbols; turned off it hides them and keeps what was typed.
    void customSymbolsKeptWhileHidden() {
        S saved;
        saved.filenameStyle = Style::random;
        showWith(saved);
        QVERIFY(!m_tab->customSymbolsSection()->isVisible());
        QTest::mouseClick(m_tab->characterToggles()[3], Qt::LeftButton);
        QVERIFY(m_tab->customSymbolsSection()->isVisible());
        QLineEdit* field = m_tab->customSymbolsField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, u"+=+"_qs);
        QCOMPARE(m_draft->settings().randomFilenameConfig.customSymbols, u"+=+"_qs);
        QCOMPARE(m_tab->poolLabel()->text(), lower + u"0123456789+=+"_qs);
        QTest::mouseClick(m_tab->characterToggles()[3], Qt::LeftButton);
        QVERIFY(!m_tab->customSymbolsSection()->isVisible());
        QCOMPARE(m_draft->settings().randomFilenameConfig.customSymbols, u"+=+"_qs);
        QTest::mouseClick(m_tab->characterToggles()[3], Qt::LeftButton);
        QCOMPARE(field->text(), u"+=+"_qs);
    }

    // A stored length outside the slider's range is shown as it is and written only when the
    // user moves the slider; the ends store 4 and 32.
    void lengthSlider() {
        S saved;
        saved.filenameStyle = Style::random;
        saved.randomFilenameConfig.length = 40;
        showWith(saved);
        QCOMPARE(m_tab->lengthReadout()->text(), u"40 characters"_qs);
        QCOMPARE(m_draft->settings().randomFilenameConfig.length, 40);
        QSlider* slider = m_tab->lengthSlider();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Home);
        QCOMPARE(m_draft->settings().randomFilenameConfig.length, 4);
        QCOMPARE(m_tab->lengthReadout()->text(), u"4 characters"_qs);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(m_draft->settings().randomFilenameConfig.length, 5);
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(m_draft->settings().randomFilenameConfig.length, 32);
        QCOMPARE(m_tab->lengthReadout()->text(), u"32 characters"_qs);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(FilenameTabTest)
#include "tst_filenametab.moc"
