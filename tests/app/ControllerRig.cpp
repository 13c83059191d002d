#include "ControllerRig.h"

#include "AwaitTask.h"
#include "KeychainHelper.h"
#include "PrivateTempDir.h"
#include "TestSupport.h"

#include <QDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

ControllerRig::ControllerRig()
    : m_recorder(std::make_unique<NotifyRecorder>()) {
    QDir().mkpath(QDir::homePath() + QStringLiteral("/Desktop"));
    if (!TestSupport::hasPrivateNamespace())
        return;
    m_account = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT");
    m_password = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_PASSWORD");
    m_accountHome = qEnvironmentVariable("PELLIDOR_TEST_ACCOUNT_HOME");
    m_server = std::make_unique<SshTestServer>(TestSupport::testRoot() + QStringLiteral("/sshd"),
                                               m_account);
    const QString ssh = QDir::homePath() + QStringLiteral("/.ssh");
    QDir().mkpath(ssh);
    const QString key = SshTestServer::generateKey(ssh + QStringLiteral("/id_ed25519"));
    if (key.isEmpty() || !SshTestServer::authorizeKey(m_account, m_accountHome, key))
        m_server.reset();
}

void ControllerRig::beginCase() {
    m_capture = std::make_unique<LogCapture>();
}

void ControllerRig::endCase() {
    const QString log = logText();
    m_capture.reset();
    if (!m_password.isEmpty())
        QVERIFY2(!log.contains(m_password), "the password reached the log");
}

QString ControllerRig::logText() const {
    return m_capture ? m_capture->lines().join(u'\n') + u'\n' : QString();
}

QString ControllerRig::accountFolder(const QString& folder) const {
    const QString path = m_accountHome + u'/' + folder;
    QDir().mkpath(path);
    if (const passwd* entry = ::getpwnam(m_account.toLocal8Bit().constData())) [[maybe_unused]]
        const int changed =
            ::chown(QFile::encodeName(path).constData(), entry->pw_uid, entry->pw_gid);
    return path;
}

UploadSettings ControllerRig::sftpSettings(const QString& folder) {
    UploadSettings settings;
    settings.serverType = UploadSettings::ServerType::sftp;
    settings.hostname = QStringLiteral("127.0.0.1");
    settings.port = m_server->port();
    settings.username = m_account;
    settings.remotePath = accountFolder(folder);
    settings.publicURLBase = QStringLiteral("https://files.example.org/shots");
    return settings;
}

void ControllerRig::store(const UploadSettings& settings) const {
    settings.save();
    QVERIFY(KeychainHelper::savePassword(m_password));
}

std::unique_ptr<AppState> ControllerRig::makeState() {
    auto state = std::make_unique<AppState>();
    // Whether a password is stored is read off the interface thread: wait for the answer.
    const bool stored = !KeychainHelper::loadPassword().value_or(QString()).isEmpty();
    if (!QTest::qWaitFor([&] { return state->hasStoredPassword() == stored; }))
        qWarning("the stored password was not seen in time");
    m_statuses.clear();
    QObject::connect(state.get(), &AppState::lastUploadStatusChanged, state.get(),
                     [this](const QString& status) { m_statuses << status; });
    return state;
}

void ControllerRig::finish(std::unique_ptr<AppState>& state) {
    TestSupport::await(state->shutDown());
    state.reset();
    const QString temporary = PrivateTempDir::path().value_or(QString());
    QVERIFY(!temporary.isEmpty());
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

int ControllerRig::notificationsTitled(const QString& title) const {
    return int(m_recorder->summaries().count(title));
}
