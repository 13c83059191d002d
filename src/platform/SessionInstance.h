#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

// One Pellidor per user session, held as the session bus name org.pellidor.Pellidor. The
// holder exports ShowSettings() (interface org.pellidor.Pellidor at /org/pellidor/Pellidor);
// a program started while the name is held calls it instead of running a second time. Every
// bus call is asynchronous and bounded in time.
class SessionInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pellidor.Pellidor")

public:
    enum class Claim {
        owned,   // this process holds the name
        running, // another process holds it
        noBus,   // no session bus, or it did not answer: nothing to hold
    };

    explicit SessionInstance(QObject* parent = nullptr);
    ~SessionInstance() override;

    // Exports the object, then asks for the name without queueing.
    QCoro::Task<Claim> claim();

    // Asks the process holding the name to show its settings window; true once it answered.
    static QCoro::Task<bool> showRunningSettings();

public slots:
    // Called over the bus by a second start of the program.
    Q_SCRIPTABLE void ShowSettings();

signals:
    // Another start of the program asked for the settings window.
    void showSettingsRequested();

private:
    bool m_registered = false;
};
