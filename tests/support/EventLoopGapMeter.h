#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>

// Measures how long the event loop of the thread it lives on is held up: a precise 1 ms timer
// notes the time between two of its turns, and the longest such gap is kept. A loop that never
// waits shows gaps of a millisecond or two; a blocking call on it shows up as its whole length.
class EventLoopGapMeter : public QObject {
    Q_OBJECT

public:
    EventLoopGapMeter();

    // The longest gap since the meter was made or last restarted, including the one still open.
    std::chrono::milliseconds longestGap() const;
    void restart();

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickNs = 0;
    qint64 m_longestNs = 0;
};
