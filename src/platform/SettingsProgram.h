#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

class QProcess;

// The settings window's own program (pellidor-settings), started by the tray program so that
// what the window loads (the widgets' code, fonts, the secret store's libraries) goes with its
// process when the window closes. One at a time: asked again while it runs, it is told to
// raise its window. Its standard input is a pipe from this process; it reads "show" lines
// from it and ends when the pipe closes, so it never outlives the tray program, however that
// one ends. Its output goes where this program's goes.
class SettingsProgram : public QObject {
    Q_OBJECT

public:
    explicit SettingsProgram(QObject* parent = nullptr);
    ~SettingsProgram() override;

    // Where the program is: beside this program (a build tree), or in the installed
    // libexec folder relative to it; the path set by usePath() (tests) before both.
    static QString path();
    static void usePath(const QString& path);

    // Starts the program without waiting for it, or asks the running one to raise its window.
    void show();
    bool isRunning() const;
    // The running program's process id, or 0.
    qint64 processId() const;

    // Asks the running program to end (SIGTERM), waits a short while for it to end (a
    // connection test it runs is stopped and its test file removed), then kills it.
    QCoro::Task<> stop();

signals:
    // The program has ended (its window was closed, or it was stopped).
    void ended();

private:
    std::unique_ptr<QProcess> m_process;
};
