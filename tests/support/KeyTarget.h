#pragma once

#include <QList>
#include <QProcess>
#include <QString>

// Another program's window that has the keyboard focus (xev on the test's X server), and the
// key presses that reached it.
class KeyTarget {
public:
    KeyTarget();
    ~KeyTarget();

    // True once the window is up and focused.
    bool isReady() const { return m_ready; }
    // X key codes of the presses received so far, in order, without the modifier keys.
    QList<int> pressedKeyCodes();
    // Presses `keys` (xdotool key syntax, e.g. "super+shift+u") and then a plain "x" as a
    // marker, and waits until the marker arrives; returns the key codes that arrived before it.
    QList<int> pressAndCollect(const QString& keys);

    static int runXdotool(const QStringList& arguments);

private:
    QProcess m_xev;
    QByteArray m_output;
    int m_consumed = 0;
    bool m_ready = false;
};
