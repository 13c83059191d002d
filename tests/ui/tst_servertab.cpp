// The Server tab: its change rules as functions, in the sequences a user makes them, then the
// real tab under Xvfb: the rules through the widgets, what is shown per protocol, the URL hint,
// and the password going to the real secret store while it is typed, also when the store
// does not answer.
#include "AppState.h"
#include "FooterButton.h"
#include "PasswordQueue.h"
#include "ProtocolSelector.h"
#include "SecretToolItem.h"
#include "ServerRules.h"
#include "ServerSettingsContent.h"
#include "SettingsCard.h"
#include "SettingsDraft.h"
#include "SettingsView.h"
#include "StdoutCapture.h"
#include "StyledNumberField.h"
#include "StyledTextField.h"
#include "TabButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <sys/types.h>

#include <csignal>
#include <memory>

using S = UploadSettings;
using Type = S::ServerType;

namespace {

// Applies a sequence of edits with the rules: "ftp", "ftps", "sftp" switch the protocol,
// "port=N" types a port, "host=TEXT" types a host name, "reload" is the window's content
// shown again (the flag cleared). A host name counts as typed and finished.
S applyEdits(S settings, const QStringList& edits, bool* portEdited) {
    for (const QString& edit : edits) {
        if (edit == u"reload") {
            *portEdited = false;
            continue;
        }
        S next = settings;
        if (edit == u"ftp")
            next.serverType = Type::ftp;
        else if (edit == u"ftps")
            next.serverType = Type::ftps;
        else if (edit == u"sftp")
            next.serverType = Type::sftp;
        else if (edit.startsWith(u"port="))
            next.port = edit.mid(5).toLongLong();
        else if (edit.startsWith(u"host="))
            next.hostname = edit.mid(5);
        settings = ServerRules::applyChangeRules(settings, next, portEdited);
        // A host name is judged once its edit is finished.
        if (edit.startsWith(u"host="))
            settings = ServerRules::applyHostRule(settings);
    }
    return settings;
}

// The pid of the Secret Service on the test's bus.
pid_t secretServicePid() {
    QByteArray reply;
    TestSupport::runProgram(u"dbus-send"_qs,
                            {u"--session"_qs, u"--print-reply"_qs,
                             u"--dest=org.freedesktop.DBus"_qs, u"/org/freedesktop/DBus"_qs,
                             u"org.freedesktop.DBus.GetConnectionUnixProcessID"_qs,
                             u"string:org.freedesktop.secrets"_qs},
                            &reply);
    return pid_t(reply.mid(reply.indexOf("uint32") + 6).trimmed().toLongLong());
}

// Types `text` at the end of a field, as the user does.
void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, text);
}

void replaceText(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

class ServerTabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppState> m_state;
    std::unique_ptr<SettingsDraft> m_draft;
    std::unique_ptr<ServerSettingsContent> m_tab;

    QAbstractButton* segment(Type type) const {
        return m_tab->protocolSelector()->segments().value(int(allCases<Type>().indexOf(type)));
    }

    // The window's content shown with `saved`.
    void showWith(const S& saved) {
        m_draft->reload(saved, false);
        m_tab->show();
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        m_state = std::make_unique<AppState>();
    }

    void init() {
        m_draft = std::make_unique<SettingsDraft>();
        m_tab = std::make_unique<ServerSettingsContent>(*m_state, *m_draft);
        m_tab->resize(480, 700);
    }

    void cleanup() {
        m_tab.reset();
        m_draft.reset();
    }

    void defaultPorts() {
        QCOMPARE(ServerRules::defaultPort(Type::ftp), 21);
        QCOMPARE(ServerRules::defaultPort(Type::ftps), 990);
        QCOMPARE(ServerRules::defaultPort(Type::sftp), 22);
    }

    // Starting from saved settings SFTP on port 22 with the flag cleared.
    void portFollowsProtocol_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<qint64>("port");
        QTest::addColumn<bool>("portEdited");
        QTest::newRow("nothing") << QStringList{} << qint64(22) << false;
        QTest::newRow("to FTP") << QStringList{u"ftp"_qs} << qint64(21) << true;
        QTest::newRow("to FTP, then FTPS keeps 21")
            << QStringList{u"ftp"_qs, u"ftps"_qs} << qint64(21) << true;
        QTest::newRow("to FTPS") << QStringList{u"ftps"_qs} << qint64(990) << true;
        QTest::newRow("typed port kept")
            << QStringList{u"port=2121"_qs, u"ftp"_qs, u"ftps"_qs} << qint64(2121) << true;
        QTest::newRow("same port typed is no change")
            << QStringList{u"port=22"_qs, u"ftp"_qs} << qint64(21) << true;
        QTest::newRow("reload clears the flag")
            << QStringList{u"ftp"_qs, u"reload"_qs, u"ftps"_qs} << qint64(990) << true;
        QTest::newRow("reload, then port first")
            << QStringList{u"ftp"_qs, u"reload"_qs, u"port=2222"_qs, u"sftp"_qs} << qint64(2222)
            << true;
        QTest::newRow("host edits leave the port")
            << QStringList{u"host=ftp://h:2121/x"_qs, u"ftp"_qs} << qint64(21) << true;
        QTest::newRow("any integer") << QStringList{u"port=-5"_qs, u"ftp"_qs} << qint64(-5) << true;
    }

    void portFollowsProtocol() {
        QFETCH(QStringList, edits);
        QFETCH(qint64, port);
        QFETCH(bool, portEdited);
        bool flag = false;
        const S result = applyEdits(S{}, edits, &flag);
        QCOMPARE(result.port, port);
        QCOMPARE(flag, portEdited);
    }

    void hostOfAddress_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain host") << u"files.example.org"_qs << u"files.example.org"_qs;
        QTest::newRow("full address")
            << u"sftp://me@files.example.org:2222/uploads?x=1#top"_qs << u"files.example.org"_qs;
        QTest::newRow("https") << u"https://example.org"_qs << u"example.org"_qs;
        QTest::newRow("IPv6") << u"ftp://[::1]:21/"_qs << u"::1"_qs;
        QTest::newRow("non-ASCII host") << u"ftp://münchen.de/"_qs << u"münchen.de"_qs;
        QTest::newRow("no scheme") << u"://files.example.org"_qs << u"://files.example.org"_qs;
        QTest::newRow("empty authority") << u"ftp://"_qs << u"ftp://"_qs;
        QTest::newRow("user and port, no host") << u"ftp://me@:21/"_qs << u"ftp://me@:21/"_qs;
        QTest::newRow("blank in host") << u"ftp://bad host/"_qs << u"ftp://bad host/"_qs;
    }

    // A host name given as an address is cut to its host; what gives no host stays as typed.
    // The port is never touched.
    void hostOfAddress() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        S before;
        before.port = 2222;
        bool flag = true;
        const S result = applyEdits(before, {u"host="_qs + typed}, &flag);
        QCOMPARE(result.hostname, kept);
        QCOMPARE(result.port, 2222);
    }

    // The rule's sequence through the widgets: SFTP on 22, FTP gives 21, FTPS then keeps it;
    // a typed port survives protocol changes; the next showing starts the rule afresh.
    void rulesThroughTheWidgets() {
        showWith(S{});
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        QTest::mouseClick(segment(Type::ftp), Qt::LeftButton);
        QCOMPARE(m_draft->settings().port, 21);
        QCOMPARE(m_tab->portField()->lineEdit()->text(), u"21"_qs);
        QVERIFY(m_draft->hasManuallyEditedPort());
        QTest::mouseClick(segment(Type::ftps), Qt::LeftButton);
        QCOMPARE(m_draft->settings().serverType, Type::ftps);
        QCOMPARE(m_draft->settings().port, 21);

        S saved;
        saved.serverType = Type::ftp;
        saved.port = 21;
        showWith(saved);
        QVERIFY(!m_draft->hasManuallyEditedPort());
        QCOMPARE(m_tab->portField()->lineEdit()->text(), u"21"_qs);
        replaceText(m_tab->portField()->lineEdit(), u"2121"_qs);
        QCOMPARE(m_draft->settings().port, 2121);
        QTest::mouseClick(segment(Type::sftp), Qt::LeftButton);
        QCOMPARE(m_draft->settings().port, 2121);

        showWith(saved);
        QTest::mouseClick(segment(Type::sftp), Qt::LeftButton);
        QCOMPARE(m_draft->settings().port, 22);
    }

    // A reload is the starting point, not an edit: the loaded protocol brings no port, and
    // a hidden tab applies no rule.
    void reloadAndHiddenTabApplyNoRule() {
        S saved;
        saved.serverType = Type::ftps;
        saved.port = 2222;
        saved.hostname = u"ftp://kept.example.org/"_qs;
        showWith(saved);
        QCOMPARE(m_draft->settings(), saved);
        QVERIFY(!m_draft->hasManuallyEditedPort());

        m_tab->hide();
        m_draft->edit([](S& s) { s.serverType = Type::sftp; });
        QCOMPARE(m_draft->settings().port, 2222);
        QVERIFY(!m_draft->hasManuallyEditedPort());
    }

    // A full address pasted into the host name is cut to the host; the port stays.
    void pastedAddressBecomesTheHost() {
        S saved;
        saved.port = 2222;
        showWith(saved);
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        QApplication::clipboard()->setText(u"sftp://me@files.example.org:2121/uploads?x=1"_qs);
        QLineEdit* host = m_tab->hostnameField()->lineEdit();
        host->setFocus();
        QTest::keyClick(host, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_draft->settings().hostname, u"files.example.org"_qs);
        QCOMPARE(host->text(), u"files.example.org"_qs);
        QCOMPARE(m_draft->settings().port, 2222);
        QCOMPARE(m_tab->portField()->lineEdit()->text(), u"2222"_qs);

        replaceText(host, u"ftp://"_qs);
        QCOMPARE(m_draft->settings().hostname, u"ftp://"_qs);
    }

    // An address typed key by key stays as typed until its edit is finished, however that
    // happens; only then does it become its host. Pasting it in the middle of a host name is
    // a paste all the same.
    void typedAddressWaitsForTheEditsEnd_data() {
        QTest::addColumn<QString>("finish");
        QTest::newRow("Return") << u"Return"_qs;
        QTest::newRow("Tab to the port") << u"Tab"_qs;
        QTest::newRow("another tab") << u"tab button"_qs;
        QTest::newRow("Save") << u"Save"_qs;
    }
    void typedAddressWaitsForTheEditsEnd() {
        QFETCH(QString, finish);
        AppState& state = *m_state;
        S saved;
        saved.port = 3121;
        state.setSettings(saved);
        SettingsView view(state);
        view.open();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Focus moves (Tab, a click elsewhere) only within the active window.
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto* tab = qobject_cast<ServerSettingsContent*>(view.content());
        QVERIFY(tab);
        QLineEdit* host = tab->hostnameField()->lineEdit();
        host->setFocus();
        QTRY_VERIFY(host->hasFocus());
        QTest::keyClicks(host, u"ftp://a"_qs);
        QCOMPARE(host->text(), u"ftp://a"_qs);
        QTest::keyClicks(host, u"nonymous@127.0.0.1:3121/upload"_qs);
        const QString typed = u"ftp://anonymous@127.0.0.1:3121/upload"_qs;
        QCOMPARE(host->text(), typed);
        QCOMPARE(view.draft().settings().hostname, typed);

        if (finish == u"Return")
            QTest::keyClick(host, Qt::Key_Return);
        else if (finish == u"Tab")
            QTest::keyClick(host, Qt::Key_Tab);
        else if (finish == u"tab button")
            QTest::mouseClick(view.tabButtons()[1], Qt::LeftButton);
        else
            QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QTRY_COMPARE(view.draft().settings().hostname, u"127.0.0.1"_qs);
        QCOMPARE(host->text(), u"127.0.0.1"_qs);
        QCOMPARE(view.draft().settings().port, 3121);
        if (finish == u"Save")
            QCOMPARE(state.settings().hostname, u"127.0.0.1"_qs);

        // Pasted into a host name already typed: cut at once.
        view.setSelectedTab(0);
        host->setFocus();
        host->selectAll();
        QTest::keyClicks(host, u"files"_qs);
        QApplication::clipboard()->setText(u"sftp://me@example.org:2121/x"_qs);
        QTest::keyClick(host, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view.draft().settings().hostname, u"example.org"_qs);
    }

    // The port as digits only, in any locale, also after a reload; typed, it reads as typed.
    void portWithoutGroupSeparators_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("hi_IN") << QLocale(QLocale::Hindi, QLocale::India);
    }
    void portWithoutGroupSeparators() {
        QFETCH(QLocale, locale);
        const QLocale before;
        QLocale::setDefault(locale);
        auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        // Made with the locale in place, as the window is.
        m_tab = std::make_unique<ServerSettingsContent>(*m_state, *m_draft);
        S saved;
        saved.port = 3198;
        showWith(saved);
        QLineEdit* port = m_tab->portField()->lineEdit();
        QCOMPARE(port->text(), locale.toString(3198).remove(locale.groupSeparator()));
        saved.port = 65535;
        showWith(saved);
        QVERIFY2(!port->text().contains(locale.groupSeparator()), qPrintable(port->text()));
        replaceText(port, u"12345"_qs);
        QCOMPARE(m_draft->settings().port, 12345);
    }

    // Passive mode only for FTP and FTPS, the TLS card only for FTPS; hiding keeps the values.
    void cardsPerProtocol() {
        S saved;
        saved.serverType = Type::ftps;
        saved.allowInsecureCertificates = true;
        saved.tlsVersion = S::TLSVersion::v1_3;
        showWith(saved);
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        QVERIFY(m_tab->passiveModeToggle()->isVisible());
        QVERIFY(m_tab->tlsCard()->isVisible());
        QTest::mouseClick(segment(Type::ftp), Qt::LeftButton);
        QVERIFY(m_tab->passiveModeToggle()->isVisible());
        QVERIFY(!m_tab->tlsCard()->isVisible());
        QTest::mouseClick(segment(Type::sftp), Qt::LeftButton);
        QVERIFY(!m_tab->passiveModeToggle()->isVisible());
        QVERIFY(!m_tab->tlsCard()->isVisible());
        QVERIFY(m_draft->settings().allowInsecureCertificates);
        QCOMPARE(m_draft->settings().tlsVersion, S::TLSVersion::v1_3);
    }

    void publicUrlHint() {
        showWith(S{});
        QLabel* hint = m_tab->publicUrlField()->hintLabel();
        QCOMPARE(hint->text(), u"URL where files will be accessible"_qs);
        typeInto(m_tab->publicUrlField()->lineEdit(), u"https://example.org/"_qs);
        QCOMPARE(m_draft->settings().publicURLBase, u"https://example.org/"_qs);
        QCOMPARE(hint->text(), u"e.g. https://example.org//file.png"_qs);
    }

    // Each keystroke reaches the real secret store; a read asked for after the last one sees
    // all of it; clearing the field leaves no password.
    void passwordReachesTheStoreWhileTyping() {
        SecretToolItem::clear();
        showWith(S{});
        QLineEdit* field = m_tab->passwordField()->lineEdit();
        typeInto(field, u"pa"_qs);
        QTRY_COMPARE(SecretToolItem::lookup(), QByteArray("pa"));
        typeInto(field, u"ss word"_qs);
        QCOMPARE(PasswordQueue::load().result(), std::optional<QString>(u"pass word"_qs));
        QCOMPARE(SecretToolItem::lookup(), QByteArray("pass word"));
        QVERIFY(m_state->hasStoredPassword());

        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(PasswordQueue::load().result().value_or(QString()), QString());
        QVERIFY(!m_state->hasStoredPassword());
    }

    // The field shows the stored password once the store answers.
    void storedPasswordIsShown() {
        QVERIFY(SecretToolItem::store("from the store"));
        showWith(S{});
        QTRY_COMPARE(m_tab->passwordField()->text(), u"from the store"_qs);
    }

    // A store that never answers: typing goes on, the field keeps what was typed (also over
    // the read the showing asked for), and once the store is back it holds the last text.
    void frozenStoreDoesNotStallTyping() {
        QVERIFY(SecretToolItem::store("before"));
        const pid_t pid = secretServicePid();
        QVERIFY(pid > 1);
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });

        showWith(S{});
        QLineEdit* field = m_tab->passwordField()->lineEdit();
        typeInto(field, u"typed while frozen"_qs);
        QCOMPARE(field->text(), u"typed while frozen"_qs);
        // The event loop is free: a zero timer runs, and the field took every key.
        bool ran = false;
        QTimer::singleShot(0, m_tab.get(), [&] { ran = true; });
        QTRY_VERIFY(ran);
        QVERIFY(m_state->hasStoredPassword());

        resume.dismiss();
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QTRY_COMPARE_WITH_TIMEOUT(SecretToolItem::lookup(), QByteArray("typed while frozen"),
                                  60000);
        QCOMPARE(field->text(), u"typed while frozen"_qs);
    }
};

PELLIDOR_CAPTURING_GUI_TEST_MAIN(ServerTabTest)
#include "tst_servertab.moc"
