#include "ClipboardOwner.h"

#include <QDeadlineTimer>
#include <QTest>

namespace {
// Reads the clipboard as another program does. The owner may be this very process, so its
// event loop keeps running meanwhile.
QByteArray readClipboard(const QStringList& extraArguments) {
    QProcess xclip;
    xclip.start(QStringLiteral("/usr/bin/xclip"),
                QStringList{QStringLiteral("-o"), QStringLiteral("-selection"),
                            QStringLiteral("clipboard")} +
                    extraArguments);
    QDeadlineTimer deadline(10000);
    while (xclip.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return xclip.readAllStandardOutput();
}
} // namespace

ClipboardOwner::ClipboardOwner(const QByteArray& data, const QString& mimeType) {
    m_xclip.setProgram(QStringLiteral("/usr/bin/xclip"));
    m_xclip.setArguments({QStringLiteral("-quiet"), QStringLiteral("-selection"),
                          QStringLiteral("clipboard"), QStringLiteral("-t"), mimeType,
                          QStringLiteral("-i")});
    m_xclip.start();
    m_xclip.waitForStarted(10000);
    m_xclip.write(data);
    m_xclip.closeWriteChannel();
    // xclip owns the selection once it has read all of its input; wait until another client
    // sees the offered target.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (readClipboard({QStringLiteral("-t"), QStringLiteral("TARGETS")})
                .contains(mimeType.toLatin1()))
            return;
        QTest::qWait(20);
    }
}

ClipboardOwner::~ClipboardOwner() {
    m_xclip.kill();
    m_xclip.waitForFinished(5000);
}

QByteArray ClipboardOwner::readText() {
    return readClipboard({});
}
