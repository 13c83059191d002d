#pragma once

#include <QString>

// Sends this process's standard output (the program's log) into a file for as long as the
// object lives; text() is what was written so far. What was captured is written to the real
// standard output again when the capture ends, so that nothing of a test's output is lost.
class StdoutCapture {
public:
    explicit StdoutCapture(const QString& filePath);
    ~StdoutCapture();

    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    bool isCapturing() const { return m_savedStdout >= 0; }
    QString text() const;

private:
    QString m_filePath;
    int m_savedStdout = -1;
};
