// The shared settings components as real widgets on a real X server: the badge's colours and
// one-line message, the fields' write-through and parsing, the protocol picker's segments.
#include "ProtocolSelector.h"
#include "SettingsCard.h"
#include "SettingsTheme.h"
#include "StatusBadge.h"
#include "StyledNumberField.h"
#include "StyledTextField.h"
#include "TabButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Status = StatusBadge::Status;
using ServerType = UploadSettings::ServerType;

class TestSettingsComponents : public QObject {
    Q_OBJECT

private slots:
    void badgeColoursFollowTheStatusAlone_data() {
        QTest::addColumn<Status>("status");
        QTest::addColumn<QColor>("indicator");
        QTest::addColumn<bool>("redMessage");
        const QPalette pal = QApplication::palette();
        QTest::newRow("success") << Status::success << SettingsTheme::green() << false;
        QTest::newRow("error") << Status::error << SettingsTheme::red() << true;
        QTest::newRow("loading") << Status::loading << SettingsTheme::secondary(pal) << false;
        QTest::newRow("warning") << Status::warning << SettingsTheme::orange() << false;
    }
    void badgeColoursFollowTheStatusAlone() {
        QFETCH(Status, status);
        QFETCH(QColor, indicator);
        QFETCH(bool, redMessage);
        StatusBadge badge(status, QStringLiteral("Connection failed"));
        QCOMPARE(badge.indicatorColor(), indicator);
        QCOMPARE(badge.messageColor(),
                 redMessage ? SettingsTheme::red() : SettingsTheme::primary(badge.palette()));
        // The fill is the status colour, except while loading (the secondary colour).
        QCOMPARE(badge.fillColor(),
                 status == Status::loading ? SettingsTheme::secondary(badge.palette()) : indicator);
    }

    void longBadgeMessageStaysOnOneLine() {
        const QString message = QStringLiteral("Connection failed because ").repeated(20);
        StatusBadge badge(Status::warning, message);
        badge.resize(200, badge.sizeHint().height());
        badge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&badge));
        QVERIFY(badge.shownMessage().endsWith(QChar(0x2026)));
        QVERIFY(badge.shownMessage().size() < message.size());
        QCOMPARE(badge.height(), badge.sizeHint().height());
        // Drawn: the orange of the indicator reaches the screen.
        const QImage shot = badge.grab().toImage();
        bool sawOrange = false;
        for (int x = 0; x < 30 && !sawOrange; ++x)
            for (int y = 0; y < shot.height() && !sawOrange; ++y) {
                const QColor c = shot.pixelColor(x, y);
                sawOrange = c.red() > 200 && c.green() > 110 && c.green() < 180 && c.blue() < 80;
            }
        QVERIFY(sawOrange);
    }

    void tabButtonOnlyCallsItsAction() {
        int calls = 0;
        TabButton button(QStringLiteral("Server"), QStringLiteral("server.rack"), false,
                         [&calls] { ++calls; });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(calls, 1);
        QVERIFY(!button.isSelected());
        button.setSelected(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(calls, 2);
        QVERIFY(button.isSelected());
        // Selected: white on the accent colour in the middle of the button's left half.
        const QImage shot = button.grab().toImage();
        QCOMPARE(shot.pixelColor(3, shot.height() / 2).rgb(),
                 SettingsTheme::accent(button.palette()).rgb());
    }

    void secureTextFieldHidesAndKeepsItsText() {
        StyledTextField field(QStringLiteral("Password"), true);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QSignalSpy edits(&field, &StyledTextField::edited);
        QTest::keyClicks(field.lineEdit(), QStringLiteral("s3cret"));
        QCOMPARE(edits.size(), 6);
        QCOMPARE(edits.last().first().toString(), QStringLiteral("s3cret"));
        QCOMPARE(field.lineEdit()->echoMode(), QLineEdit::Password);
        QVERIFY(!field.lineEdit()->displayText().contains(QStringLiteral("s3cret")));
        field.setSecure(false);
        QCOMPARE(field.lineEdit()->displayText(), QStringLiteral("s3cret"));
        field.setSecure(true);
        QCOMPARE(field.text(), QStringLiteral("s3cret"));
        // Shown by the owner: no edit reported.
        field.setText(QStringLiteral("other"));
        QCOMPARE(edits.size(), 6);
    }

    void captionAndHint() {
        StyledTextField plain(QStringLiteral("Hostname"));
        StyledTextField hinted(QStringLiteral("Remote Path"), false,
                               QStringLiteral("Folder on the server"));
        QVERIFY(plain.hintLabel() == nullptr);
        QCOMPARE(hinted.hintLabel()->text(), QStringLiteral("Folder on the server"));
        // No empty line where no hint is: the plain field is shorter by the hint and its gap.
        QVERIFY(plain.sizeHint().height() < hinted.sizeHint().height());
        const QList<QLabel*> labels = plain.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), QStringLiteral("HOSTNAME"));
    }

    void numberFieldParsesInTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("en") << QStringLiteral("en_US") << QStringLiteral("2,345");
        QTest::newRow("de") << QStringLiteral("de_DE") << QStringLiteral("2.345");
    }
    // Shown without group separators (a port is no amount); typed with them it still reads.
    void numberFieldParsesInTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, grouped);
        QLocale::setDefault(QLocale(locale));
        StyledNumberField field(QStringLiteral("Port"));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setValue(2222);
        QCOMPARE(field.lineEdit()->text(), QStringLiteral("2222"));
        field.lineEdit()->selectAll();
        QTest::keyClicks(field.lineEdit(), grouped);
        QCOMPARE(field.value(), 2345);
        QCOMPARE(field.lineEdit()->parentWidget()->width(), SettingsTheme::numberFieldWidth);

        QSignalSpy edits(&field, &StyledNumberField::edited);
        field.lineEdit()->selectAll();
        QTest::keyClicks(field.lineEdit(), QStringLiteral("21"));
        QCOMPARE(field.value(), 21);
        QCOMPARE(edits.size(), 2);
        // Text that is no integer leaves the value alone and is not reported.
        QTest::keyClicks(field.lineEdit(), QStringLiteral("x"));
        QCOMPARE(field.value(), 21);
        QCOMPARE(edits.size(), 2);
        QLocale::setDefault(QLocale::c());
    }

    void protocolSelectorHighlightsOnlyTheSelection() {
        ProtocolSelector selector;
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        const QList<QAbstractButton*> segments = selector.segments();
        QCOMPARE(segments.size(), 3);
        QStringList texts;
        for (QAbstractButton* segment : segments)
            texts << segment->text();
        QCOMPARE(texts, (QStringList{"FTP", "FTPS", "SFTP"}));
        QCOMPARE(selector.findChildren<QWidget*>(QStringLiteral("divider")).size(), 2);

        selector.setSelection(ServerType::ftps);
        QCOMPARE(segments[0]->isChecked(), false);
        QCOMPARE(segments[1]->isChecked(), true);
        QCOMPARE(segments[2]->isChecked(), false);

        QSignalSpy picked(&selector, &ProtocolSelector::selected);
        QTest::mouseClick(segments[0], Qt::LeftButton);
        QTest::mouseClick(segments[0], Qt::LeftButton); // the highlighted one again
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked.at(1).first().value<ServerType>(), ServerType::ftp);
        QCOMPARE(selector.selection(), ServerType::ftp);
        QVERIFY(segments[0]->isChecked());
        QVERIFY(!segments[1]->isChecked());
    }

    void cardHoldsItsContentAtFullWidth() {
        auto* content = new QLabel(QStringLiteral("content"));
        SettingsCard card(QStringLiteral("Connection"), QStringLiteral("network"), content);
        card.resize(400, card.sizeHint().height());
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QCOMPARE(content->parentWidget(), &card);
        QCOMPARE(content->width(), 400 - 2 * SettingsTheme::cardPadding);
        QCOMPARE(content->x(), SettingsTheme::cardPadding);
    }
};

QTEST_MAIN(TestSettingsComponents)
#include "tst_settingscomponents.moc"
