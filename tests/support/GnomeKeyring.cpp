#include "GnomeKeyring.h"

#include "TestSupport.h"

#include <csignal>

namespace {

constexpr int generousMs = 30000;

} // namespace

GnomeKeyring::GnomeKeyring() {
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    if (!m_process.waitForStarted())
        return;
    m_process.write("pellidor-test-keyring");
    m_process.closeWriteChannel();
    // Until the name is owned, a call would make the bus start another daemon.
    m_ready = TestSupport::spinUntil(serviceIsOnTheBus, generousMs);
}

GnomeKeyring::~GnomeKeyring() {
    resume();
    m_process.terminate();
    m_process.waitForFinished();
    TestSupport::spinUntil([] { return !serviceIsOnTheBus(); }, generousMs);
}

void GnomeKeyring::freeze() {
    if (m_process.processId() > 0 && ::kill(pid_t(m_process.processId()), SIGSTOP) == 0)
        m_frozen = true;
}

void GnomeKeyring::resume() {
    if (m_frozen && ::kill(pid_t(m_process.processId()), SIGCONT) == 0)
        m_frozen = false;
}

bool GnomeKeyring::serviceIsOnTheBus() {
    QByteArray out;
    TestSupport::runProgram("dbus-send",
                            {"--session", "--print-reply", "--dest=org.freedesktop.DBus",
                             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                             "string:org.freedesktop.secrets"},
                            &out);
    return out.contains("boolean true");
}
