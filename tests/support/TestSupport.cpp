#include "TestSupport.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtGlobal>

namespace TestSupport {

QString testRoot() {
    return qEnvironmentVariable("PELLIDOR_TEST_ROOT");
}

bool hasPrivateNamespace() {
    return qEnvironmentVariable("PELLIDOR_TEST_PRIVATE_NS") == u"1";
}

int runProgram(const QString& program, const QStringList& arguments, QByteArray* out,
               QByteArray* err, const QByteArray& input, int timeoutMs) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return -1;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (out)
        *out = process.readAllStandardOutput();
    if (err)
        *err = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool addDualStackHostName(const QString& name) {
    if (!hasPrivateNamespace())
        return false;
    QFile hosts(QStringLiteral("/etc/hosts"));
    if (!hosts.open(QIODevice::ReadOnly))
        return false;
    QByteArray contents = hosts.readAll();
    hosts.close();
    if (!contents.isEmpty() && !contents.endsWith('\n'))
        contents.append('\n');
    contents += "::1 " + name.toUtf8() + "\n127.0.0.1 " + name.toUtf8() + '\n';

    // Written in place on later calls, so the binding stays on the same file.
    const QString copy = testRoot() + QStringLiteral("/hosts");
    const bool bound = QFile::exists(copy);
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents) != contents.size())
        return false;
    file.close();
    return bound || runProgram(QStringLiteral("/usr/bin/mount"),
                               {QStringLiteral("--bind"), copy, QStringLiteral("/etc/hosts")}) == 0;
}

bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (done())
        return true;
    poll.start();
    limit.start(timeoutMs);
    loop.exec();
    return done();
}

QList<qint64> childProcesses(qint64 parent) {
    QList<qint64> found;
    if (parent <= 0)
        return found;
    const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(parent))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile list(QStringLiteral("/proc/%1/task/%2/children").arg(parent).arg(task));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : list.readAll().split(' ')) {
            if (!child.trimmed().isEmpty())
                found << child.trimmed().toLongLong();
        }
    }
    return found;
}

} // namespace TestSupport
