#include "TestSupport.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtGlobal>

#include <signal.h>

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

    // The test's /etc is its own (the harness's overlay): written in place.
    if (!hosts.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return hosts.write(contents) == contents.size() && hosts.flush();
}

void killProcessTree(qint64 pid) {
    QList<qint64> doomed{pid};
    for (qsizetype next = 0; next < doomed.size(); ++next) {
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // "pid (name) state ppid …": the name may hold blanks, so count from its end.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields.at(1).toLongLong() == doomed.at(next) &&
                !doomed.contains(entry.toLongLong()))
                doomed.append(entry.toLongLong());
        }
    }
    for (const qint64 doomedPid : doomed)
        ::kill(pid_t(doomedPid), SIGKILL);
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
