#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Small helpers shared by the test programs.
namespace TestSupport {

// The temporary folder the harness made for this test (its HOME and XDG folders live in it).
QString testRoot();

// Runs a program to its end (no shell) and returns its exit code; -1 when it could not start
// or ran longer than `timeoutMs`. Standard output and error go to *out / *err when given.
int runProgram(const QString& program, const QStringList& arguments, QByteArray* out = nullptr,
               QByteArray* err = nullptr, const QByteArray& input = {}, int timeoutMs = 30000);

// True when the harness has put the test in its private mount namespace (root only): the
// password database then points ssh at the test's HOME, and name lookups stay local.
bool hasPrivateNamespace();

// Adds `name` with the IPv6 address ::1 (first) and the IPv4 address 127.0.0.1 to the hosts
// file of the test's private mount namespace (a copy bound over /etc/hosts; the machine's file
// is untouched). Servers that listen on 127.0.0.1 alone then refuse the first address a
// client tries and serve the second. False outside the private namespace.
bool addDualStackHostName(const QString& name);

// Sends SIGKILL to the process `pid` and to all its descendants (found through /proc), as a
// crash of a server and all its sessions would end them. For processes the test started.
void killProcessTree(qint64 pid);

// Runs the event loop (a real one, never sleeping in between) until `done` is true or
// `timeoutMs` has passed; returns `done()`.
bool spinUntil(const std::function<bool()>& done, int timeoutMs);

// The process ids of the children of process `parent` (of all its threads), from /proc.
QList<qint64> childProcesses(qint64 parent);

} // namespace TestSupport
