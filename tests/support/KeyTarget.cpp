#include "KeyTarget.h"

#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString windowName = QStringLiteral("pellidor-key-target");
constexpr int markerKeyCode = 53; // "x" on the evdev/us keymap
// Presses of the modifier and lock keys themselves (Control, Shift, Alt, Caps Lock, Num Lock,
// Super) are not counted.
const QList<int> modifierKeyCodes{37, 50, 64, 66, 77, 133};
} // namespace

KeyTarget::KeyTarget() {
    m_xev.setProgram(QStringLiteral("/usr/bin/xev"));
    m_xev.setArguments({QStringLiteral("-name"), windowName, QStringLiteral("-event"),
                        QStringLiteral("keyboard"), QStringLiteral("-geometry"),
                        QStringLiteral("300x200+0+0")});
    m_xev.setProcessChannelMode(QProcess::MergedChannels);
    m_xev.start();
    if (!m_xev.waitForStarted(10000))
        return;
    QByteArray id;
    if (TestSupport::runProgram(QStringLiteral("/usr/bin/xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--sync"),
                                 QStringLiteral("--name"), QStringLiteral("^%1$").arg(windowName)},
                                &id) != 0)
        return;
    const QByteArray window = id.trimmed().split('\n').first();
    // No window manager here: focus the window directly, then make sure keys arrive.
    if (runXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                    QString::fromLatin1(window)}) != 0)
        return;
    m_ready = true;
    const QList<int> warmUp = pressAndCollect(QString());
    m_ready = warmUp.isEmpty();
}

KeyTarget::~KeyTarget() {
    m_xev.kill();
    m_xev.waitForFinished(5000);
}

int KeyTarget::runXdotool(const QStringList& arguments) {
    return TestSupport::runProgram(QStringLiteral("/usr/bin/xdotool"), arguments);
}

QList<int> KeyTarget::pressedKeyCodes() {
    m_output += m_xev.readAll();
    static const QRegularExpression press(
        QStringLiteral("KeyPress event[^\\n]*\\n[^\\n]*\\n\\s*state 0x[0-9a-f]+, keycode (\\d+)"));
    QList<int> codes;
    auto matches = press.globalMatch(QString::fromLocal8Bit(m_output));
    while (matches.hasNext()) {
        const int code = matches.next().captured(1).toInt();
        if (!modifierKeyCodes.contains(code))
            codes << code;
    }
    return codes;
}

QList<int> KeyTarget::pressAndCollect(const QString& keys) {
    if (!m_ready)
        return {};
    QStringList arguments{QStringLiteral("key")};
    if (!keys.isEmpty())
        arguments << keys;
    arguments << QStringLiteral("x");
    runXdotool(arguments);
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        const QList<int> codes = pressedKeyCodes().mid(m_consumed);
        const qsizetype marker = codes.indexOf(markerKeyCode);
        if (marker >= 0) {
            m_consumed += int(marker) + 1;
            return codes.mid(0, marker);
        }
        QTest::qWait(20);
    }
    return {-1};
}
