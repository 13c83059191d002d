#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void aSignalQuitsTheEventLoopOnce_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    // The signal ends exec() the normal way, once however often it comes, and the handler in
    // place before comes back afterwards.
    void aSignalQuitsTheEventLoopOnce() {
        QFETCH(int, signalNumber);
        // Ignored before: should our handler be missing, the test fails instead of dying.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        struct sigaction before {};
        QCOMPARE(::sigaction(signalNumber, &ignore, &before), 0);

        bool timedOut = false;
        {
            TerminationSignals termination;
            QVERIFY(termination.isActive());
            QVERIFY(!TerminationSignals().isActive()); // one at a time
            QSignalSpy requested(&termination, &TerminationSignals::quitRequested);
            QTimer::singleShot(0, [signalNumber] {
                std::raise(signalNumber);
                std::raise(signalNumber);
            });
            QTimer::singleShot(20000, [&timedOut] {
                timedOut = true;
                QCoreApplication::quit();
            });
            QCOMPARE(QCoreApplication::exec(), 0);
            QVERIFY(!timedOut);
            QCoreApplication::processEvents(); // the second signal, if it were to quit again
            QCOMPARE(requested.count(), 1);
            QCOMPARE(requested.first().first().toInt(), signalNumber);
            QCOMPARE(termination.received(), signalNumber);
        }

        struct sigaction after {};
        QCOMPARE(::sigaction(signalNumber, &before, &after), 0);
        QVERIFY(after.sa_handler == SIG_IGN);
    }
};

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "tst_terminationsignals.moc"
