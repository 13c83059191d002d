#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <condition_variable>
#include <mutex>
#include <thread>

// Reads what the program writes to standard output (the log), while passing it all on to
// the real standard output so that the test's own report still shows. One per test program,
// for its whole run (see PELLIDOR_CAPTURING_TEST_MAIN).
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    static StdoutCapture& instance();

    // The whole lines written since the last clear(), including everything written to
    // standard output before this call.
    QStringList lines();
    // The lines since the last clear() that begin with `start`.
    QStringList linesStartingWith(const QString& start);
    void clear();

private:
    void readLoop();

    int m_realStdout = -1;
    int m_readEnd = -1;
    std::mutex m_mutex;
    std::condition_variable m_synced;
    QStringList m_lines;
    unsigned m_syncsSent = 0;
    unsigned m_syncsSeen = 0;
    std::thread m_reader;
};

// A test program's main() with standard output captured for the whole run, on an application
// object of class `Application`.
#define PELLIDOR_CAPTURING_TEST_MAIN_ON(Application, TestObject)                                   \
    int main(int argc, char** argv) {                                                              \
        StdoutCapture capture;                                                                     \
        Application app(argc, argv);                                                               \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// Like QTEST_GUILESS_MAIN, with standard output captured for the whole run.
#define PELLIDOR_CAPTURING_TEST_MAIN(TestObject)                                                   \
    PELLIDOR_CAPTURING_TEST_MAIN_ON(QCoreApplication, TestObject)

// The same for a test of widgets, the clipboard or the key grab: a QApplication (the test
// includes <QApplication> and links Qt6::Widgets).
#define PELLIDOR_CAPTURING_GUI_TEST_MAIN(TestObject)                                               \
    PELLIDOR_CAPTURING_TEST_MAIN_ON(QApplication, TestObject)
