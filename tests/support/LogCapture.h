#pragma once

#include "StdoutCapture.h"

#include <QStringList>

// The log lines written while this object lives, for one step of a test. Needs the test
// program's standard output captured (PELLIDOR_CAPTURING_TEST_MAIN).
class LogCapture {
public:
    LogCapture() { StdoutCapture::instance().clear(); }

    // The whole lines written since construction.
    QStringList lines() const { return StdoutCapture::instance().lines(); }
};
