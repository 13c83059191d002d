#include "ShortcutsPortal.h"

#include "TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace {

const QString backendName = QStringLiteral("org.freedesktop.impl.portal.desktop.pellidortest");
const QString desktopName = QStringLiteral("pellidortest");
const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");

QDBusMessage control(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(backendName, QStringLiteral("/org/pellidor/TestPortal"),
                                       QStringLiteral("org.pellidor.TestPortal"), method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

// Whether the portal answers for its GlobalShortcuts interface.
bool offersShortcuts() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        portalName, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.portal.GlobalShortcuts") << QStringLiteral("version");
    get.setAutoStartService(false);
    return QDBusConnection::sessionBus().call(get, QDBus::Block, 2000).type() ==
           QDBusMessage::ReplyMessage;
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

ShortcutsPortal::ShortcutsPortal() {
    const QString folder = TestSupport::testRoot() + QStringLiteral("/portals");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/pellidortest.portal"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("[portal]\nDBusName=" + backendName.toUtf8() +
                   "\nInterfaces=org.freedesktop.impl.portal.GlobalShortcuts;\nUseIn=" +
                   desktopName.toUtf8() + "\n") <= 0) {
        m_error = QStringLiteral("cannot write the .portal file");
        return;
    }
    file.close();

    m_backend.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_backend.start(QStringLiteral(PELLIDOR_SUPPORT_DIR "/shortcuts-portal-backend"),
                    {backendName});
    if (!m_backend.waitForReadyRead(10000) || !m_backend.readLine().startsWith("ready")) {
        m_error = QStringLiteral("the portal backend did not start");
        return;
    }
    if (!startPortal())
        m_error = QStringLiteral("xdg-desktop-portal does not offer GlobalShortcuts");
}

ShortcutsPortal::~ShortcutsPortal() {
    stop(m_portal);
    stop(m_backend);
}

bool ShortcutsPortal::startPortal() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"),
                       TestSupport::testRoot() + QStringLiteral("/portals"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktopName);
    m_portal.setProcessEnvironment(environment);
    m_portal.setStandardOutputFile(TestSupport::testRoot() + QStringLiteral("/portal.log"),
                                   QIODevice::Append);
    m_portal.setStandardErrorFile(TestSupport::testRoot() + QStringLiteral("/portal.log"),
                                  QIODevice::Append);
    // --replace: a portal the bus started on its own gives way.
    m_portal.start(QStringLiteral("/usr/libexec/xdg-desktop-portal"), {QStringLiteral("-r")});
    if (!m_portal.waitForStarted())
        return false;
    return TestSupport::spinUntil(offersShortcuts, 20000);
}

bool ShortcutsPortal::restartPortal() {
    stop(m_portal);
    return startPortal();
}

bool ShortcutsPortal::setResponse(uint code) {
    return control(QStringLiteral("SetResponse"), {code}).type() == QDBusMessage::ReplyMessage;
}

int ShortcutsPortal::press(const QString& id) {
    const QDBusMessage reply = control(QStringLiteral("Press"), {id});
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toInt() : -1;
}

bool ShortcutsPortal::reassign(const QString& trigger) {
    return control(QStringLiteral("Reassign"), {trigger}).type() == QDBusMessage::ReplyMessage;
}

QStringList ShortcutsPortal::bound() {
    const QDBusMessage reply = control(QStringLiteral("Bound"));
    return reply.arguments().value(0).toStringList();
}
