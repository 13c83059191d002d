#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// How a transfer program ended.
struct ChildProcessResult {
    int exitStatus = -1; // the exit code; -1 when the program died from a signal
    QByteArray standardOutput;
    QByteArray standardError;
};

// Runs `program` (an absolute path) with `arguments` as a child process: no shell, standard
// output and error read while it runs, the environment and working directory inherited.
// Standard input is a pipe that carries `standardInput` and is then closed, or /dev/null when
// there is none (a secret passed this way is never written to a file or put on the command
// line). Suspends until it exits or `limit` passes, without blocking the event loop.
//
// Programs are started one per pass of the event loop: when many uploads begin in the same
// pass, the first starts at once and each of the others in one of the passes after it, in the
// order in which they asked, so that the forks are spread out and the loop is never held up
// by all of them together. The limit counts from the start.
//
// Throws SystemError when the program cannot be started, and UploadError::timeout() when the
// limit passes first: the program is then sent SIGTERM and the call returns at once, without
// waiting for it to end (it is killed if it is still there a few seconds later).
QCoro::Task<ChildProcessResult>
runChildProcess(QString program, QStringList arguments, std::chrono::milliseconds limit,
                std::optional<QByteArray> standardInput = std::nullopt);

// As above, for input that is not at hand yet (a password still being read): the program is
// started at once, its standard input a pipe held open, and `laterInput` is written to it and
// the pipe closed when the task has finished, so that the program's start overlaps the wait.
// The limit counts from the start, the wait included. The task is always awaited to its end,
// whatever becomes of the program, and its failure comes before any of the program's: when
// the task throws, the program and its group are killed before it has read a byte, the call
// waits for them to end, and the task's exception is thrown unchanged. A program that cannot
// be started, or a stop for quitting, is told once the task has finished.
QCoro::Task<ChildProcessResult> runChildProcess(QString program, QStringList arguments,
                                                std::chrono::milliseconds limit,
                                                QCoro::Task<QByteArray> laterInput);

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
