#include "EventLoopGapMeter.h"

#include <algorithm>

EventLoopGapMeter::EventLoopGapMeter() {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &EventLoopGapMeter::tick);
    restart();
    m_timer.start();
}

void EventLoopGapMeter::restart() {
    m_clock.start();
    m_lastTickNs = 0;
    m_longestNs = 0;
}

void EventLoopGapMeter::tick() {
    const qint64 now = m_clock.nsecsElapsed();
    m_longestNs = std::max(m_longestNs, now - m_lastTickNs);
    m_lastTickNs = now;
}

std::chrono::milliseconds EventLoopGapMeter::longestGap() const {
    const qint64 open = m_clock.nsecsElapsed() - m_lastTickNs;
    return std::chrono::milliseconds(std::max(m_longestNs, open) / 1000000);
}
