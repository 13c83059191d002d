#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// While it lives, SIGTERM, SIGINT and SIGHUP end the application's event loop the normal way
// (QCoreApplication::quit()), so whatever follows exec() (the orderly tear-down) runs when the
// process is asked to end. The first such signal quits; later ones are taken and ignored while
// that tear-down runs. The handlers only write the signal's number to a pipe that the event
// loop reads. One object at a time; the earlier handlers come back when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // True when the handlers are in place (false when the pipe could not be made or another
    // object already holds them).
    bool isActive() const { return m_notifier != nullptr; }
    // The first signal that asked the program to end, or 0.
    int received() const { return m_received; }

signals:
    // Emitted once, for the first signal, just before the quit.
    void quitRequested(int signalNumber);

private:
    void readPipe();

    int m_readEnd = -1;
    int m_received = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
