#include "TestSupport.h"

#include <QProcess>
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

} // namespace TestSupport
