#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>

// How a transfer program ended.
struct ChildProcessResult {
    int exitStatus = -1; // the exit code; -1 when the program died from a signal
    QByteArray standardOutput;
    QByteArray standardError;
};

// Runs `program` (an absolute path) with `arguments` as a child process: no shell, standard
// input from /dev/null, standard output and error read while it runs, the environment and
// working directory inherited. Suspends until it exits or `limit` passes, without blocking
// the event loop.
//
// Throws SystemError when the program cannot be started, and UploadError::timeout() when the
// limit passes first: the program is then sent SIGTERM and the call returns at once, without
// waiting for it to end (it is killed if it is still there a few seconds later).
QCoro::Task<ChildProcessResult> runChildProcess(QString program, QStringList arguments,
                                                std::chrono::milliseconds limit);

// For quitting: ends every transfer program still running and starts no new one. Each gets
// SIGTERM, and SIGKILL when it is still there after `grace`, both sent to its whole process
// group (the programs it started itself go too). Callers waiting for a program resume as soon
// as it has ended and throw SystemError, so that their temporary files go with them. Any
// runChildProcess() from now on throws SystemError at once. Main thread only.
void stopAllChildProcesses(std::chrono::milliseconds grace);
// Lets runChildProcess() start programs again after a stop, for a controller made afresh in
// the same process (tests make several, one after another).
void allowChildProcesses();

// Output bytes as text: UTF-8, or the empty text when the bytes are not valid UTF-8.
QString decodeOutput(const QByteArray& bytes);
