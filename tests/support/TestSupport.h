#pragma once

#include <QByteArray>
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

// Runs the event loop (a real one, never sleeping in between) until `done` is true or
// `timeoutMs` has passed; returns `done()`.
bool spinUntil(const std::function<bool()>& done, int timeoutMs);

} // namespace TestSupport
